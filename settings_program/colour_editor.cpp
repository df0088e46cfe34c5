/*
 * Edits the colours in a working table copied from kit.settings. Each pass of the loop takes one
 * input: arrows and clicks move the cursor or step a colour, and the list and samples are then
 * drawn again from the table. Nothing reaches kit.settings until F3 or F4 copies the table back,
 * so Escape only has to return.
 */
#include "settings_program/colour_editor.h"

#include "kit/help_viewer.h"
#include "settings_program/colour_editor_drawing.h"
#include "settings_program/save_change.h"

namespace melvo {
namespace {

struct ColourEditor {
  Kit& kit;
  WorkingTable table;
  ColourCursor cursor;

  void show() {
    setColourEditorZones(kit);
    drawColourFrame(kit);
    drawColourSamples(kit, table);
    drawColourList(kit, table, cursor);
  }

  // Up (+1) moves to the item above or raises the colour, down (-1) the
  // other way; false at the ends, where nothing changes.
  bool step(int direction) {
    WorkingColour& colour = table[cursor.item];
    switch (cursor.column) {
      case 0:
        // Item 0 is the top row, so moving up subtracts: with +1, item 3 becomes item 2.
        return moveWithin(cursor.item, -direction, kColourItems - 1);
      case 1:
        return moveWithin(colour.foreground, direction, 15);
      default:
        // An item without a background must not get here: its kNoBackground (-1) would step up to
        // 0, a real colour. The Right key and the background click both test hasBackground first,
        // and the item changes only in column 0 or by a click that sets the column as well.
        return moveWithin(colour.background, direction, 7);
    }
  }

  static bool moveWithin(int& value, int by, int highest) {
    int next = value + by;
    if (next < 0 || next > highest) return false;
    value = next;
    return true;
  }

  void redrawAfter(bool changed) {
    if (!changed) return;
    drawColourList(kit, table, cursor);
    drawColourSamples(kit, table);
  }

  bool hasBackground(int item) const { return table[item].background != kNoBackground; }

  // A click in a colour column: that item, that column, and a step up for
  // the left button or down for the right.
  void stepByClick(int column) {
    // Row 3 shows item 0, so a click on row 7 picks item 4. The zones cover rows 3 to 12, which
    // keeps the result within 0-9.
    cursor.item = kit.lastClick.row() - 3;
    cursor.column = column;
    redrawAfter(step(kit.lastClick.buttons == 1 ? 1 : -1));
  }
};

bool isUp(int input) { return input == code::kUp || input == kCodeListUp; }
bool isDown(int input) { return input == code::kDown || input == kCodeListDown; }
bool isRight(int input) { return input == code::kRight || input == kCodeRightArrow; }
bool isLeft(int input) { return input == code::kLeft || input == kCodeLeftArrow; }

}  // namespace

void runColourEditor(Kit& kit) {
  ColourEditor editor{kit, workingTableFrom(kit.settings), {}};
  ColourCursor& cursor = editor.cursor;
  editor.show();
  for (;;) {
    int input = kit.waitInput();
    if (isUp(input)) {
      editor.redrawAfter(editor.step(1));
    } else if (isDown(input)) {
      editor.redrawAfter(editor.step(-1));
    } else if (isRight(input)) {
      if (cursor.column == 0 || (cursor.column == 1 && editor.hasBackground(cursor.item))) ++cursor.column;
      drawColourList(kit, editor.table, cursor);
    } else if (isLeft(input)) {
      if (cursor.column > 0) {
        --cursor.column;
        drawColourList(kit, editor.table, cursor);
      }
    } else if (input == code::kF1) {
      showHelpTopic(kit, HelpFile::Melvo, "CHANGE COLORS");
      kit.hidePointer();
      editor.show();
    } else if (input == code::kF2) {
      kit.shellToDos(ShellMessage::WithoutFullStop);
      editor.show();
    } else if (input == code::kF3) {
      // Taken before the slots change, since saveChange goes back to it when the file cannot be
      // written. The table keeps the edits in that case, so F3 can be tried again.
      Settings before = kit.settings;
      copyIntoSlots(editor.table, kit.settings);
      if (saveChange(kit, before)) return;
      editor.show();
    } else if (input == code::kF4) {
      copyIntoSlots(editor.table, kit.settings);
      return;
    } else if (input == code::kEscape) {
      return;
    } else if (input == kClickItemName) {
      kit.hidePointer();
      cursor.item = kit.lastClick.row() - 3;
      cursor.column = 0;
      drawColourList(kit, editor.table, cursor);
    } else if (input == kClickForeground) {
      kit.hidePointer();
      editor.stepByClick(1);
    } else if (input == kClickBackground) {
      kit.hidePointer();
      // Tested on the clicked row before the cursor moves, so a refused click leaves item and
      // column alone.
      if (editor.hasBackground(kit.lastClick.row() - 3))
        editor.stepByClick(2);
      else
        kit.toneTicks(700, 0.5);
    }
  }
}

}  // namespace melvo
