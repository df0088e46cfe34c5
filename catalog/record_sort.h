// Songs and albums into title order, the way the editor sorts an artist
// before it writes the block; every song's album number follows its album.
#pragma once

#include <array>
#include <cstdint>

#include "catalog/catalog.h"

namespace melvo {

// Where each album stood before the sort, for album numbers kept outside
// the record (the editor's default album).
struct AlbumOrder {
  std::array<int, kMaxAlbums> oldPosition{};
  int count = 0;
  // The new place of the album that was at `old`; unchanged when none was.
  int16_t renumbered(int old) const;
};

// The songs in use run to the first empty title, the albums likewise.
AlbumOrder sortRecordLists(ArtistRecord& record);

}  // namespace melvo
