/*
 * Looks up an artist's block and searches its songs for one with the given title that is filed
 * under the given album.
 */
#include "album_editor/stale_line.h"

#include <memory>

#include "catalog/letter_reading.h"
#include "platform/platform.h"

namespace melvo {

bool standsOnAlbum(AlbumFiles files, const std::string& album, const SongPair& pair) {
  auto record = std::make_unique<ArtistRecord>();
  FoundArtist found = findArtist(files.platform, files.filesPath, letterOf(pair.mainName), pair.mainName,
                                 pair.secondPart, *record);
  if (found.unreadable) return true;
  if (found.result != FindResult::Found) return false;
  for (int i = 0; i < record->songCount; ++i) {
    const Song& song = record->songs[i];
    // lastAlbum is itself a valid index. The range is tested before the lookup, so a song with an
    // index outside it never matches.
    if (song.title == pair.song && song.album >= 0 && song.album <= record->lastAlbum &&
        record->albums[song.album] == album)
      return true;
  }
  return false;
}

}  // namespace melvo
