/*
 * Writes the distinct colours as a settings line and checks drawn text against them: a probe
 * settles on one screen, and the attributes there are compared.
 */
#include "support/slot_probes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace melvo::testing {

std::string distinctColourLine() {
  std::string line;
  // Slot 0 gets no comma, so the line starts " 14 , 2 , 11".
  for (int slot = 0; slot < 17; ++slot) line += (slot ? " , " : " ") + std::to_string(kDistinctSlots[slot]);
  return line + " ";
}

void expectSlots(const std::vector<const ScreenBuffer*>& screens, const std::vector<SlotProbe>& probes) {
  for (const SlotProbe& probe : probes) {
    const ScreenBuffer* found = nullptr;
    int column = probe.column;
    for (const ScreenBuffer* screen : screens) {
      if (probe.column == 0) {
        size_t at = screen->rowText(probe.row).find(probe.text);
        if (at == std::string::npos) continue;
        // rowText counts from 0 and columns from 1: a hit at offset 4 is column 5.
        column = static_cast<int>(at) + 1;
      } else if (!probe.text.empty() &&
                 screen->rowText(probe.row, column, column + static_cast<int>(probe.text.size()) - 1) != probe.text) {
        continue;
      }
      found = screen;
      break;
    }
    if (found == nullptr) {
      ADD_FAILURE() << "never shown on row " << probe.row << ": " << probe.text;
      continue;
    }
    unsigned char wanted = makeAttribute(kDistinctSlots[probe.foreground],
                                         probe.background == kOnBlack ? 0 : kDistinctSlots[probe.background]);
    // An empty text still covers one cell, so last equals column.
    int last = column + std::max<int>(1, static_cast<int>(probe.text.size())) - 1;
    for (int at : {column, last})
      EXPECT_EQ(found->at(probe.row, at).attr, wanted) << "row " << probe.row << ", column " << at << ": " << probe.text;
  }
}

}  // namespace melvo::testing
