// The result store the three catalog-wide searches fill and their result
// screens page through.
#pragma once

#include <string>
#include <vector>

namespace melvo {

// Artists by song keeps up to 501 artists; the album and keyword searches
// stop at 500 entries.
inline constexpr int kResultSlots = 501;
inline constexpr int kResultLimit = 500;

// What a keyword result is; its number picks the forward action.
enum class MatchKind { Artist = 0, Song = 1, Album = 2 };

struct SearchResult {
  std::string mainName;
  std::string secondPart;
  // The song title (album search) or the matched text (keyword search).
  std::string text;
  // Keyword search: "(Artist)", "(Song) " + display name, or "(Album)".
  std::string tag;
  MatchKind kind = MatchKind::Artist;
};

struct SearchResults {
  // Entries written; a keyword overflow writes one past `last`.
  std::vector<SearchResult> entries;
  int last = -1;

  void clear() {
    entries.clear();
    last = -1;
  }
  int count() const { return last + 1; }
  // Whether entry i holds an artist (artists by song) or a left text (the
  // two-column screen); entries past the written ones are empty.
  bool hasArtist(int i) const {
    return i >= 0 && i < static_cast<int>(entries.size()) && !entries[i].mainName.empty();
  }
  bool hasText(int i) const {
    return i >= 0 && i < static_cast<int>(entries.size()) && !entries[i].text.empty();
  }
};

}  // namespace melvo
