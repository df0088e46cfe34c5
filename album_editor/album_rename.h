// Renaming an album in every artist block of every letter file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/catalog.h"

namespace melvo {

class Platform;

// The letter file's text with every album line `from` written as `to` and
// the header lines in their normal form; song lines and everything the
// rename does not understand pass through as they stand. An artist that
// already has an album `to` gets no second one: the songs of `from` join
// it (their album numbers change, the later albums' close up) and the
// line `from` goes. `toWasThere` is set when any block lists `to`.
std::string renameAlbumInText(const std::string& text, const std::string& from,
                              const std::string& to, bool* toWasThere = nullptr);

// Rewrites every letter file of the table (through its .tmp copy) as one
// change; `showLetter` is told each letter first. Returns nothing when all
// took the new name; else the letter file that could not be rewritten (all
// of them when the catalog could not be had), and every file keeps the old
// name. `toWasThere` as for renameAlbumInText.
std::vector<std::string> renameAlbumInFiles(Platform& platform, const std::string& filesPath,
                                            const LetterTable& letters, const std::string& from,
                                            const std::string& to,
                                            const std::function<void(const std::string&)>& showLetter,
                                            bool* toWasThere = nullptr);

}  // namespace melvo
