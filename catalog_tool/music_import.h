// `melvo-catalog import FOLDER`: the music files below a folder read as
// import rows, one song per file, and the report of the import by path.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "catalog_tool/import_catalog.h"
#include "catalog_tool/import_rows.h"

namespace melvo {

struct MusicFolder {
  std::string error;               // the folder cannot be read at all
  std::vector<std::string> paths;  // every music file found; a row's line is its place here, from 1
  std::vector<ImportRow> rows;     // in the files' order
  std::vector<Refusal> refused;    // the files that gave no row
};

// A progress bar on `bar` counts the files when standard error is a terminal.
MusicFolder readMusicFolder(const std::string& folder, bool fromFolders, std::ostream& bar, bool errIsTerminal);

// Each refused file as "PATH: reason" on `err` in the files' order, then
// "read 12 files: added 1 artist, 1 album, 10 songs; 2 files refused" on
// `out`. The exit status.
int reportMusicImport(const MusicFolder& folder, ImportResult& result, std::ostream& out, std::ostream& err);

}  // namespace melvo
