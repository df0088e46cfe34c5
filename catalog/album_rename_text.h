// An album renamed in a letter file's text, block by block as the readers
// walk it.
#pragma once

#include <string>

namespace melvo {

// The letter file's text with every album line `from` written as `to` and
// the header lines in their normal form; song lines and everything the
// rename does not understand pass through as they stand. An artist that
// already has an album `to` gets no second one: the songs of `from` join
// it (their album numbers change, the later albums' close up) and the
// line `from` goes. `toWasThere` is set when any block lists `to`.
// A block past 201 songs or 51 albums (a file edited by hand) is never
// rewritten: it stays as it is, and when it lists `from` the first such
// artist's list name ("MAIN, SECOND") goes to `overFull`.
std::string renameAlbumInText(const std::string& text, const std::string& from, const std::string& to,
                              bool* toWasThere = nullptr, std::string* overFull = nullptr);

}  // namespace melvo
