/*
 * Draws the editor's fixed frame and its changing list, and sets the zones that turn clicks into
 * input codes. All share one layout of 80 columns with dividers in columns 31, 49 and 67, so a
 * changed width has to be followed in the titles, the empty rows, the list and the zones. The
 * frame has to be drawn before the list, which writes only names and colour blocks into the blank
 * rows.
 */
#include "kit/titled_box.h"
#include "settings_program/colour_editor_drawing.h"

namespace melvo {
namespace {

void drawKeyBar(Kit& kit) {
  struct Piece {
    const char* text;
    bool key;
  };
  static constexpr Piece kPieces[] = {
      {"\xB0\xB0\xB0", false}, {"F1", true},  {"-Help\xB0\xB0\xB0", false},
      {"F2", true},            {"-DOS\xB0\xB0\xB0", false},
      {"F3", true},            {"-Changes permanent\xB0\xB0\xB0", false},
      {"F4", true},            {"-Changes temporary\xB0\xB0\xB0", false},
      {"ESC", true},           {"-Cancel\xB0\xB0", false},
  };
  int column = 1;
  for (const Piece& piece : kPieces) {
    kit.colour(piece.key ? 15 : 7, 0);
    std::string text = piece.text;
    kit.putText(1, column, text);
    // One byte is one screen column. The pieces add up to 80, and their lengths decide where the
    // zones must lie: F2 starts at column 14, as its zone does.
    column += static_cast<int>(text.size());
  }
}

void drawColumnTitles(Kit& kit) {
  std::string up = chars(glyph::kUp), down = chars(glyph::kDown);
  std::string bar = chars(glyph::kVertical);
  kit.colour(0, 7);
  kit.putText(2, 1,
              "   Item       (Use " + up + "/" + down + ")       " + bar + "  Forground  (" +
                  chars(glyph::kLeft) + ") " + bar + "  Background (" + chars(glyph::kRight) + ") " +
                  bar + " Color (" + up + "/" + down + ") ");
}

void drawSamplesTitle(Kit& kit) {
  // The row fills 80 columns: 3 blanks, six arrows of 3 cells, 38 cells for the middle part and
  // seven more arrows of 3.
  std::string arrows = "   ";
  for (int i = 0; i < 6; ++i) arrows += chars(glyph::kDown) + "  ";
  arrows += chars(glyph::kDown) + "   S    A    M    P    L    E    S   ";
  for (int i = 0; i < 7; ++i) arrows += chars(glyph::kDown) + "  ";
  kit.colour(0, 7);
  kit.putText(13, 1, arrows);
}

}  // namespace

void drawColourFrame(Kit& kit) {
  drawKeyBar(kit);
  drawColumnTitles(kit);
  std::string bar = chars(glyph::kVertical);
  kit.colour(7, 0);
  for (int row = 3; row <= 12; ++row)
    kit.putText(row, 1, chars(' ', 30) + bar + chars(' ', 17) + bar + chars(' ', 17) + bar + chars(' ', 13));
  drawSamplesTitle(kit);
}

void drawColourList(Kit& kit, const WorkingTable& table, const ColourCursor& cursor) {
  std::string block = chars(glyph::kFullBlock, 2) + " ";
  for (int i = 0; i < kColourItems; ++i) {
    int row = i + 3;
    kit.colour(7, 0);
    kit.putText(row, 1, kColourItemTable[i].name);
    kit.colour(table[i].foreground, 0);
    kit.putText(row, 33, block);
    kit.colour(7, 0);
    kit.putText(row, 36, colourName(table[i].foreground));
    // The background cells of such an item stay blank, as the frame left them.
    if (table[i].background == kNoBackground) continue;
    // The background number is used as the foreground of a solid block, so both columns show their
    // colour in the same way.
    kit.colour(table[i].background, 0);
    kit.putText(row, 51, block);
    kit.colour(7, 0);
    kit.putText(row, 54, colourName(table[i].background));
  }

  int row = cursor.item + 3;
  const WorkingColour& current = table[cursor.item];
  kit.colour(0, 7);
  if (cursor.column == 0) {
    kit.putText(row, 1, kColourItemTable[cursor.item].name);
    return;
  }
  std::string name = colourName(cursor.column == 1 ? current.foreground : current.background);
  int column = cursor.column == 1 ? 36 : 54;
  int length = static_cast<int>(name.size());
  kit.putText(row, column, name);
  kit.colour(7, 0);
  // Clears what a longer name left behind. There are 13 cells before the divider, so "Black" (5)
  // is followed by 8 blanks; a name longer than 13 would make the count negative.
  kit.putChars(row, column + length, ' ', 13 - length);
}

void setColourEditorZones(Kit& kit) {
  kit.clearZones();
  kit.setZone(0, 1, 4, 1, 10, code::kF1);
  kit.setZone(1, 1, 14, 1, 19, code::kF2);
  kit.setZone(2, 1, 23, 1, 42, code::kF3);
  kit.setZone(3, 1, 46, 1, 65, code::kF4);
  kit.setZone(4, 1, 69, 1, 78, code::kEscape);
  kit.setZone(5, 3, 1, 12, 17, kClickItemName);
  kit.setZone(6, 3, 32, 12, 48, kClickForeground);
  // The same cells and code once more for the other button; stepByClick tells the two apart by
  // lastClick.buttons.
  kit.setZone(7, 3, 32, 12, 48, kClickForeground, ZoneMode::Click, 2);
  kit.setZone(8, 3, 50, 12, 66, kClickBackground);
  kit.setZone(9, 3, 50, 12, 66, kClickBackground, ZoneMode::Click, 2);
}

}  // namespace melvo
