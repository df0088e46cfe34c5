/*
 * Runs the album edit screen as a loop that draws the entry fields, waits for one input and
 * handles it until the user leaves. Input goes first to the divider, then to the list movements,
 * then to the commands, and what is left is typed into the active field. Enter in the song field
 * keeps a song waiting when its line has no artist yet; otherwise the finished pair goes to the
 * letter files first and into the table in memory only after it was stored. The frame must be
 * drawn before the list, because drawing it blanks the list rows.
 */
#include "album_editor/edit_screen.h"

#include <algorithm>

#include "album_editor/leaving.h"
#include "album_editor/notice_box.h"
#include "album_editor/rename_screen.h"
#include "kit/box_text.h"
#include "catalog/catalog_change.h"
#include "kit/help_viewer.h"
#include "kit/typed_titles.h"

namespace melvo {
namespace {

constexpr int kFirstListRow = 8;
constexpr int kListRows = 17;

// Codes of the screen's own zones besides the keys they stand for.
constexpr int kDividerLeft = 2, kDividerLine = 3, kDividerRight = 4;
constexpr int kFieldRight = kCodeRightArrow, kFieldLeft = kCodeLeftArrow;
constexpr int kSongColumn = kCodeEditorListClick, kArtistColumn = 2002;

// The current line reaches the new line after the last song; Down keeps a
// line below it shown. PgDn pages only from up to the 284th line and only
// onto a line that holds a song.
constexpr ListRules kRules{.firstRow = kFirstListRow, .rows = kListRows, .page = kListRows,
                           .lastIndex = kLastAlbumLine, .pageDownFrom = kLastAlbumLine - kListRows,
                           .pageDownLooksPast = 1, .downKeepsBelow = 1};

// Its zones lie a pixel left of its columns.
constexpr DividerPlace kDivider{kFirstListRow, kFirstListRow + kListRows - 1, 7, 25, 0, 48, 200, -1,
                                kDividerLeft, kDividerLine, kDividerRight, 25, 65, 40};

// A value after a field label: padded to `width`, and never past column 78.
std::string fieldValue(const std::string& text, size_t width) {
  // The value starts in column 10, so 69 characters end in column 78. With a width of 53, a text
  // of 10 is padded to 53, one of 60 stays 60 and one of 75 is held to 69. `width` must not exceed
  // 69, or the clamp has no valid range.
  return fitTo(text, std::clamp<size_t>(text.size(), width, 69));
}

// The zones that do not move with the divider: x and y bounds and code.
struct FixedZone {
  int xLeft, yTop, xRight, yBottom, code;
};
// Cells are 8 pixels square and columns count from 1, so the first entry, x 80 to 87 and y 0 to 7,
// is column 11 of row 1. That is where the filler of 10 in the top menu bar puts the up arrow: a
// change to a bar's fillers or labels has to be carried over here.
constexpr FixedZone kFixedZones[] = {
    {80, 0, 87, 7, kCodeListUp},   {96, 0, 103, 7, kCodeListDown},   {248, 0, 376, 7, code::kF2},
    {432, 0, 439, 7, kFieldLeft},  {448, 0, 455, 7, kFieldRight},    {16, 8, 71, 15, kFieldLeft},
    {16, 16, 71, 23, kFieldRight}, {56, 24, 136, 31, code::kEscape}, {176, 24, 311, 31, code::kF3},
    {504, 24, 582, 31, code::kF5},
};

}  // namespace

EditScreen::EditScreen(AlbumEditor& editor)
    : editor_(editor), kit_(editor.kit), divider_(dividerAtStart(kDivider)) {
  // The screen opens on the new line, ready for typing. A full table has none, and then the first
  // line stays current.
  int newLine = newLineIndex(editor_.table);
  if (newLine < kAlbumLines) current_ = newLine;
  list().keepShown();
}

// --- drawing -----------------------------------------------------------------

void EditScreen::setZones() {
  int d = divider_.column;
  kit_.clearZones();
  setDividerZones(kit_, kDivider, d);
  // The ten fixed zones take indexes 3 to 12, right up to the column zones at 13 and 14; another
  // entry in the table means renumbering those two.
  int index = 3;
  for (const FixedZone& zone : kFixedZones)
    kit_.setZonePixels(index++, zone.xLeft, zone.yTop, zone.xRight, zone.yBottom, zone.code);
  // Both column zones cover rows 8 to 24 (y 56 to 191) and follow the divider. With it in column
  // 40 the songs end at x 302 and the artists begin at x 328, which leaves the divider's own cell,
  // x 312 to 319, outside both.
  kit_.setZonePixels(13, 8, 56, 8 * d - 18, 191, kSongColumn);
  kit_.setZonePixels(14, 8 * d + 8, 56, 631, 191, kArtistColumn);
}

// Draws the frame, the bars, the title and the divider, but leaves the list rows blank, so a
// caller must follow it with drawList. The divider comes after the rows because filling them would
// wipe it out.
void EditScreen::drawWhole() {
  kit_.hidePointer();
  MenuBar(kit_, 1)
      .filler(10).key(chars(glyph::kUp)).label("/").key(chars(glyph::kDown))
      .label("  move list").filler(7).key("F2").label("  rename album").filler(7)
      .key(chars(glyph::kLeft)).label("/").key(chars(glyph::kRight))
      .label(" change fields").filler(9);
  for (int row = 2; row <= 3; ++row) {
    kit_.slotOnBlack(kSlotDesktop);
    kit_.putChars(row, 1, glyph::kShade, 2);
    kit_.putChars(row, 79, glyph::kShade, 2);
    kit_.colour(7, 0);
    kit_.putChars(row, 3, ' ', 76);
  }
  MenuBar(kit_, 4)
      .filler(7).key("ESC").label("   Quit").filler(5).key("F3").label("   Shell to DOS").filler(6)
      .key("< >").label("  move line").filler(5).key("F5").label("   help").filler(7);

  kit_.slots(kSlotBorder, kSlotBorderBack);
  kit_.putText(5, 1, boxRow(glyph::kDTopLeft, glyph::kDHorizontal, 78, glyph::kDTopRight));
  kit_.putText(6, 1, chars(glyph::kDVertical));
  kit_.putText(6, 80, chars(glyph::kDVertical));
  kit_.putText(7, 1, boxRow(glyph::kJoinLeft, glyph::kHorizontal, 78, glyph::kJoinRight));
  for (int row = kFirstListRow; row < kFirstListRow + kListRows; ++row) {
    kit_.slots(kSlotBorder, kSlotBorderBack);
    kit_.putText(row, 1, chars(glyph::kDVertical));
    kit_.putText(row, 80, chars(glyph::kDVertical));
    kit_.slots(kSlotText, kSlotTextBack);
    kit_.putChars(row, 2, ' ', 78);
  }
  kit_.slots(kSlotBorder, kSlotBorderBack);
  kit_.putText(25, 1, boxRow(glyph::kDBottomLeft, glyph::kDHorizontal, 78, glyph::kDBottomRight));

  kit_.slots(kSlotHeaderText, kSlotBorderBack);
  kit_.putChars(6, 2, ' ', 78);
  // The title is cut to the 78 cells between the borders, and the lower bound of 2 on its column
  // keeps it off the left border.
  std::string title = editor_.album.substr(0, 78);
  kit_.putText(6, std::max(2, centreColumn(static_cast<int>(title.size()))), title);
  drawDivider(kit_, kDivider, divider_.column);
  setZones();
}

// Writes on both sides of the divider and never on its column. With the divider in column 40 the
// song part is 37 cells, columns 3 to 39: a longer song is cut to 36 letters and a blank, so that
// it never touches the divider. Rows past the last album line are drawn empty, which also keeps
// the table index in range.
void EditScreen::drawListRow(int row, int lineIndex) {
  size_t d = static_cast<size_t>(divider_.column);
  std::string song;
  std::string artist;
  if (lineIndex <= kLastAlbumLine) {
    song = editor_.table.lines[lineIndex].song;
    artist = artistShown(editor_.table.lines[lineIndex]);
  }
  kit_.slots(kSlotText, kSlotTextBack);
  kit_.putText(row, 3, song.size() > d - 4 ? song.substr(0, d - 4) + " " : fitTo(song, d - 3));
  kit_.putText(row, divider_.column + 1, " " + fitTo(artist, 77 - d));
}

// Only the inactive field gets its value here. The active one gets just its highlighted label,
// since drawFields writes the typed text behind it before the next input.
void EditScreen::drawLabels() {
  const AlbumLine& shown = line();
  if (artistField_) {
    kit_.colour(7, 0);
    kit_.putText(2, 3, "Song  =" + fieldValue(shown.song, 53));
    kit_.slots(kSlotHighlight, kSlotHighlightBack);
    kit_.putText(3, 3, "Artist=");
  } else {
    kit_.slots(kSlotHighlight, kSlotHighlightBack);
    kit_.putText(2, 3, "Song  =");
    kit_.colour(7, 0);
    kit_.putText(3, 3, "Artist=" + fieldValue(artistShown(shown), 69));
  }
}

void EditScreen::drawList() {
  kit_.hidePointer();
  kit_.platform.screen().setCursorVisible(false);
  for (int i = 0; i < kListRows; ++i) drawListRow(kFirstListRow + i, first_ + i);
  size_t d = static_cast<size_t>(divider_.column);
  int row = current_ - first_ + kFirstListRow;
  // The highlight goes over the row just drawn, so it has to come after the loop. A line without a
  // song shows a bar of 20 blanks, as there is no text to light up.
  kit_.slots(kSlotHighlight, kSlotHighlightBack);
  if (!artistField_) {
    kit_.putText(row, 3, line().hasSong() ? line().song.substr(0, d - 4) : std::string(20, ' '));
  } else {
    kit_.putText(row, divider_.column + 2, artistShown(line()).substr(0, 76 - d));
  }
  drawLabels();
}

void EditScreen::drawFields() {
  kit_.colour(7, 0);
  // A song waiting for its artist is not in the table yet, so it is written over the stored song
  // that drawLabels put there.
  if (artistField_ && !pending_.empty()) kit_.putText(2, 10, fieldValue(pending_, 53));
  int row = artistField_ ? 3 : 2;
  // The whole field is blanked first; otherwise a character removed with Backspace would stay on
  // the screen.
  kit_.putChars(row, 10, ' ', 69);
  kit_.putText(row, 10, typed_.text);
  kit_.locate(row, 10 + static_cast<int>(typed_.text.size()), true);
}

// --- movements ------------------------------------------------------------------

// A pending song belongs to the line it was typed on.
void EditScreen::setCurrent(int lineIndex) {
  if (lineIndex != current_) pending_.clear();
  current_ = lineIndex;
}

// After a jump: the artist field needs a line with an artist (or a song
// waiting for one).
void EditScreen::settle() {
  // The window is adjusted before drawing because each row is taken from first_. Callers change
  // the line, and with it the waiting song, before they settle, since the field test below looks
  // at both.
  list().keepShown();
  if (artistField_ && !line().hasArtist() && pending_.empty()) selectField(false);
  drawList();
}

ListWidget EditScreen::list() {
  const AlbumTable& table = editor_.table;
  int newLine = newLineIndex(table);
  auto filled = [&table](int index) {
    return index == 0 || (index <= kAlbumLines && table.lines[index - 1].hasSong());
  };
  // The widget works on current_ and first_ themselves, so moving it moves the screen. It is built
  // anew for each use because the new line shifts as songs come and go; -1 stands for a full
  // table.
  return ListWidget(kRules, current_, first_, filled, newLine < kAlbumLines ? newLine : -1);
}

// Up and Down draw the list where they move; the jumps settle it.
void EditScreen::moveList(ListMove move) {
  // The artist field steps down only onto a line with a song.
  if (move == ListMove::Down && artistField_ && current_ < kLastAlbumLine &&
      !editor_.table.lines[current_ + 1].hasSong())
    return;
  int before = current_;
  ListWidget lines = list();
  bool moved = lines.move(move);
  // The widget changes current_ without going through setCurrent, so the rule about the waiting
  // song is applied here again.
  if (current_ != before) pending_.clear();
  // Up and Down that did not move leave the screen as it is, and so does such a PgDn. The other
  // jumps settle even when the line stayed the same.
  if (move == ListMove::Up || move == ListMove::Down) {
    if (!moved) return;
    lines.keepShown();
    drawList();
  } else if (moved || move != ListMove::PageDown) {
    settle();
  }
}

int EditScreen::clickedLine() {
  int lineIndex = list().indexAt(kit_.lastClick.row());
  // -1 marks a click on a row past the end of the table; both callers test for it before they use
  // the index.
  return lineIndex <= kLastAlbumLine ? lineIndex : -1;
}

// Lines below the new line hold nothing to edit.
void EditScreen::clickSongColumn() {
  int lineIndex = clickedLine();
  if (lineIndex < 0 || lineIndex > newLineIndex(editor_.table)) return;
  clickField(false);
  setCurrent(lineIndex);
  settle();
}

void EditScreen::clickArtistColumn() {
  int lineIndex = clickedLine();
  if (lineIndex < 0 || !editor_.table.lines[lineIndex].hasArtist()) return;
  clickField(true);
  setCurrent(lineIndex);
  settle();
}

void EditScreen::dividerMoved() {
  kit_.hidePointer();
  // The zones are set again because the bounds of both columns come from the divider's column.
  // Drawing the list afterwards covers the cells where the divider stood before.
  drawDivider(kit_, kDivider, divider_.column);
  setZones();
  drawList();
}

void EditScreen::selectField(bool artist) {
  artistField_ = artist;
  typed_.clear();
}

// A click changes the field but keeps what was typed, except a comma: no
// song title may hold one.
void EditScreen::clickField(bool artist) {
  if (!artist && typed_.mark == TypedText::Mark::Comma) typed_.clear();
  artistField_ = artist;
}

// --- changes ----------------------------------------------------------------------

void EditScreen::report(const StoreOutcome& outcome, const std::string& notDone) {
  using Status = StoreOutcome::Status;
  const std::string file = "Letter file " + outcome.letter;
  std::vector<std::string> lines;
  switch (outcome.status) {
    case Status::Stored:
      return;
    case Status::NoRoom:
      kit_.beep();
      return;
    case Status::LetterFull:
      lines = {file + " already holds 150 artists;", notDone};
      break;
    case Status::NoLetterSlot:
      lines = {"DFE already lists 26 letter files;", notDone};
      break;
    case Status::OverLimits:
      lines = overLimitsNotice(outcome.artist, outcome.letter, notDone);
      break;
    case Status::ReadFailed:
      lines = {file + " could not be read;", notDone};
      break;
    case Status::WriteFailed:
      lines = {unwrittenFileText(outcome.unwritten, outcome.letter) + " could not be written;", notDone};
      break;
    case Status::Busy:
      lines = {"Another program is writing the catalog;", notDone};
      break;
    case Status::Undone:
      lines = {std::string(kCutChangeUndone) + " first;", notDone};
      break;
    // The caller has already taken the line off the table by now, so the text speaks of it as done
    // and leaves `notDone` out.
    case Status::Stale:
      lines = {"This artist was changed by another program since you opened it--",
               "the line no longer stands on disk; it is taken off the list."};
      break;
  }
  kit_.beep();
  showNotice(kit_, lines);
  // The box lay over the frame, so the frame is drawn again. The returns above opened no box and
  // skip this.
  drawWhole();
}

// A store that took the song off another album, or made an artist, says
// so for a moment: a slip of the keyboard is seen.
void EditScreen::announce(const StoreOutcome& outcome, const SongPair& pair) {
  std::vector<std::string> lines;
  if (!outcome.movedFrom.empty()) {
    // A notice box is four columns wider than its text, so 76 characters just fill the 80 columns;
    // a longer message is split before the album name.
    std::string moved = pair.song + " moved from " + outcome.movedFrom;
    lines = moved.size() <= 76 ? std::vector<std::string>{moved}
                               : std::vector<std::string>{pair.song + " moved from", outcome.movedFrom};
  } else if (outcome.newArtist) {
    lines = {"New artist " + listName(pair.mainName, pair.secondPart) + " added"};
  } else {
    return;
  }
  flashNotice(kit_, lines);
  drawWhole();
}

void EditScreen::accept() {
  ArtistName artist;
  std::string song;
  // Remembered now, because selectField below changes artistField_ while later steps still need to
  // know which field was entered.
  bool typedArtist = artistField_;
  if (typedArtist) {
    artist = splitArtist(typed_);
    typed_.clear();
    // Without a waiting song only the artist of an existing line is being changed, and its song
    // stays.
    song = pending_.empty() ? line().song : pending_;
  } else {
    // The text must be copied out first: selectField clears typed_.
    pending_ = trimmedEnd(typed_.text);
    selectField(true);
    // A line without an artist has only half a pair, so nothing is stored until the artist is
    // entered as well. A line that has one is stored at once with its artist unchanged.
    if (!line().hasArtist()) {
      drawList();
      return;
    }
    artist = ArtistName{line().mainName, line().secondPart};
    song = pending_;
  }
  if (song.empty()) return;
  // A typed artist is filed under its first letter; letter files are A to Z.
  char initial = artist.mainName.empty() ? '\0' : artist.mainName[0];
  if (typedArtist && (initial < 'A' || initial > 'Z')) {
    kit_.beep();
    showNotice(kit_, {"An artist's main name must begin with a letter;", "nothing was stored."});
    redraw();
    return;
  }
  // A pair that already stands on another line is not stored twice. The current line is left out
  // of the comparison, so entering its own pair again still goes on to the store.
  for (int i = 0; i < kAlbumLines; ++i) {
    const AlbumLine& other = editor_.table.lines[i];
    if (i != current_ && other.mainName == artist.mainName && other.secondPart == artist.secondPart &&
        other.song == song) {
      drawList();
      return;
    }
  }
  SongPair pair{artist.mainName, artist.secondPart, song};
  SongPair old{line().mainName, line().secondPart, line().song};
  // The old pair is passed only when the line has an artist; a null pointer marks a newly added
  // song. It was copied above, before the line is overwritten.
  StoreOutcome outcome =
      storeChange(editor_.files(), editor_.album, line().hasArtist() ? &old : nullptr, pair);
  if (outcome.stored()) {
    line() = AlbumLine{pair.mainName, pair.secondPart, pair.song};
    // The song field has to be chosen before moving down: in the artist field, Down refuses a line
    // without a song and would not reach the new line.
    selectField(false);
    moveList(ListMove::Down);
    announce(outcome, pair);
  }
  if (outcome.status == StoreOutcome::Status::Stale) takeLineOff();
  // A successful store passes through here too: report returns at once, the waiting song is
  // cleared even if Down could not move, and settle draws the list that announce may have blanked.
  report(outcome, "the song was not stored.");
  pending_.clear();
  settle();
}

void EditScreen::deleteLine() {
  SongPair pair{line().mainName, line().secondPart, line().song};
  StoreOutcome outcome = removePair(editor_.files(), editor_.album, pair);
  if (!outcome.stored()) {
    if (outcome.status == StoreOutcome::Status::Stale) takeLineOff();
    report(outcome, "the line was not deleted.");
    drawList();
    return;
  }
  // The table changes only after the files did. The pair was copied beforehand, since this
  // overwrites the current line.
  takeLineOff();
  pending_.clear();
  settle();
}

void EditScreen::takeLineOff() {
  int last = lastLineInUse(editor_.table);
  line() = editor_.table.lines[last];
  editor_.table.lines[last] = AlbumLine{};
}

// --- the loop ---------------------------------------------------------------------

bool EditScreen::handle(int input, Exit& exit) {
  switch (dividerInput(kit_, kDivider, divider_, input)) {
    case DividerOutcome::Moved:
      dividerMoved();
      return false;
    case DividerOutcome::Taken:
      return false;
    case DividerOutcome::Other:
      break;
  }
  if (ListMove move = listMove(input); move != ListMove::None) {
    moveList(move);
    return false;
  }
  switch (input) {
    case code::kLeft:
    case kFieldLeft:
      selectField(false);
      drawList();
      break;
    case code::kRight:
    case kFieldRight:
      // The artist of a line without one is reached by entering its song, not by the arrow.
      if (line().hasArtist()) {
        selectField(true);
        drawList();
      }
      break;
    case code::kDel:
      if (line().hasArtist() && line().hasSong()) deleteLine();
      break;
    case code::kF2:
      kit_.hidePointer();
      if (renameAlbum(editor_, [this] { redraw(); })) {
        // Other songs joined the album: start again on its new line.
        pending_.clear();
        selectField(false);
        // The old position means nothing in the table just read, so line and window restart at the
        // top before End looks for the new line.
        current_ = 0;
        first_ = 0;
        moveList(ListMove::End);
      }
      // Needed on each way back, cancelled or not: the rename screen has covered the bars and the
      // list, and the title may have changed.
      redraw();
      break;
    case code::kF3:
      kit_.shellToDos(ShellMessage::WithFullStop);
      redraw();
      break;
    case code::kF5:
      kit_.hidePointer();
      showHelpTopic(kit_, HelpFile::Katlog, "ALBUM EDITOR");
      redraw();
      break;
    case code::kEscape:
      if (std::optional<Exit> left = leaveAlbumEditor(editor_)) {
        exit = *left;
        return true;
      }
      redraw();
      break;
    case kSongColumn:
      clickSongColumn();
      break;
    case kArtistColumn:
      clickArtistColumn();
      break;
    default:
      // Codes above 255 are keys and zones without a character; those not handled above are
      // dropped.
      if (input > 255) break;
      if (typeCharacter(typed_, input, artistField_) == Typing::Enter) accept();
      break;
  }
  return false;
}

void EditScreen::redraw() {
  drawWhole();
  drawList();
}

Exit EditScreen::run() {
  redraw();
  for (;;) {
    drawFields();
    Exit exit;
    if (handle(kit_.waitInput(), exit)) return exit;
  }
}

}  // namespace melvo
