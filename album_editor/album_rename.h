// Renaming an album in every artist block of every letter file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/album_rename_text.h"

namespace melvo {

class Platform;

// Rewrites every letter file of the table (through its .tmp copy) as one
// change; `showLetter` is told each letter first. Returns nothing when all
// took the new name; else the letter file that could not be rewritten (all
// of them when the catalog could not be had), and every file keeps the old
// name. A letter file with a block past the limits that lists `from` is
// one that could not be rewritten (`overFull` names its artist): such a
// block is never written. `toWasThere` as for renameAlbumInText.
std::vector<std::string> renameAlbumInFiles(Platform& platform, const std::string& filesPath,
                                            const LetterTable& letters, const std::string& from,
                                            const std::string& to,
                                            const std::function<void(const std::string&)>& showLetter,
                                            bool* toWasThere = nullptr, std::string* overFull = nullptr);

}  // namespace melvo
