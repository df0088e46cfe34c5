// ARTLSTMP.MLV: the artist list and letter table handed from one program
// to the next, so that the next one need not scan.
#pragma once

#include <optional>
#include <string>

#include "common/catalog.h"
#include "common/open_catalog.h"

namespace melvo {

class Platform;

inline constexpr const char* kArtistListFile = "ARTLSTMP.MLV";

// Reads and deletes programPath\ARTLSTMP.MLV; false when it cannot be
// opened. With `albumTitle`, the first line is read as the album title.
bool readArtistListFile(const CatalogFiles& catalog, const std::string& programPath, ArtistList& artists,
                        LetterTable& letters, std::string* albumTitle = nullptr);

// The file's bytes; the album title line only when one is given.
std::string formatArtistListFile(const ArtistList& artists, const LetterTable& letters,
                                 const std::string* albumTitle = nullptr);
bool writeArtistListFile(Platform& platform, const std::string& programPath,
                         const ArtistList& artists, const LetterTable& letters,
                         const std::string* albumTitle = nullptr);

}  // namespace melvo
