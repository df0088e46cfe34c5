/*
 * Draws a column divider, lays three mouse zones around it and turns input into one-column steps.
 * The zones report left of, on or right of the line, and the hold flag in Divider links a press to
 * the drag that follows. After a Moved result the zones must be set again at the new column, or
 * they would stay around the old one.
 */
#include "kit/divider.h"

#include "kit/box_text.h"

namespace melvo {
namespace {

DividerOutcome step(const DividerPlace& place, Divider& divider, int by) {
  int to = divider.column + by;
  // A step past a limit is still the divider's input, so it counts as Taken and the column stays.
  if (to < place.leftmost || to > place.rightmost) return DividerOutcome::Taken;
  divider.column = to;
  return DividerOutcome::Moved;
}

}  // namespace

void drawDivider(Kit& kit, const DividerPlace& place, int column) {
  kit.slots(kSlotBorder, kSlotBorderBack);
  for (int row = place.lineTop; row <= place.lineBottom; ++row) kit.putChars(row, column, glyph::kVertical, 1);
  kit.putText(place.topJoin, column - 1, boxRow(glyph::kHorizontal, chars(glyph::kTeeDown), glyph::kHorizontal));
  kit.putText(place.bottomJoin, column - 1,
              boxRow(glyph::kDHorizontal, chars(glyph::kDTeeUp), glyph::kDHorizontal));
}

void setDividerZones(Kit& kit, const DividerPlace& place, int column) {
  const int codes[] = {place.leftCode, place.onCode, place.rightCode};
  for (int i = 0; i < 3; ++i) {
    // Columns count from 1 and are 8 pixels wide: at column 40 without shift the zones start at
    // 304, 312 and 320.
    int xLeft = 8 * (column - 2 + i) + place.xShift;
    kit.setZonePixels(place.firstZone + i, xLeft, place.yTop, xLeft + 7, place.yBottom, codes[i], ZoneMode::Drag);
  }
}

DividerOutcome dividerInput(Kit& kit, const DividerPlace& place, Divider& divider, int input) {
  bool held = divider.held;
  // Cleared first, so any input other than a press on the line or a held drag lets go.
  divider.held = false;
  if (input == '<' || input == '>') return step(place, divider, input == '<' ? -1 : 1);
  if (input == place.onCode) {
    divider.held = true;
    return DividerOutcome::Taken;
  }
  if (input != place.leftCode && input != place.rightCode) return DividerOutcome::Other;
  if (!held || !kit.dragHeld()) return DividerOutcome::Taken;
  // Still held: after a move the pointer is on it again.
  divider.held = true;
  // At a limit the hold survives although nothing moves, so dragging back works without a new
  // press.
  return step(place, divider, input == place.leftCode ? -1 : 1);
}

}  // namespace melvo
