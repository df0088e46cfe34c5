/*
 * Finds the setup-drive script by resolving the program's real path and trying two places relative
 * to its directory, the installed one first.
 */
#include "platform/setup_drive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace melvo {
namespace {

std::string realPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : "";
}

bool isScript(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string setupDriveBeside(const std::string& programFile) {
  std::string program = realPath(programFile);
  size_t slash = program.rfind('/');
  // A path that cannot be resolved comes back empty and so has no slash.
  if (slash == std::string::npos) return "setup-drive";
  const std::string directory = program.substr(0, slash);
  for (const char* beside : {"/../share/melvo/setup-drive", "/../../tools/setup-drive"}) {
    std::string candidate = directory + beside;
    // Resolved once more, since the candidate still holds "..".
    if (isScript(candidate)) return realPath(candidate);
  }
  return "setup-drive";
}

std::string setupDriveOfThisProgram() { return setupDriveBeside("/proc/self/exe"); }

}  // namespace melvo
