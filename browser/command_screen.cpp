/*
 * Paints the command-mode screen and, separately, its input line. drawCommandScreen lays down
 * desktop, box interiors and shadows row by row, then puts frames, texts and mouse zones on top,
 * so the order of its steps matters. drawInputLine touches only the input row, so typing does not
 * redraw the boxes, but a full redraw has to be followed by it.
 */
#include "browser/command_screen.h"

#include "kit/box_text.h"

namespace melvo::browser {
namespace {

constexpr int kBoxLeft = 7;
constexpr int kBoxRight = 74;
// Columns between the two side lines: 74 - 7 - 1 = 66.
constexpr int kInner = kBoxRight - kBoxLeft - 1;

void patternRow(Kit& kit, int row) {
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(row, 1, glyph::kShade, kColumns);
}

// A row through a box standing on the desktop, with its right shadow.
void interiorRow(Kit& kit, int row) {
  // Four runs make up the 80 columns: 6 of desktop, 68 of box, 2 of shadow and 4 of desktop.
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(row, 1, glyph::kShade, 6);
  kit.slots(kSlotBorder, kSlotBorderBack);
  kit.putChars(row, 7, ' ', 68);
  kit.slotOnBlack(kSlotShadow);
  kit.putChars(row, 75, glyph::kShade, 2);
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(row, 77, glyph::kShade, 4);
}

// The row under a box: its bottom shadow.
void shadowRow(Kit& kit, int row) {
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(row, 1, glyph::kShade, 8);
  kit.slotOnBlack(kSlotShadow);
  // Two columns to the right of the box: shadow in 9 to 76 below a box in 7 to 74.
  kit.putChars(row, 9, glyph::kShade, 68);
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(row, 77, glyph::kShade, 4);
}

void frame(Kit& kit, int top, int bottom) {
  kit.slots(kSlotBorder, kSlotBorderBack);
  kit.drawBox(top, kBoxLeft, bottom, kBoxRight, BoxLines::Double);
}

// Zones are in pixels, eight to a character each way: row 16 is y 120 to 127, and x 80 is column
// 11, where the F1 text starts. A legend text that moves needs its zone moved too.
void fillZones(Kit& kit) {
  kit.clearZones();
  kit.setZonePixels(0, 80, 120, 207, 127, code::kF1);
  kit.setZonePixels(1, 80, 128, 207, 135, code::kF2);
  kit.setZonePixels(2, 248, 120, 375, 127, code::kF3);
  kit.setZonePixels(3, 248, 128, 375, 135, code::kF4);
  kit.setZonePixels(4, 408, 120, 559, 127, code::kF5);
  kit.setZonePixels(5, 408, 128, 559, 135, code::kEscape);
}

}  // namespace

void drawCommandScreen(Kit& kit) {
  kit.hidePointer();
  // The right shadow of each box starts one row below its top.
  for (int row : {1, 2, 13, 14, 15, 23, 24, 25}) patternRow(kit, row);
  // These rows, the pattern rows and the two shadow rows together cover all 25 rows once.
  for (int row = 3; row <= 11; ++row) interiorRow(kit, row);
  for (int row = 16; row <= 21; ++row) interiorRow(kit, row);
  shadowRow(kit, 12);
  shadowRow(kit, 22);
  frame(kit, 2, 11);
  frame(kit, 15, 21);
  kit.putText(18, kBoxLeft, boxRow(glyph::kJoinLeft, glyph::kHorizontal, kInner, glyph::kJoinRight));

  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(3, 11, "Enter your search objective in one of the following formats:");
  kit.putText(5, 11, "   *Album list by artist*           Type:    {ArtistName}   ");
  kit.putText(6, 11, "   *Artist list by song*            Type:    {SongName}/A   ");
  kit.putText(7, 11, "   *Song list by artist*            Type:  {ArtistName}/S   ");
  kit.putText(8, 11, "   *Artist/Song list by album*      Type:   {AlbumName}/L   ");
  kit.putText(9, 11, "   *Keyword Search*                 Type:     {KeyWord}/K   ");
  kit.slots(kSlotHeaderText, kSlotBorderBack);
  kit.putText(16, 11, "F1  Artist List      F3  Options Menu    F5  Add/Edit artist");
  kit.putText(17, 11, "F2  Shell to DOS     F4  Help            ESC  Exit to DOS");
  fillZones(kit);
}

void drawInputLine(Kit& kit, const std::string& text) {
  kit.colour(7, 0);
  kit.putText(kInputRow, kInputColumn, text);
  kit.colour(23, 0);
  kit.putChars(kInputRow, kInputColumn + static_cast<int>(text.size()), glyph::kNotes, 1);
  kit.colour(7, 0);
  // The blanks wipe what a longer text left behind. The field ends at column 64: "ABBA" has its
  // mark at 19 and 45 blanks after it, while 49 characters leave none.
  kit.putChars(kInputRow, kInputColumn + static_cast<int>(text.size()) + 1, ' ',
               49 - static_cast<int>(text.size()));
}

}  // namespace melvo::browser
