// What an export may be narrowed to: artists named as katlog takes a typed
// name, the artists of one letter, and one album by every artist that has
// it (as melvo's /L search finds its songs).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"

namespace melvo {

struct BlockView;
struct StoredCatalog;

struct ExportFilter {
  std::vector<ArtistEntry> artists;  // none: every artist
  char letter = 0;                   // 0: every letter
  std::string album;                 // empty: every album
};

// Each takes an option's value (UTF-8); the reason it cannot, or "".
std::string addArtist(ExportFilter& filter, const std::string& typed);
std::string setLetter(ExportFilter& filter, const std::string& typed);
std::string setAlbum(ExportFilter& filter, const std::string& typed);

// Keeps in the catalog's order only the artists the filter names.
void filterArtists(StoredCatalog& catalog, const ExportFilter& filter);

// The artist's songs and albums narrowed to the albums titled `title`
// (as one); false when it has none.
bool keepOnlyAlbum(BlockView& view, std::string_view title);

}  // namespace melvo
