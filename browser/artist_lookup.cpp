#include "browser/artist_lookup.h"

#include "catalog/artist_match.h"

namespace melvo::browser {
namespace {

// Names are compared byte by byte, or with accents folded on both sides
// when no exact match was found.
bool sameName(const std::string& stored, const std::string& typed, bool folded) {
  return folded ? foldAccents(stored) == foldAccents(typed) : stored == typed;
}

std::optional<int> findByNames(const ArtistList& artists, const std::string& mainName,
                               const std::string& secondPart, bool folded) {
  return folded ? findArtistFolded(artists, mainName, secondPart) : findArtistExact(artists, mainName, secondPart);
}

// Given names typed before the main name: the text before the blank is
// the second part.
std::optional<int> findSplitAt(const ArtistList& artists, const std::string& name, size_t blank, bool folded) {
  return findByNames(artists, name.substr(blank + 1), name.substr(0, blank), folded);
}

// "DAVIS, MILES" as the lists show it: main name before the comma, second
// part after it, blanks around the comma dropped.
std::optional<int> findListForm(const ArtistList& artists, const std::string& name, bool folded) {
  size_t comma = name.find(',');
  if (comma == std::string::npos) return std::nullopt;
  std::string mainName = name.substr(0, comma);
  mainName.erase(mainName.find_last_not_of(' ') + 1);
  std::string secondPart = name.substr(comma + 1);
  secondPart.erase(0, secondPart.find_first_not_of(' '));
  return findByNames(artists, mainName, secondPart, folded);
}

std::optional<int> findTyped(const ArtistList& artists, const std::string& name, bool folded) {
  for (int i = 0; i <= artists.lastArtist; ++i)
    if (sameName(artists.entries[i].mainName, name, folded)) return i;
  if (std::optional<int> found = findListForm(artists, name, folded)) return found;
  size_t first = name.find(' ');
  if (first == std::string::npos) return std::nullopt;
  if (std::optional<int> found = findSplitAt(artists, name, first, folded)) return found;
  return findSplitAt(artists, name, name.rfind(' '), folded);
}

}  // namespace

std::optional<int> lookupArtist(BrowserState& state, const std::string& name) {
  Kit& kit = state.kit;
  state.artistSelection = 0;
  std::optional<int> found = findTyped(state.artists, name, false);
  if (!found) found = findTyped(state.artists, name, true);
  if (!found) {
    if (name.find(' ') == std::string::npos) {
      kit.toneTicks(500, 4);
      kit.toneTicks(400, 4);
    } else {
      kit.beep();
    }
    return std::nullopt;
  }
  state.artistSelection = *found;
  return found;
}

}  // namespace melvo::browser
