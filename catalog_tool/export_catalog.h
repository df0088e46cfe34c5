// The catalog out as CSV (RFC 4180, UTF-8) or JSON, artists in the order
// of the artist list.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

namespace melvo {

struct StoredCatalog;
class ProgressBar;

enum class ExportFormat { Csv, Json };

inline constexpr const char* kCsvHeader = "artist_main,artist_second,album,song";

// False when the output could not be written. Every song and album of a
// block beyond the limits is written; `overFull` gets each such block
// (letter and block index).
bool exportCatalog(const StoredCatalog& catalog, ExportFormat format, std::ostream& out,
                   ProgressBar& progress, std::vector<std::pair<int, int>>* overFull = nullptr);

}  // namespace melvo
