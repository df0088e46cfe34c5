/*
 * Lets the user pick an album for the song at the cursor and, if wanted, a new default album.
 * albumSelection works on state.open: it sets the album cursor from the default, then loops over
 * input, redrawing after each change, until a choice or a cancel names the next screen. Questions,
 * help and the shell draw over this screen, so each is followed by a full redraw.
 */
#include "editor/album_selection.h"

#include "editor/album_question.h"
#include "editor/delete_album.h"
#include "editor/frame.h"

namespace melvo {
namespace {

constexpr int kFirstRow = 8;
constexpr int kRowsShown = 17;

// Up and Down only.
constexpr ListRules kRules{.firstRow = kFirstRow, .rows = kRowsShown, .page = kRowsShown - 2,
                           .lastIndex = kMaxAlbums - 1};

bool hasAlbum(const OpenArtist& open, int slot) {
  return slot >= 0 && slot < kMaxAlbums && !open.record.albums[slot].empty();
}

// Made anew for each use, because adding or deleting an album changes the last index it is given.
ListWidget albumList(OpenArtist& open) {
  return ListWidget(kRules, open.albumCursor, open.albumTop,
                    [&open](int slot) { return hasAlbum(open, slot); }, albumCount(open.record) - 1);
}

void drawList(EditorState& state) {
  Kit& kit = state.kit;
  OpenArtist& open = state.open;
  // This comes before the rows are drawn, since they are all reckoned from albumTop.
  albumList(open).keepShown();
  kit.slots(kSlotText, kSlotTextBack);
  for (int i = 0; i < kRowsShown; ++i) {
    int slot = open.albumTop + i;
    std::string title = slot < kMaxAlbums ? open.record.albums[slot] : "";
    // The fixed width wipes what a longer title left in the row; slots without an album become
    // blank rows.
    title.resize(53, ' ');
    kit.putText(kFirstRow + i, 3, title);
  }
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(kFirstRow + open.albumCursor - open.albumTop, 3, open.record.albums[open.albumCursor]);
}

// The song at the cursor is filed under the album at the album cursor.
void fileSong(OpenArtist& open) {
  Song& song = open.record.songs[open.cursor];
  // An empty song slot is left alone, so choosing an album there files nothing.
  if (!song.title.empty()) song.album = static_cast<int16_t>(open.albumCursor);
}

}  // namespace

void drawAlbumSelection(EditorState& state) {
  drawFrame(state, ScreenKind::AlbumSelection, FrameDepth::Full);
  drawList(state);
}

Go albumSelection(EditorState& state) {
  Kit& kit = state.kit;
  OpenArtist& open = state.open;
  open.rememberedDefault = open.defaultAlbum;
  open.albumCursor = open.defaultAlbum;
  // The cursor starts within the 17 rows: album 20 gives top 4 and stands in the last row, album
  // 16 still gives top 0.
  open.albumTop = open.albumCursor > 16 ? open.albumCursor - 16 : 0;
  if (albumCount(open.record) == 0)
    return askAlbum(state, AlbumQuestion::AddFirst) ? Go::SongList : Go::ArtistScreen;
  drawAlbumSelection(state);
  for (;;) {
    int input = kit.waitInput();
    if (ListMove move = listMove(input, false); move != ListMove::None) {
      albumList(open).move(move);
      drawList(state);
      continue;
    }
    switch (input) {
      case code::kEnter:
      case code::kLeft:
      case kCodeBack:
        // The song is filed here, but the default goes back to the remembered one; F1 files it and
        // makes this album the default, F4 only puts the default back.
        fileSong(open);
        open.defaultAlbum = open.rememberedDefault;
        return Go::SongList;
      case code::kF1:
        fileSong(open);
        open.defaultAlbum = open.albumCursor;
        return Go::SongList;
      case code::kF4:
        open.defaultAlbum = open.rememberedDefault;
        return Go::SongList;
      case code::kF2:
        // The answer is not needed: stored or cancelled, the question has to be drawn over.
        askAlbum(state, AlbumQuestion::Rename);
        drawAlbumSelection(state);
        continue;
      case code::kIns:
        // A new title is stored at index albumCount, which would lie past the array when all slots
        // are taken.
        if (albumCount(open.record) >= kMaxAlbums) continue;
        askAlbum(state, AlbumQuestion::Add);
        drawAlbumSelection(state);
        continue;
      case code::kDel:
        // The last album cannot be deleted, so the cursor has an album to stand on.
        if (albumCount(open.record) < 2) continue;
        deleteAlbum(state);
        drawAlbumSelection(state);
        continue;
      case code::kF3:
        kit.shellToDos(ShellMessage::WithFullStop);
        drawAlbumSelection(state);
        continue;
      case code::kF5:
        showEditorHelp(state, "ALBUM EDIT");
        drawAlbumSelection(state);
        continue;
      case code::kEscape:
        return Go::QuitMode;
      case kCodeListClick: {
        int slot = albumList(open).indexAt(kit.lastClick.row());
        if (!hasAlbum(open, slot)) continue;
        // The first click on an album only moves the cursor there; a click on the album at the
        // cursor chooses it.
        if (slot != open.albumCursor) {
          open.albumCursor = slot;
          drawList(state);
          continue;
        }
        fileSong(open);
        // The button decides about the default: with bit 0 set it stays as remembered, otherwise
        // the clicked album becomes it.
        open.defaultAlbum = (kit.lastClick.buttons & 1) ? open.rememberedDefault : slot;
        return Go::SongList;
      }
      default:
        continue;
    }
  }
}

}  // namespace melvo
