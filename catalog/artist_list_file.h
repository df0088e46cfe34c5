// ARTLSTMP.MLV: the artist list and letter table handed from one program
// to the next, so that the next one need not scan.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/open_catalog.h"

namespace melvo {

class Drive;

inline constexpr const char* kArtistListFile = "ARTLSTMP.MLV";

// Whether the file was written by the editor for the album editor: its
// first line is the album title, which never holds a comma; every other
// file begins with an artist line ("MAIN, SECOND") or the "**" line.
bool isForAlbumEditor(std::string_view bytes);

// Reads and deletes programPath\ARTLSTMP.MLV; false when it cannot be
// opened. With `albumTitle` only a file written for the album editor is
// read (its first line is the album title), without it only one that was
// not: a file meant for another program is deleted unread, so the reader
// scans.
bool readArtistListFile(const CatalogFiles& catalog, const std::string& programPath, ArtistList& artists,
                        LetterTable& letters, std::string* albumTitle = nullptr);

// The file's bytes; the album title line only when one is given.
std::string formatArtistListFile(const ArtistList& artists, const LetterTable& letters,
                                 const std::string* albumTitle = nullptr);
bool writeArtistListFile(Drive& drive, const std::string& programPath,
                         const ArtistList& artists, const LetterTable& letters,
                         const std::string* albumTitle = nullptr);

}  // namespace melvo
