// Merging rows into the catalog as one change: new artists, albums and
// songs are added, every row that cannot be taken is refused with its
// reason, and each artist that changed is written as the editor writes it.
#pragma once

#include <string>
#include <vector>

#include "catalog_tool/import_rows.h"

namespace melvo {

class CatalogFiles;
class ProgressBar;

struct ImportResult {
  int artists = 0;
  int albums = 0;
  int songs = 0;
  std::vector<Refusal> refused;  // in line order
  std::string error;  // nothing was changed because of it
};

// `dryRun`: everything but the writing. A change also removes the list
// handed from program to program in `programPath`.
ImportResult importRows(const CatalogFiles& files, const std::string& programPath, RowSource& rows, bool dryRun,
                        ProgressBar& progress);

// Rows already read (the music import's, one per file).
ImportResult importRows(const CatalogFiles& files, const std::string& programPath, std::vector<ImportRow>& rows,
                        bool dryRun);

// "added 3 artists, 5 albums, 40 songs; 2 rows refused"
std::string importSummary(const ImportResult& result);

}  // namespace melvo
