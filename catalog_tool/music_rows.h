// A music file as a row of the import: its song under its track artist on
// its album, so that a compilation's songs are filed each under its own
// artist, as the album editor files them.
#pragma once

#include <string>

#include "catalog_tool/import_rows.h"
#include "catalog_tool/music_tags.h"

namespace melvo {

// `treePath` is the file's absolute path (through the links inside the
// tree): with `fromFolders`, a missing title is taken from its name (a
// leading track number and the extension dropped), a missing album from
// the folder above it and a missing artist from the folder above that.
// The reason the file cannot be taken, or "" with `row` filled.
std::string musicRow(const MusicTags& tags, const std::string& treePath, bool fromFolders, ImportRow& row);

// "07 - Song.mp3" gives "Song".
std::string titleFromFileName(const std::string& name);

}  // namespace melvo
