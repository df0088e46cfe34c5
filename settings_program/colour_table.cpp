/*
 * Maps the ten colour items to the seventeen colour slots of the settings, and copies between the
 * slots and the editor's working table. The two copy functions mirror each other through
 * kColourItemTable, so a changed slot number takes effect in both directions.
 */
#include "settings_program/colour_table.h"

namespace melvo {

// The order is also the index order of WorkingTable, and drawColourSamples picks its entries by
// number, so moving a row means changing that code too.
const std::array<ColourItem, kColourItems> kColourItemTable = {{
    {"Text Box Header", 0, kNoBackground},
    {"Main Background", 1, kNoBackground},
    {"Text Box Border", 2, 3},
    {"Text", 4, 5},
    {"Menu Shadow", 6, kNoBackground},
    {"Menu Text", 7, 8},
    {"Key Labels", 9, 10},
    {"Key Symbols", 11, 12},
    {"Help Text", 13, 14},
    {"Highlighted Text", 15, 16},
}};

const char* colourName(int colour) {
  static constexpr const char* kNames[16] = {
      "Black", "Blue",     "Green",     "Cyan",     "Red",     "Magneta",     "Brown",  "White",
      "Gray",  "Lt. Blue", "Lt. Green", "Lt. Cyan", "Lt. Red", "Lt. Magneta", "Yellow", "Bright White"};
  return kNames[colour & 15];
}

WorkingTable workingTableFrom(const Settings& settings) {
  WorkingTable table;
  for (int i = 0; i < kColourItems; ++i) {
    const ColourItem& item = kColourItemTable[i];
    // The masks bring a stray value into range: 17 becomes foreground 1, and 9 becomes background
    // 1.
    table[i].foreground = settings.colourSlot[item.foregroundSlot] & 15;
    table[i].background =
        item.backgroundSlot == kNoBackground ? kNoBackground : settings.colourSlot[item.backgroundSlot] & 7;
  }
  return table;
}

void copyIntoSlots(const WorkingTable& table, Settings& settings) {
  for (int i = 0; i < kColourItems; ++i) {
    const ColourItem& item = kColourItemTable[i];
    settings.colourSlot[item.foregroundSlot] = static_cast<int16_t>(table[i].foreground);
    // Without this test, kNoBackground would be used as slot index -1.
    if (item.backgroundSlot != kNoBackground)
      settings.colourSlot[item.backgroundSlot] = static_cast<int16_t>(table[i].background);
  }
}

}  // namespace melvo
