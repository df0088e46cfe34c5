#include "catalog/record_sort.h"

#include <algorithm>

namespace melvo {

int16_t AlbumOrder::renumbered(int old) const {
  for (int k = 0; k < count; ++k)
    if (oldPosition[k] == old) return static_cast<int16_t>(k);
  return static_cast<int16_t>(old);
}

// The editor's exchange passes (a fixed number of them, exchanging only a
// strictly smaller neighbour) sort stably; a stable sort gives the very
// same order without the quadratic passes.
AlbumOrder sortRecordLists(ArtistRecord& record) {
  int songs = 0;
  while (songs < kMaxSongs && !record.songs[songs].title.empty()) ++songs;
  std::stable_sort(record.songs.begin(), record.songs.begin() + songs,
                   [](const Song& a, const Song& b) { return textLess(a.title, b.title); });

  AlbumOrder order;
  while (order.count < kMaxAlbums && !record.albums[order.count].empty()) ++order.count;
  for (int k = 0; k < order.count; ++k) order.oldPosition[k] = k;
  if (order.count < 2) return order;
  std::stable_sort(order.oldPosition.begin(), order.oldPosition.begin() + order.count,
                   [&](int a, int b) { return textLess(record.albums[a], record.albums[b]); });
  std::array<std::string, kMaxAlbums> sorted;
  for (int k = 0; k < order.count; ++k) sorted[k] = std::move(record.albums[order.oldPosition[k]]);
  for (int k = 0; k < order.count; ++k) record.albums[k] = std::move(sorted[k]);
  // One lookup table instead of a search per song.
  std::array<int16_t, kMaxAlbums> newPlace{};
  for (int k = 0; k < order.count; ++k) newPlace[order.oldPosition[k]] = static_cast<int16_t>(k);
  for (int i = 0; i < songs; ++i) {
    int16_t old = record.songs[i].album;
    if (old >= 0 && old < order.count) record.songs[i].album = newPlace[old];
  }
  return order;
}

}  // namespace melvo
