#include "common/open_catalog.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "common/artist_list_file.h"
#include "common/catalog_change.h"
#include "common/field_reader.h"
#include "common/letter_files.h"
#include "common/settings.h"
#include "platform/platform.h"

namespace melvo {
namespace {

// The files a change of the suite may write in the files path: DFE, the
// journal, every letter (A to Z) and whatever else DFE names.
std::set<std::string> catalogFileNames(Platform& platform, const std::string& filesPath) {
  std::set<std::string> names = {"DFE", kChangeJournal};
  for (char c = 'A'; c <= 'Z'; ++c) names.insert(std::string(1, c));
  if (std::optional<std::string> dfe = platform.readFile(filePath(filesPath, "dfe"))) {
    FieldReader reader(std::move(*dfe));
    for (int i = 0; i < 64 && !reader.atEnd(); ++i) {
      std::optional<std::string> name = reader.readField();
      if (!name) break;
      if (isPlainFileName(*name)) names.insert(*name);
    }
  }
  return names;
}

}  // namespace

CatalogFiles openCatalog(Platform& platform, const std::string& filesPath) {
  // The lock puts back what a change cut short had written; with it held,
  // no writer is between writing a copy and renaming it, so every copy
  // left is a leftover. Once no journal is left, no old copy is needed.
  CatalogLock lock(platform, filesPath, platform.lockWaitSeconds);
  bool undone = lock.undidChange();
  if (lock.held()) {
    // Only copies that are there are removed: matching a missing name
    // case-blind would read the directory once per name.
    std::vector<std::string> present = platform.upperNamesIn(filesPath);
    auto there = [&present](const std::string& name) {
      std::string upper = name;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return std::find(present.begin(), present.end(), upper) != present.end();
    };
    for (const std::string& name : catalogFileNames(platform, filesPath)) {
      std::string path = filePath(filesPath, name);
      for (const char* copy : {".tmp", ".old"})
        if (there(name + copy)) platform.removeFile(path + copy);
    }
    platform.removeFile("\\CUSTOM.TMP");
  }
  return CatalogFiles(platform, filesPath, undone);
}

CatalogFiles openCatalog(Platform& platform, const Settings& settings) {
  CatalogFiles files = openCatalog(platform, settings.filesPath);
  platform.removeFile(filePath(settings.programPath, kArtistListFile) + ".tmp");
  return files;
}

bool holdsDfe(const CatalogFiles& catalog) {
  return catalog.platform().canReadFile(filePath(catalog.path(), "dfe"));
}

}  // namespace melvo
