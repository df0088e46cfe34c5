// The one way into the catalog. openCatalog finishes or undoes a change
// that a stopped program cut short and clears what such a change left
// (NAME.TMP, NAME.OLD, \CUSTOM.TMP); the readers of DFE, the scan, loading
// an artist and the hand-off file take the CatalogFiles it returns, so no
// program can read the catalog before that has happened.
#pragma once

#include <string>
#include <vector>

namespace melvo {

class Drive;
struct Settings;

class CatalogFiles {
 public:
  Drive& drive() const { return *drive_; }
  const std::string& path() const { return path_; }  // the files path
  // A change cut short was undone on the way in: tell the user.
  bool changeUndone() const { return changeUndone_; }
  // Files (upper case, as DFE names them, or "DFE") that were there only
  // as NAME.TMP and were put in place on the way in: tell the user.
  const std::vector<std::string>& restoredFiles() const { return restored_; }

 private:
  friend CatalogFiles openCatalog(Drive& drive, const std::string& filesPath);
  CatalogFiles(Drive& drive, std::string path, bool undone, std::vector<std::string> restored)
      : drive_(&drive), path_(std::move(path)), changeUndone_(undone), restored_(std::move(restored)) {}
  Drive* drive_;
  std::string path_;
  bool changeUndone_;
  std::vector<std::string> restored_;
};

// Every program and tool calls one of these before it reads the catalog.
CatalogFiles openCatalog(Drive& drive, const std::string& filesPath);
// The same, and the hand-off file's copy in the program path is cleared too.
CatalogFiles openCatalog(Drive& drive, const Settings& settings);

// Whether DFE can be opened there (the settings program's test of a
// files path): a FIFO, a directory or a device by that name is no DFE.
bool holdsDfe(const CatalogFiles& catalog);

// The one line that says a change was undone.
inline constexpr const char* kChangeUndoneMessage =
    "A change that was cut short has been undone: the catalog is as it was before.";
// The one line that says a file found only as its new copy was put in place.
std::string fileRestoredMessage(const std::string& name);

}  // namespace melvo
