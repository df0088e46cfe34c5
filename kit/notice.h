// A notice over the screen that any key or a click takes away. Each
// program's notice keeps its own place, frame and texts, given as data.
#pragma once

#include <string>
#include <vector>

#include "kit/screen_kit.h"

namespace melvo {

struct NoticeLine {
  int row, column;
  std::string text;
};

// The box in slot 7 on slot 8 with a shadow, its lines on it; a click in
// `clicks` gives `clickCode` (a key gives itself); `beeps` sounds once the
// box is drawn.
struct Notice {
  int top, left, bottom, right;
  BoxLines lines;
  std::vector<NoticeLine> texts;
  bool beeps;
  PixelArea clicks;
  int clickCode;
};

void drawNotice(Kit& kit, const Notice& notice);
// Draws it, waits for a key or a click; the caller redraws what it covered.
void showNotice(Kit& kit, const Notice& notice);
// The zone table cleared but for one zone over `clicks`, then the wait
// for any input; the pointer is hidden again afterwards.
void waitAnyInput(Kit& kit, const PixelArea& clicks, int clickCode);

// The whole screen, for notices that a click anywhere ends.
inline PixelArea wholeScreen() { return cellArea(1, 1, kRows, kColumns); }

}  // namespace melvo
