// The three catalog-wide searches as plain functions over the letter
// files: every letter file of the table in order, every block, every line.
#pragma once

#include <functional>
#include <string>

#include "browser/search_results.h"
#include "common/catalog.h"

namespace melvo {

class Platform;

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
// such line; up to 501 are kept.
SearchEnd findArtistsBySong(Platform& platform, const std::string& filesPath,
                            const LetterTable& letters, const std::string& songName,
                            SearchResults& results, const SearchHooks& hooks);

// For every album titled exactly `albumName`, the songs filed under it,
// one entry per song; at most 500 entries (Full when a further one came).
SearchEnd findSongsByAlbum(Platform& platform, const std::string& filesPath,
                           const LetterTable& letters, const std::string& albumName,
                           SearchResults& results, const SearchHooks& hooks);

// Display names, song titles and album titles that contain `keyword`,
// each album title once; Full when a match came with 500 stored (it is
// written after them).
SearchEnd findKeyword(Platform& platform, const std::string& filesPath, const LetterTable& letters,
                      const std::string& keyword, SearchResults& results,
                      const SearchHooks& hooks);

}  // namespace melvo
