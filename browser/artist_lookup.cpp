/*
 * Finds a typed name by exact comparison in linear passes over the artist list, where the first
 * match wins. Whole main names are tried before any split, so an artist whose main name contains
 * blanks is found first. The result is also stored as the list's selection, which is set to 0
 * beforehand and stays there on failure.
 */
#include "browser/artist_lookup.h"

namespace melvo::browser {
namespace {

std::optional<int> findByNames(const ArtistList& artists, const std::string& mainName,
                               const std::string& secondPart) {
  for (int i = 0; i <= artists.lastArtist; ++i)
    if (artists.entries[i].mainName == mainName && artists.entries[i].secondPart == secondPart) return i;
  return std::nullopt;
}

// Given names typed before the main name: the text before the blank is
// the second part.
std::optional<int> findSplitAt(const ArtistList& artists, const std::string& name, size_t blank) {
  return findByNames(artists, name.substr(blank + 1), name.substr(0, blank));
}

}  // namespace

std::optional<int> lookupArtist(BrowserState& state, const std::string& name) {
  const ArtistList& artists = state.artists;
  Kit& kit = state.kit;
  state.artistSelection = 0;
  std::optional<int> found;
  for (int i = 0; i <= artists.lastArtist && !found; ++i)
    if (artists.entries[i].mainName == name) found = i;
  if (!found) {
    size_t first = name.find(' ');
    if (first == std::string::npos) {
      kit.toneTicks(500, 4);
      kit.toneTicks(400, 4);
      return std::nullopt;
    }
    found = findSplitAt(artists, name, first);
    // For "THE BIG BAND" the first split looks for "BIG BAND" with second part "THE", this one for
    // "BAND" with "THE BIG".
    if (!found) found = findSplitAt(artists, name, name.rfind(' '));
    if (!found) {
      kit.beep();
      return std::nullopt;
    }
  }
  state.artistSelection = *found;
  return found;
}

}  // namespace melvo::browser
