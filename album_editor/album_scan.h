// Gathers every song of one album from all letter files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "album_editor/album_table.h"
#include "catalog/catalog.h"

namespace melvo {

class Platform;

// Fills the table with the album's songs: letter files in table order,
// blocks in file order, songs in the order of each block. Returns how many
// songs were found; the table keeps the first kAlbumLines of them.
// `showLetter` is told each letter file before it is read. When
// `unreadable` is given, it gets the letter files that are there but could
// not be read (as unreadableLetters, without opening each file again).
int scanAlbum(Platform& platform, const std::string& filesPath, const LetterTable& letters,
              const std::string& album, AlbumTable& table,
              const std::function<void(const std::string&)>& showLetter,
              std::vector<std::string>* unreadable = nullptr);

}  // namespace melvo
