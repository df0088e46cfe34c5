#include "editor/album_question.h"

#include "catalog/catalog.h"
#include "kit/typed_titles.h"
#include "editor/album_selection.h"
#include "editor/frame.h"

namespace melvo {
namespace {

void drawQuestion(EditorState& state, AlbumQuestion kind) {
  Kit& kit = state.kit;
  const OpenArtist& open = state.open;
  drawAlbumSelection(state);
  kit.clearZones();
  // The zones give the function keys' codes, so a click and the key agree.
  kit.setZone(0, 2, 21, 2, 32, code::kF4);
  kit.setZone(1, 2, 53, 2, 61, code::kF5);
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(1, 1, glyph::kShade, kColumns);
  if (kind == AlbumQuestion::Rename) {
    putCentred(kit, 1, "Re-name " + open.record.albums[open.albumCursor] + " to what?");
  } else {
    kit.slots(kSlotHighlight, kSlotHighlightBack);
    kit.putText(1, 27, "What album are you adding?");
  }
  MenuBar(kit, 2).filler(20).key("F4").label("   Cancel").filler(20).key("F5").label("   Help").filler(20);
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(4, 1, glyph::kShade, kColumns);
}

// Compares exactly and looks at every slot, so on a rename the album's present title counts as
// entered too.
bool alreadyEntered(const ArtistRecord& record, const std::string& title) {
  for (const std::string& album : record.albums)
    if (album == title) return true;
  return false;
}

void store(OpenArtist& open, AlbumQuestion kind, const std::string& title) {
  ArtistRecord& record = open.record;
  if (kind == AlbumQuestion::Rename) {
    record.albums[open.albumCursor] = title;
  } else {
    // The count is the index of the first free slot: with 3 albums the title goes to slot 3, and
    // lastAlbum, counted again below, becomes 3. A full record has no such slot, so the count must
    // be checked before asking.
    record.albums[albumCount(record)] = title;
  }
  record.lastAlbum = albumCount(record) - 1;
}

}  // namespace

bool askAlbum(EditorState& state, AlbumQuestion kind) {
  Kit& kit = state.kit;
  for (;;) {
    drawQuestion(state, kind);
    TextField field;
    field.row = 3;
    field.column = 3;
    field.width = 76;
    field.limit = kMaxAlbumTitleLength;
    field.accepts = [&field](unsigned char c) {
      // A full title beeps at any character, not only at those it takes.
      return field.text.size() >= kMaxAlbumTitleLength || albumTitleTakes(c, field.text.empty());
    };
    bool help = false;
    for (;;) {
      FieldOutcome outcome = kit.editField(field);
      if (outcome.end == FieldOutcome::End::Enter && !field.text.empty()) break;
      if (outcome.code == code::kF4) return false;
      help = outcome.code == code::kF5;
      if (help) break;
    }
    if (help) {
      showEditorHelp(state, "ALBUM ADD/RENAME");
      continue;
    }
    // A blank at the end would not come back from the letter file: ZEBRA
    // and ZEBRA followed by a blank are one title.
    std::string title = trimmedEnd(field.text);
    if (alreadyEntered(state.open.record, title)) {
      kit.colour(7, 0);
      kit.putChars(3, 1, ' ', kColumns);
      warn(kit, 3, 1, "That album is alreadt entered!");
      continue;
    }
    store(state.open, kind, title);
    return true;
  }
}

}  // namespace melvo
