/*
 * Sorts the songs by title and then the albums by name, both by swapping neighbours within the
 * record. Each album swap is repeated in oldPosition, from which the album numbers of the songs
 * and both default albums are then rewritten.
 */
#include "editor/sort_lists.h"

#include <array>
#include <utility>

namespace melvo {
namespace {

// The new place of the album that was at `old`; unchanged when none was.
int16_t renumbered(const std::array<int, kMaxAlbums>& oldPosition, int count, int old) {
  for (int k = 0; k < count; ++k)
    if (oldPosition[k] == old) return static_cast<int16_t>(k);
  return static_cast<int16_t>(old);
}

}  // namespace

void sortLists(OpenArtist& open) {
  ArtistRecord& record = open.record;
  int songs = entryLine(record);
  for (int pass = 0; pass < songs && songs >= 2; ++pass)
    for (int i = 0; i + 1 < songs; ++i)
      if (textLess(record.songs[i + 1].title, record.songs[i].title))
        std::swap(record.songs[i], record.songs[i + 1]);

  int albums = albumCount(record);
  // With fewer than two albums no number can change.
  if (albums < 2) return;
  std::array<int, kMaxAlbums> oldPosition{};
  for (int k = 0; k < albums; ++k) oldPosition[k] = k;
  for (int pass = 0; pass < albums; ++pass)
    for (int i = 0; i + 1 < albums; ++i)
      if (textLess(record.albums[i + 1], record.albums[i])) {
        std::swap(record.albums[i], record.albums[i + 1]);
        std::swap(oldPosition[i], oldPosition[i + 1]);
      }
  // Albums B, A become A, B with oldPosition 1, 0; a song that had album 0 now gets 1, still B.
  for (int i = 0; i < songs; ++i)
    record.songs[i].album = renumbered(oldPosition, albums, record.songs[i].album);
  open.defaultAlbum = renumbered(oldPosition, albums, open.defaultAlbum);
  open.rememberedDefault = renumbered(oldPosition, albums, open.rememberedDefault);
}

}  // namespace melvo
