// The ten colour items the colour editor lists, the names of the sixteen
// colours, and the working table the editor changes before the slots.
#pragma once

#include <array>

#include "catalog/settings.h"

namespace melvo {

inline constexpr int kColourItems = 10;
inline constexpr int kNoBackground = -1;

struct ColourItem {
  const char* name;
  int foregroundSlot;
  int backgroundSlot;  // kNoBackground for the three items drawn on black
};
extern const std::array<ColourItem, kColourItems> kColourItemTable;

// "Black" to "Bright White"; any number is taken modulo 16.
const char* colourName(int colour);

struct WorkingColour {
  int foreground = 0;  // 0-15
  int background = 0;  // 0-7, or kNoBackground
};
using WorkingTable = std::array<WorkingColour, kColourItems>;

// Slot values outside the ranges are taken as the screen shows them
// (foreground modulo 16, background modulo 8).
WorkingTable workingTableFrom(const Settings& settings);
void copyIntoSlots(const WorkingTable& table, Settings& settings);

// Where the editor's cursor stands: item 0-9, column 0 (the list),
// 1 (foreground) or 2 (background).
struct ColourCursor {
  int item = 0;
  int column = 0;
};

}  // namespace melvo
