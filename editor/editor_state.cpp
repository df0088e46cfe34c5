/*
 * Counts the used slots of an artist record by walking from slot 0 to the first empty one.
 */
#include "editor/editor_state.h"

namespace melvo {

int entryLine(const ArtistRecord& record) {
  for (int i = 0; i < kMaxSongs; ++i)
    if (record.songs[i].title.empty()) return i;
  return kMaxSongs;
}

int albumCount(const ArtistRecord& record) {
  int count = 0;
  while (count < kMaxAlbums && !record.albums[count].empty()) ++count;
  return count;
}

}  // namespace melvo
