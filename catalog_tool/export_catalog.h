// The catalog out as CSV (RFC 4180, UTF-8) or JSON, artists in the order
// of the artist list.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace melvo {

struct StoredCatalog;
class ProgressBar;

enum class ExportFormat { Csv, Json };

inline constexpr const char* kCsvHeader = "artist_main,artist_second,album,song";

// False when the output could not be written. `onlyAlbum`: each artist's
// songs of that album alone, and only the artists that have it. Every song
// and album of a block beyond the limits is written; `overFull` gets each
// such block (letter and block index).
bool exportCatalog(const StoredCatalog& catalog, ExportFormat format, std::ostream& out,
                   ProgressBar& progress, const std::string& onlyAlbum = "",
                   std::vector<std::pair<int, int>>* overFull = nullptr);

}  // namespace melvo
