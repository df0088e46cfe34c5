/*
 * Removes one album from the open artist's record in memory, once the user has said yes. Song
 * numbers and both remembered defaults are renumbered by the same rule, then the later titles
 * close the gap, so numbers and titles still agree.
 */
#include "editor/delete_album.h"

#include "editor/frame.h"

namespace melvo {
namespace {

// An album number once album `deleted` is gone: its own songs go to the
// first album, later ones move up by one.
int16_t albumAfterDeletion(int album, int deleted) {
  // With album 2 deleted, a song on 2 goes to 0, one on 4 to 3, and one on 1 stays.
  if (album == deleted) return 0;
  return static_cast<int16_t>(album > deleted ? album - 1 : album);
}

}  // namespace

void deleteAlbum(EditorState& state) {
  Kit& kit = state.kit;
  OpenArtist& open = state.open;
  ArtistRecord& record = open.record;
  int d = open.albumCursor;
  drawFrame(state, ScreenKind::AlbumSelection, FrameDepth::PatternOnly);
  std::string question = "Verify--delete '" + record.albums[d] + "' (Y/N)?";
  putCentred(kit, 1, question);
  kit.putText(2, 17, "Songs will be associated with the first album.");
  // Searches from the right, as the title itself may contain "Y/N".
  int yes = centreColumn(static_cast<int>(question.size())) + static_cast<int>(question.rfind("Y/N"));
  if (!askYesNo(kit, yesNoSpotsOnRow(1, yes))) return;
  for (int i = 0; i < kMaxSongs && !record.songs[i].title.empty(); ++i)
    record.songs[i].album = albumAfterDeletion(record.songs[i].album, d);
  open.defaultAlbum = albumAfterDeletion(open.defaultAlbum, d);
  open.rememberedDefault = albumAfterDeletion(open.rememberedDefault, d);
  for (int j = d; j + 1 < kMaxAlbums; ++j) record.albums[j] = record.albums[j + 1];
  record.albums[kMaxAlbums - 1].clear();
  record.lastAlbum = albumCount(record) - 1;
  // An empty title here means the last album was deleted, so the cursor steps back.
  if (record.albums[open.albumCursor].empty() && open.albumCursor > 0) --open.albumCursor;
}

}  // namespace melvo
