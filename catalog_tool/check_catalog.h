// check: the whole catalog read as the programs read it, with every place
// they would misread, miss or trip over reported by file and line; and
// --repair: the safe mends, as one journaled change.
#pragma once

#include <string>
#include <vector>

namespace melvo {

class CatalogFiles;
class Drive;

struct Finding {
  std::string file;  // host path
  int line = 0;
  std::string text;
  bool mended = false;
  bool putRight = false;  // on the way in, before anything was read
};

// Leftovers of interrupted writes, looked for before openCatalog clears
// them on the way in.
struct Leftovers {
  bool journal = false;
  std::vector<std::string> files;  // NAME.TMP and NAME.OLD in the files path
};
Leftovers findLeftovers(Drive& drive, const std::string& filesPath);

struct CheckResult {
  std::vector<Finding> findings;
  std::string error;  // nothing was changed because of it
};

// A repair also removes the list handed from program to program in
// `programPath`.
CheckResult checkCatalog(const CatalogFiles& files, const std::string& programPath, const Leftovers& leftovers,
                         bool repair);

}  // namespace melvo
