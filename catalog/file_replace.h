// Replacing a whole file so that it is at every moment either the old or
// the new one: the bytes go to a copy first, which is flushed and then
// renamed over the file.
#pragma once

#include <string>

namespace melvo {

class Drive;

// Writes `bytes` to `copyPath`, then renames it over `path`. On failure the
// copy is removed and `path` is as it was.
bool writeThroughCopy(Drive& drive, const std::string& path, const std::string& copyPath,
                      const std::string& bytes, bool ownerOnly = false);

}  // namespace melvo
