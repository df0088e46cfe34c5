/*
 * Finds where the album's lines end by stopping at the first gap, so an entry below an empty line
 * goes unseen.
 */
#include "album_editor/album_table.h"

#include "catalog/catalog.h"

namespace melvo {

int newLineIndex(const AlbumTable& table) {
  for (int i = 0; i < kAlbumLines; ++i)
    if (!table.lines[i].hasSong()) return i;
  return kAlbumLines;
}

int lastLineInUse(const AlbumTable& table) {
  for (int i = 0; i < kAlbumLines; ++i)
    if (!table.lines[i].hasArtist()) return i - 1;
  return kLastAlbumLine;
}

std::string artistShown(const AlbumLine& line) { return listName(line.mainName, line.secondPart); }

}  // namespace melvo
