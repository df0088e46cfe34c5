/*
 * Chains write and rename so that the rename runs only after a successful write, and clears away
 * the copy when either fails.
 */
#include "catalog/file_replace.h"

#include "platform/drive.h"

namespace melvo {

bool writeThroughCopy(Drive& drive, const std::string& path, const std::string& copyPath,
                      const std::string& bytes, bool ownerOnly) {
  if (drive.writeFile(copyPath, bytes, WriteMode::Truncate, ownerOnly) &&
      drive.replaceFile(copyPath, path))
    return true;
  drive.removeFile(copyPath);
  return false;
}

}  // namespace melvo
