// The three catalog-wide searches as plain functions over the letter
// files: every letter file of the table in order, every block, every line.
#pragma once

#include <functional>
#include <string>

#include "browser/browser_state.h"
#include "catalog/catalog.h"

namespace melvo::browser {

// Keyword results: the kind number picks the forward action.
inline constexpr int kArtistMatch = 0;
inline constexpr int kSongMatch = 1;
inline constexpr int kAlbumMatch = 2;
inline constexpr int kResultLimit = 500;  // the album and keyword searches

struct SearchHooks {
  // After letter file `letter` (index into the table) has been opened; also
  // called for a file that cannot be read, which is skipped.
  std::function<void(int letter)> opened;
  // The keyboard check between letter files; true stops the search.
  std::function<bool()> stopRequested;
};

enum class SearchEnd {
  Done,     // every letter file was read
  Stopped,  // the keyboard check asked for a stop
  Full,     // a match found the store full; the search ended there
};

// Every artist that has a song line titled exactly `songName`, once per
// such line (its two names); up to 501 are kept.
SearchEnd findArtistsBySong(Platform& platform, const std::string& filesPath,
                            const LetterTable& letters, const std::string& songName,
                            ResultStore& results, const SearchHooks& hooks);

// For every album titled exactly `albumName`, the songs filed under it,
// one entry per song (names and title); at most 500 entries, Full when a
// further one came.
SearchEnd findSongsByAlbum(Platform& platform, const std::string& filesPath,
                           const LetterTable& letters, const std::string& albumName,
                           ResultStore& results, const SearchHooks& hooks);

// Display names, song titles and album titles that contain `keyword`,
// each album title once: the tag in mainName ("(Artist)", "(Song) " and
// the display name, "(Album)"), the matched text in title. Full when a
// match came with 500 stored; it is written after them, past `last`.
SearchEnd findKeyword(Platform& platform, const std::string& filesPath, const LetterTable& letters,
                      const std::string& keyword, ResultStore& results,
                      const SearchHooks& hooks);

}  // namespace melvo::browser
