// Colour settings where every foreground slot and every background slot
// has a colour of its own, and probes that find a text on the screens a
// test kept and check the slots it was drawn in.
#pragma once

#include <string>
#include <vector>

#include "platform/screen_buffer.h"

namespace melvo::testing {

// Foreground slots 0, 1, 2, 4, 6, 7, 9, 11, 13, 15 and background slots 3,
// 5, 8, 10, 12, 14, 16 (0 to 7) each their own colour.
inline constexpr int kDistinctSlots[17] = {14, 2, 11, 1, 10, 3, 8, 12, 4, 13, 5, 9, 6, 15, 2, 0, 7};
inline constexpr int kOnBlack = -1;  // drawn on black whatever the slots say

// The settings file's colour line for kDistinctSlots.
std::string distinctColourLine();

// A text on its row (anywhere on it when `column` is 0, else at that
// column) or one cell (`text` empty, on the first screen), and the slots
// it is drawn in.
struct SlotProbe {
  int row;
  int column;
  std::string text;
  int foreground;
  int background;
};

// Each probe on the first of `screens` that shows it: the cells of its
// first and last character in the probe's slots of kDistinctSlots.
void expectSlots(const std::vector<const ScreenBuffer*>& screens, const std::vector<SlotProbe>& probes);

}  // namespace melvo::testing
