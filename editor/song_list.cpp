/*
 * Lets the user edit the open artist's songs: type titles, delete and sort them, and change their
 * albums, until a key or click leads to album selection or quit mode. Each input is offered first
 * to the divider, then to the list movement, then to the command keys; what is left counts as a
 * character of the typed title. Edits go straight into the open artist's record, and the drawing
 * code reads them back from there. Cursor, scroll position and half-typed title live in the open
 * artist too, so they outlast a visit to another screen.
 */
#include "editor/song_list.h"

#include "catalog/catalog.h"
#include "kit/typed_titles.h"
#include "editor/frame.h"
#include "editor/sort_lists.h"

namespace melvo {
namespace {

constexpr int kFirstRow = 8;
// The list fills rows 8 to 24.
constexpr int kRowsShown = 17;

// The cursor reaches the line after the last song, where a title is typed;
// PgDn pages only from up to the 185th line.
constexpr ListRules kRules{.firstRow = kFirstRow, .rows = kRowsShown, .page = 15, .lastIndex = kMaxSongs - 1,
                           .pageDownFrom = 184};

// Any index may be passed: one outside the table counts as having no title.
bool hasTitle(const OpenArtist& open, int slot) {
  return slot >= 0 && slot < kMaxSongs && !open.record.songs[slot].title.empty();
}

ListWidget cursorList(OpenArtist& open) {
  int entry = entryLine(open.record);
  auto filled = [&open](int slot) { return slot == 0 || hasTitle(open, slot - 1); };
  return ListWidget(kRules, open.cursor, open.top, filled, entry < kMaxSongs ? entry : -1);
}

// Expects letters already in capitals. A title must begin with a letter; digits, blanks and the
// signs are accepted only after it.
bool titleCharacter(unsigned char c, bool empty) {
  if (c >= 'A' && c <= 'Z') return true;
  if (empty) return false;
  return (c >= '0' && c <= '9') || c == ' ' || c == '/' || c == '\'' || c == '+' || c == ':' ||
         c == ';' || c == '=';
}

// The title column holds divider - 3 characters and always ends blank.
std::string titleCell(const std::string& title, int divider) {
  // With the divider at 40 the room is 36: a title of 50 characters is cut to 36 plus a blank, and
  // one of 10 gets 27 blanks, 37 characters either way.
  size_t room = static_cast<size_t>(divider - 4);
  if (title.size() > room) return title.substr(0, room) + " ";
  return title + std::string(room + 1 - title.size(), ' ');
}

std::string albumCell(const std::string& album, int divider) {
  std::string text = album;
  // Cuts or pads, so that with the leading blank the cell has 78 - divider characters, as many as
  // drawList clears on an unused row.
  text.resize(static_cast<size_t>(77 - divider), ' ');
  return " " + text;
}

void drawList(EditorState& state) {
  Kit& kit = state.kit;
  OpenArtist& open = state.open;
  const ArtistRecord& record = open.record;
  int d = open.divider.column;
  kit.slots(kSlotText, kSlotTextBack);
  for (int i = 0; i < kRowsShown; ++i) {
    int slot = open.top + i;
    int row = kFirstRow + i;
    // The bound is tested first because the last rows shown can lie past the end of the table.
    bool used = slot < kMaxSongs && !record.songs[slot].title.empty();
    if (!used) {
      kit.putChars(row, 3, ' ', d - 3);
      kit.putChars(row, d + 1, ' ', 78 - d);
      continue;
    }
    kit.putText(row, 3, titleCell(record.songs[slot].title, d));
    kit.putText(row, d + 1, albumCell(record.albums[record.songs[slot].album], d));
  }
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  // Needs keepShown to have run, or the highlight could fall outside the list: cursor 20 with top
  // 5 gives row 23.
  int row = kFirstRow + open.cursor - open.top;
  const std::string& title = record.songs[open.cursor].title;
  if (title.empty())
    kit.putChars(row, 3, ' ', 20);
  else
    kit.putText(row, 3, title.substr(0, static_cast<size_t>(d - 4)));
}

void drawPrompt(EditorState& state) {
  Kit& kit = state.kit;
  const std::string& typed = state.open.typedTitle;
  kit.colour(7, 0);
  // The padding fills the line to 80 columns and wipes what a longer title left there.
  kit.putText(3, 1, "Song? " + typed + std::string(74 - typed.size(), ' '));
  kit.locate(3, 7 + static_cast<int>(typed.size()), true);
}

void drawScreen(EditorState& state) {
  cursorList(state.open).keepShown();
  drawFrame(state, ScreenKind::SongList, FrameDepth::Full);
  drawDivider(state.kit, kSongListDivider, state.open.divider.column);
  drawList(state);
  drawPrompt(state);
}

// For changes that leave the frame and the divider as they are.
void redrawList(EditorState& state) {
  cursorList(state.open).keepShown();
  drawList(state);
  drawPrompt(state);
}

void enterTitle(OpenArtist& open) {
  ArtistRecord& record = open.record;
  // A blank at the end would not come back from the letter file.
  std::string title = trimmedEnd(open.typedTitle);
  // Cleared before the checks, so a refused title leaves the prompt too.
  open.typedTitle.clear();
  if (title.empty() || entryLine(record) == kMaxSongs) return;
  for (int i = 0; i <= open.cursor; ++i)
    if (record.songs[i].title == title) return;
  // On an existing song this replaces both title and album; on the entry line it adds a song.
  record.songs[open.cursor] = Song{title, static_cast<int16_t>(open.defaultAlbum)};
  record.songCount = entryLine(record);
  cursorList(open).move(ListMove::Down);
}

void deleteSong(OpenArtist& open) {
  ArtistRecord& record = open.record;
  // Moves the later songs up, since entryLine and the cursor rules rely on a list without gaps.
  // The cursor keeps its index and so lands on the next song, or on the entry line after the last
  // one.
  for (int i = open.cursor; i + 1 < kMaxSongs; ++i) record.songs[i] = record.songs[i + 1];
  record.songs[kMaxSongs - 1] = Song{};
  record.songCount = entryLine(record);
}

void nextAlbum(OpenArtist& open) {
  Song& song = open.record.songs[open.cursor];
  int albums = albumCount(open.record);
  if (albums == 0) return;
  // Steps round the albums: with three, 0 goes to 1, 1 to 2 and 2 back to 0.
  song.album = static_cast<int16_t>(song.album + 1 < albums ? song.album + 1 : 0);
}

}  // namespace

Go songList(EditorState& state) {
  Kit& kit = state.kit;
  OpenArtist& open = state.open;
  drawScreen(state);
  for (;;) {
    int input = kit.waitInput();
    switch (dividerInput(kit, kSongListDivider, open.divider, input)) {
      case DividerOutcome::Moved:
        // The widths of both columns follow the divider, so the whole screen is drawn again.
        drawScreen(state);
        continue;
      case DividerOutcome::Taken:
        continue;
      case DividerOutcome::Other:
        break;
    }
    if (ListMove move = listMove(input); move != ListMove::None) {
      cursorList(open).move(move);
      redrawList(state);
      continue;
    }
    switch (input) {
      case code::kF1:
        if (hasTitle(open, open.cursor))
          open.record.songs[open.cursor].album = static_cast<int16_t>(open.defaultAlbum);
        redrawList(state);
        continue;
      case code::kF2:
        sortLists(open);
        drawScreen(state);
        continue;
      case code::kDel:
        // The only song left cannot be deleted.
        if (entryLine(open.record) >= 2 && hasTitle(open, open.cursor)) deleteSong(open);
        redrawList(state);
        continue;
      case code::kRight:
      case kCodeForward:
        return Go::AlbumSelection;
      case code::kLeft:
      case code::kEscape:
        return Go::QuitMode;
      case code::kF3:
        kit.shellToDos(ShellMessage::WithFullStop);
        drawScreen(state);
        continue;
      case code::kF5:
        showEditorHelp(state, "SONG LIST");
        drawScreen(state);
        continue;
      case kCodeListClick: {
        int slot = cursorList(open).indexAt(kit.lastClick.row());
        if (!hasTitle(open, slot)) continue;
        // A click on another song only selects it; a click on the selected one opens album
        // selection or steps its album, depending on the button.
        if (slot != open.cursor) {
          open.cursor = slot;
        } else if (kit.lastClick.buttons & 1) {
          return Go::AlbumSelection;
        } else {
          nextAlbum(open);
        }
        redrawList(state);
        continue;
      }
      case code::kEnter:
        enterTitle(open);
        redrawList(state);
        continue;
      case code::kBackspace:
        if (!open.typedTitle.empty()) open.typedTitle.pop_back();
        drawPrompt(state);
        continue;
      default:
        break;
    }
    // Must come before the cast, which would turn a key code such as 321 into 65, the letter A.
    if (input > 255) continue;
    unsigned char c = static_cast<unsigned char>(input);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (!titleCharacter(c, open.typedTitle.empty())) continue;
    if (open.typedTitle.size() >= kMaxSongTitleLength) {
      kit.beep();
      continue;
    }
    open.typedTitle += static_cast<char>(c);
    drawPrompt(state);
  }
}

}  // namespace melvo
