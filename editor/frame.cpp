/*
 * Draws the menu rows, box and hot zones shared by the editing screens, and blanks parts of them
 * for dialogs and messages. drawFrame is the way in: its depth decides how much is redrawn and
 * whether the old zones survive. A full draw clears the zones, lays the pattern on rows 1 to 4,
 * writes the menus of the screen kind over it and ends with the box.
 */
#include "editor/frame.h"

#include "kit/box_text.h"
#include "kit/help_viewer.h"

namespace melvo {
namespace {

// Row 4 of the artist list and the album selection.
void quitRow(EditorState& state) {
  // Takes zones 0 to 3, so the menus that call it number their own from 4. Zones are fixed columns
  // that must follow the bar's text: seven fillers put ESC at column 8, and its three letters and
  // the seven characters of the label end at 17.
  Kit& kit = state.kit;
  MenuBar(kit, 4).filler(7).key("ESC").label("   quit").filler(7).key("F3").label("   shell to DOS")
      .filler(7).key("F4").label("   Cancel").filler(7).key("F5").label("  Help").filler(6);
  kit.setZone(0, 4, 8, 4, 17, code::kEscape);
  kit.setZone(1, 4, 25, 4, 42, code::kF3);
  kit.setZone(2, 4, 49, 4, 59, code::kF4);
  kit.setZone(3, 4, 67, 4, 74, code::kF5);
}

// Lays two zones over the same rows, both giving the list click code and differing in the last
// argument. They take the numbers `first` and `first + 1`, which the caller must have free.
void listZones(Kit& kit, int first) {
  kit.setZone(first, 7, 2, 25, 80, kCodeListClick, ZoneMode::Click, 1);
  kit.setZone(first + 1, 7, 2, 25, 80, kCodeListClick, ZoneMode::Click, 2);
}

std::string defaultAlbumTitle(const OpenArtist& open) {
  return open.record.albums[open.defaultAlbum];
}

void artistListMenus(EditorState& state) {
  Kit& kit = state.kit;
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(1, 27, "Enter artist name to edit.");
  MenuBar(kit, 2).filler(5).key(chars(glyph::kUp)).label("/").key(chars(glyph::kDown)).label(" move list")
      .filler(3).key("F1").label(" options menu").filler(3).key("F2").label(" rename artist")
      .filler(3).key("DEL").label(" delete artist").filler(5);
  quitRow(state);
  kit.setZone(4, 2, 22, 2, 36, code::kF1);
  kit.setZone(5, 2, 40, 2, 55, code::kF2);
  kit.setZone(6, 2, 59, 2, 75, code::kDel);
  // The arrows are single cells, columns 6 and 8 around the slash, and use the repeat mode where
  // the other menu entries use the default one.
  kit.setZone(7, 2, 6, 2, 6, kCodeListUp, ZoneMode::Repeat);
  kit.setZone(8, 2, 8, 2, 8, kCodeListDown, ZoneMode::Repeat);
  listZones(kit, 9);
}

void albumSelectionMenus(EditorState& state) {
  Kit& kit = state.kit;
  const OpenArtist& open = state.open;
  putCentred(kit, 1, "Select album.  Current song=" + open.record.songs[open.cursor].title);
  MenuBar(kit, 2).filler(3).key("F1").label("  make default album").filler(2).key("INS")
      .label("  add album").filler(2).key("F2").label(" rename album").filler(2).key("DEL")
      .label("  delete album").filler(3);
  putCentred(kit, 3, "Default album is " + defaultAlbumTitle(open));
  quitRow(state);
  kit.setZone(4, 2, 4, 2, 25, code::kF1);
  kit.setZone(5, 2, 28, 2, 41, code::kIns);
  kit.setZone(6, 2, 44, 2, 58, code::kF2);
  kit.setZone(7, 2, 61, 2, 77, code::kDel);
  listZones(kit, 8);
}

void songListMenus(EditorState& state) {
  Kit& kit = state.kit;
  const OpenArtist& open = state.open;
  putCentred(kit, 1, "Default album is " + defaultAlbumTitle(open));
  MenuBar(kit, 2).filler(2).key(chars(glyph::kUp)).label("/").key(chars(glyph::kDown)).label(" select")
      .filler(2).key("F1").label(" associate with default album").filler(2).key("F2")
      .label(" sort lists").filler(2).key("DEL").label(" delete song").filler(3);
  // Row 4 is written here instead of by quitRow because this screen also shows the keys that move
  // the divider line; the columns differ, so zones 0 to 3 are set here too.
  MenuBar(kit, 4).filler(3).key("ESC").label("   quit").filler(3).key("F3").label("   shell to DOS")
      .filler(3).key("< >").label("  move line").filler(3).key("F4").label("   cancel").filler(4)
      .key("F5").label("   help").filler(3);
  kit.setZone(0, 4, 4, 4, 13, code::kEscape);
  kit.setZone(1, 4, 17, 4, 33, code::kF3);
  kit.setZone(2, 4, 54, 4, 63, code::kF4);
  kit.setZone(3, 4, 68, 4, 78, code::kF5);
  kit.setZone(4, 2, 3, 2, 3, kCodeListUp, ZoneMode::Repeat);
  kit.setZone(5, 2, 5, 2, 5, kCodeListDown, ZoneMode::Repeat);
  kit.setZone(6, 2, 15, 2, 45, code::kF1);
  kit.setZone(7, 2, 48, 2, 60, code::kF2);
  kit.setZone(8, 2, 63, 2, 77, code::kDel);
  // Uses the divider's present column, so a full redraw keeps it where the user moved it. Numbers
  // 9 to 11 are left for its zones, and the list starts at 12.
  setDividerZones(kit, kSongListDivider, open.divider.column);
  listZones(kit, 12);
}

void box(EditorState& state, ScreenKind kind) {
  Kit& kit = state.kit;
  kit.slots(kSlotBorder, kSlotBorderBack);
  kit.putText(5, 1, boxRow(glyph::kDTopLeft, glyph::kDHorizontal, 78, glyph::kDTopRight));
  for (int row = 6; row <= 24; ++row) {
    kit.slots(kSlotBorder, kSlotBorderBack);
    kit.putText(row, 1, chars(glyph::kDVertical));
    kit.putText(row, 80, chars(glyph::kDVertical));
  }
  kit.slots(kSlotBorder, kSlotBorderBack);
  kit.putText(25, 1, boxRow(glyph::kDBottomLeft, glyph::kDHorizontal, 78, glyph::kDBottomRight));
  kit.slots(kSlotText, kSlotTextBack);
  for (int row = 6; row <= 24; ++row) kit.putChars(row, 2, ' ', 78);
  // Has to follow the blanking above, which covers rows 6 and 7 as well and would wipe the name
  // and the rule under it.
  if (kind == ScreenKind::AlbumSelection || kind == ScreenKind::SongList) {
    kit.slots(kSlotBorder, kSlotBorderBack);
    kit.putText(7, 1, boxRow(glyph::kJoinLeft, glyph::kHorizontal, 78, glyph::kJoinRight));
    std::string name = naturalName(state.open.record.mainName, state.open.record.secondPart);
    kit.slots(kSlotHeaderText, kSlotBorderBack);
    kit.putText(6, centreColumn(static_cast<int>(name.size())), name);
  }
}

// First row of the work area below the frame lines of a screen kind.
int workAreaTop(ScreenKind kind) {
  // Rows 6 and 7 hold the artist's name and the rule on two of the screens, so blanking starts at
  // 8 there; the artist list uses them as list rows.
  return (kind == ScreenKind::AlbumSelection || kind == ScreenKind::SongList) ? 8 : 6;
}

// Writes 78 blanks from column 2, ending at 79, so the side lines in columns 1 and 80 stay.
void blankWorkArea(Kit& kit, ScreenKind kind) {
  kit.slots(kSlotText, kSlotTextBack);
  for (int row = workAreaTop(kind); row <= 24; ++row) kit.putChars(row, 2, ' ', 78);
}

}  // namespace

void putCentred(Kit& kit, int row, const std::string& text) {
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  // A title row can reach 79 characters (a song of 51); it then starts
  // at the first column rather than before it.
  int column = centreColumn(static_cast<int>(text.size()));
  kit.putText(row, column < 1 ? 1 : column, text);
}

void drawFrame(EditorState& state, ScreenKind kind, FrameDepth depth) {
  Kit& kit = state.kit;
  kit.hidePointer();
  // Returns before the zones are cleared: whatever was clickable stays so, and rows 1 to 4 keep
  // what they show.
  if (depth == FrameDepth::WorkArea) {
    blankWorkArea(kit, kind);
    return;
  }
  // The pattern alone also leaves the zones in place. For a full draw the clearing must come
  // before the menus, which set new ones.
  if (depth != FrameDepth::PatternOnly) kit.clearZones();
  for (int row = 1; row <= 4; ++row) {
    kit.slotOnBlack(kSlotDesktop);
    kit.putChars(row, 1, glyph::kShade, kColumns);
  }
  kit.locate(1, 1);
  if (depth == FrameDepth::PatternOnly) return;
  if (depth == FrameDepth::Dialog) {
    blankWorkArea(kit, kind);
    return;
  }
  if (kind == ScreenKind::ArtistList) artistListMenus(state);
  if (kind == ScreenKind::AlbumSelection) albumSelectionMenus(state);
  if (kind == ScreenKind::SongList) songListMenus(state);
  box(state, kind);
}

// Holds the screen for the pause, then returns with the text still showing; clearing it is left to
// the caller's next drawing.
void warn(Kit& kit, int row, int column, const std::string& text) {
  kit.beep();
  kit.putText(row, column, text);
  kit.pauseFor(kMessagePause);
}

void showEditorHelp(EditorState& state, const std::string& topic) {
  showHelpTopic(state.kit, HelpFile::Katlog, topic);
}

}  // namespace melvo
