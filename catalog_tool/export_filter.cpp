/*
 * Turns option values into a filter and narrows the catalog, or one artist's view, by it.
 * addArtist adds to the list, while setLetter and setAlbum replace what stood there. filterArtists
 * cuts entries from the order list alone, and keepOnlyAlbum then works on one view at a time.
 */
#include "catalog_tool/export_filter.h"

#include <algorithm>
#include <cctype>

#include "catalog_tool/catalog_files.h"
#include "catalog/text_rules.h"
#include "catalog/block_view.h"

namespace melvo {

std::string addArtist(ExportFilter& filter, const std::string& typed) {
  std::string name;
  if (catalogText(typed, name) != TextFault::None || name.empty())
    return "--artist takes a name as katlog takes it, such as \"ZAPPA, FRANK\"";
  // As katlog splits a typed name: at its comma (main name first) or at
  // two blanks (second part first); else it is all main name.
  ArtistEntry artist{name, ""};
  if (size_t comma = name.find(','); comma != std::string::npos) {
    artist = {std::string(withoutEndBlanks(name.substr(0, comma))), std::string(withoutEndBlanks(name.substr(comma + 1)))};
  } else if (size_t blanks = name.find("  "); blanks != std::string::npos) {
    // "FRANK  ZAPPA" has its blanks at 5, so the main name starts at 7 and the second part is the
    // first 5 characters.
    artist = {std::string(withoutEndBlanks(name.substr(blanks + 2))), std::string(withoutEndBlanks(name.substr(0, blanks)))};
  }
  filter.artists.push_back(std::move(artist));
  return "";
}

std::string setLetter(ExportFilter& filter, const std::string& typed) {
  if (typed.size() != 1 || !std::isalpha(static_cast<unsigned char>(typed[0]))) return "--letter takes one letter A to Z";
  filter.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
  return "";
}

std::string setAlbum(ExportFilter& filter, const std::string& typed) {
  // An empty title is refused because an empty album in the filter means every album.
  if (catalogText(typed, filter.album) != TextFault::None || filter.album.empty())
    return "--album takes an album title";
  return "";
}

void filterArtists(StoredCatalog& catalog, const ExportFilter& filter) {
  auto unwanted = [&](std::pair<int, int> entry) {
    const BlockHeader& header = catalog.letters[entry.first].blocks[entry.second].header;
    // The letter as the artist list files it: its main name's first character.
    if (filter.letter && (header.mainName.empty() || header.mainName[0] != filter.letter)) return true;
    // The letter test has passed by here, so an artist must meet both the letter and one of the
    // names.
    if (filter.artists.empty()) return false;
    return std::none_of(filter.artists.begin(), filter.artists.end(), [&](const ArtistEntry& artist) {
      return artist.mainName == header.mainName && artist.secondPart == header.secondPart;
    });
  };
  // The blocks themselves stay put, so the index pairs that remain still point at the right ones.
  catalog.order.erase(std::remove_if(catalog.order.begin(), catalog.order.end(), unwanted), catalog.order.end());
}

// Albums A, B, A narrowed to A keep the songs of albums 0 and 2, all renumbered to 0. Each song's
// album must be a valid index into view.albums.
bool keepOnlyAlbum(BlockView& view, std::string_view title) {
  std::vector<bool> wanted(view.albums.size(), false);
  int first = -1;
  for (size_t j = 0; j < view.albums.size(); ++j)
    if (view.albums[j] == title) {
      wanted[j] = true;
      if (first < 0) first = static_cast<int>(j);
    }
  if (first < 0) return false;
  // Copied out first, as assign must not be given a reference into the vector it refills.
  std::string_view album = view.albums[first];
  std::erase_if(view.songs, [&](const SongView& song) { return !wanted[song.album]; });
  for (SongView& song : view.songs) song.album = 0;
  view.albums.assign(1, album);
  return true;
}

}  // namespace melvo
