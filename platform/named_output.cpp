/*
 * Syncs a written file, renames it over its destination and then syncs the directory, so the name
 * changes only after the contents are flushed.
 */
#include "platform/named_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace melvo {
namespace {

bool flush(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  // The descriptor is closed even when fsync fails, and a failure of either gives false.
  bool ok = fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool placeNamedOutput(const std::string& partial, const std::string& output) {
  if (!flush(partial, O_RDONLY) || std::rename(partial.c_str(), output.c_str()) != 0) return false;
  std::string directory = std::filesystem::path(output).parent_path().string();
  // The name is on disk once its directory is flushed.
  return flush(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY);
}

}  // namespace melvo
