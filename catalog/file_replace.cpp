#include "catalog/file_replace.h"

#include "platform/platform.h"

namespace melvo {

bool writeThroughCopy(Platform& platform, const std::string& path, const std::string& copyPath,
                      const std::string& bytes, bool ownerOnly) {
  if (platform.writeFile(copyPath, bytes, WriteMode::Truncate, ownerOnly) &&
      platform.replaceFile(copyPath, path))
    return true;
  platform.removeFile(copyPath);
  return false;
}

}  // namespace melvo
