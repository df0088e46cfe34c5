#include "catalog/open_catalog.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "catalog/artist_list_file.h"
#include "catalog/catalog_change.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "catalog/settings.h"
#include "platform/drive.h"

namespace melvo {
namespace {

// The files a change of the suite may write in the files path: DFE, the
// journal, every letter (A to Z) and whatever else DFE names.
std::set<std::string> catalogFileNames(Drive& drive, const std::string& filesPath) {
  std::set<std::string> names = {"DFE", kChangeJournal};
  for (char c = 'A'; c <= 'Z'; ++c) names.insert(std::string(1, c));
  if (std::optional<std::string> dfe = drive.readFile(filePath(filesPath, "dfe"))) {
    FieldReader reader(std::move(*dfe));
    for (int i = 0; i < 64 && !reader.atEnd(); ++i) {
      std::optional<std::string> name = reader.readField();
      if (!name) break;
      if (isPlainFileName(*name)) names.insert(*name);
    }
  }
  return names;
}

// The settings copy is a leftover only while no save of the settings holds
// their lock (the drive's root); a saving program's copy is left alone.
// Taken before the catalog's lock, which counts a nested lock as held.
void removeSettingsCopy(Drive& drive) {
  if (!drive.lockDirectory("\\", 0)) return;
  drive.removeFile(kSettingsCopy);
  drive.unlockDirectory();
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

CatalogFiles openCatalog(Drive& drive, const std::string& filesPath) {
  removeSettingsCopy(drive);
  // The lock puts back what a change cut short had written; with it held,
  // no writer is between writing a copy and renaming it, so every copy
  // left is a leftover. Once no journal is left, no old copy is needed.
  CatalogLock lock(drive, filesPath, drive.lockWaitSeconds);
  bool undone = lock.undidChange();
  std::vector<std::string> restored;
  if (lock.held()) {
    // Only copies that are there are removed: matching a missing name
    // case-blind would read the directory once per name.
    std::vector<std::string> present = drive.upperNamesIn(filesPath);
    auto there = [&present](const std::string& name) {
      return std::find(present.begin(), present.end(), upperCase(name)) != present.end();
    };
    std::vector<std::string> journaled;
    for (const std::string& name : lock.undoneFiles()) journaled.push_back(upperCase(name));
    // A copy whose file is missing is the whole new file of a rewrite that
    // removed the old one before its rename: it is put in place, unless
    // the change just undone wrote it (a new file never finished). DFE
    // first, so that the names it lists are read.
    auto restoreOnlyCopy = [&](const std::string& name) {
      std::string upper = upperCase(name);
      if (upper == kChangeJournal || !there(name + ".tmp") || there(name) ||
          std::find(journaled.begin(), journaled.end(), upper) != journaled.end())
        return;
      std::string path = filePath(filesPath, name);
      if (drive.replaceFile(path + ".tmp", path)) {
        restored.push_back(upper);
        present.push_back(upper);
      }
    };
    restoreOnlyCopy("DFE");
    for (const std::string& name : catalogFileNames(drive, filesPath)) {
      restoreOnlyCopy(name);
      std::string path = filePath(filesPath, name);
      for (const char* copy : {".tmp", ".old"})
        if (there(name + copy)) drive.removeFile(path + copy);
    }
  }
  return CatalogFiles(drive, filesPath, undone, std::move(restored));
}

CatalogFiles openCatalog(Drive& drive, const Settings& settings) {
  CatalogFiles files = openCatalog(drive, settings.filesPath);
  drive.removeFile(filePath(settings.programPath, kArtistListFile) + ".tmp");
  return files;
}

std::string fileRestoredMessage(const std::string& name) {
  return std::string("A change that was cut short has been completed: ") + (name == "DFE" ? "" : "letter file ") +
         name + " is in place.";
}

bool holdsDfe(const CatalogFiles& catalog) {
  return catalog.drive().canReadFile(filePath(catalog.path(), "dfe"));
}

}  // namespace melvo
