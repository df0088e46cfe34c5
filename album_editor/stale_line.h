// A line of the album as the scan found it may no longer stand in the
// catalog: another program (the catalog editor) saved its artist since.
#pragma once

#include <string>

#include "album_editor/album_store.h"

namespace melvo {

// Whether the artist's block still files the pair's song under `album`.
// A letter file that cannot be read is left to the store to report.
bool standsOnAlbum(AlbumFiles files, const std::string& album, const SongPair& pair);

}  // namespace melvo
