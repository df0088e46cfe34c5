/*
 * Turns a DOS path into a host path by building a list of components and walking it down from a
 * host root. The drive letter picks the root, a relative path starts from the working directory,
 * and the path's own parts are then applied to the same list. Names are looked up on disk last,
 * once "." and ".." are gone. An empty result means that the path has no place here.
 */
#include "platform/dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

namespace melvo {
namespace {

// Empty parts are dropped: "\A\\B/" gives A and B.
std::vector<std::string> splitComponents(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// A ".." that meets an empty list does nothing, which keeps the result at or below the root.
void applyComponents(std::vector<std::string>& path, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (!path.empty()) path.pop_back();
      continue;
    }
    path.push_back(part);
  }
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The name as it exists in `directory`, matched case-blind; a name that does
// not exist yet is made upper case, as DOS shows names.
std::string matchName(const std::string& directory, const std::string& name) {
  // The exact spelling wins over other case variants, and lstat counts a link whose target is
  // gone. Failing that, the first match in directory order is taken.
  struct stat info {};
  std::string exact = directory + "/" + name;
  if (lstat(exact.c_str(), &info) == 0) return name;
  DIR* dir = opendir(directory.c_str());
  if (dir != nullptr) {
    std::string found;
    while (dirent* entry = readdir(dir)) {
      if (strcasecmp(entry->d_name, name.c_str()) == 0) {
        found = entry->d_name;
        break;
      }
    }
    closedir(dir);
    if (!found.empty()) return found;
  }
  return upperCase(name);
}

}  // namespace

// "C:X", "C:" and "" are relative, "C:\X" is not.
bool dosPathIsRelative(const std::string& dosPath) {
  size_t at = dosPath.size() >= 2 && dosPath[1] == ':' ? 2 : 0;
  return at == dosPath.size() || (dosPath[at] != '\\' && dosPath[at] != '/');
}

std::string resolveDosPath(const std::string& driveRoot, const std::string& workingDirectory,
                           const std::string& dosPath) {
  std::string rest = dosPath;
  std::string root = driveRoot;
  if (rest.size() >= 2 && rest[1] == ':') {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    if (letter < 'A' || letter > 'Z') return "";
    if (letter != 'C') {
      std::string variable = "MELVO_DRIVE_";
      variable.push_back(letter);
      const char* other = std::getenv(variable.c_str());
      if (other == nullptr || *other == '\0') return "";
      root = other;
    }
    rest = rest.substr(2);
  }
  if (root.empty()) return "";
  std::vector<std::string> path;
  bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  // The working directory is relative to `driveRoot`, so it does not count under another root.
  // With "SUB/X" and "..\a" the list goes SUB, X, then SUB, then SUB, a.
  if (!absolute && root == driveRoot) applyComponents(path, splitComponents(workingDirectory));
  applyComponents(path, splitComponents(rest));

  std::string host = root;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  // Each name is looked up in the directory matched so far, so the order must run from the root
  // down.
  for (const std::string& component : path) host += "/" + matchName(host, component);
  return host;
}

std::string workingDirectoryOnDrive(const std::string& driveRoot) {
  char cwd[PATH_MAX];
  char root[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) == nullptr) return "";
  // getcwd gives a path free of links, so the root must be resolved too before the two can be
  // compared.
  if (realpath(driveRoot.c_str(), root) == nullptr) return "";
  std::string here = cwd;
  std::string base = root;
  if (here == base) return "";
  if (here.size() > base.size() && here.compare(0, base.size(), base) == 0 &&
      here[base.size()] == '/')
    return here.substr(base.size() + 1);
  return "";
}

std::string defaultDriveRoot() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && *data != '\0') return std::string(data) + "/melvo";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/melvo";
}

}  // namespace melvo
