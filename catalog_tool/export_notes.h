// What an export holds that the programs do not show: the export passes on
// all that the files hold, and says where that is more than the programs
// read, so that a backup is whole and no one takes it for what they saw.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace melvo {

class CatalogFiles;
struct StoredCatalog;

// One line for each place: a letter file DFE does not name, the artists
// past the 150th of a letter file, a block past 201 songs or 51 albums
// (`overFull`, as exportCatalog gives them). (DFE's 26 letters of 150
// artists each never pass the 3,900 of the artist list.)
std::vector<std::string> exportNotes(const CatalogFiles& files, const StoredCatalog& catalog,
                                     const std::vector<std::pair<int, int>>& overFull);

}  // namespace melvo
