#include "settings_program/path_completion.h"

namespace melvo {

std::string completePath(const std::string& entry, const std::string& currentDirectory) {
  // Both separators are taken; the suite's own, "\", is the one stored.
  std::string path = entry;
  for (char& c : path)
    if (c == '/') c = '\\';
  if (!path.empty() && path.back() == '\\') path.pop_back();
  if (path.size() >= 3 && path.compare(1, 2, ":\\") == 0) return path;
  if (path.size() >= 2 && path[1] == ':') return path.insert(2, "\\");
  if (!path.empty() && path[0] == '\\') return currentDirectory.substr(0, 2) + path;
  return currentDirectory.substr(0, 3) + path;
}

}  // namespace melvo
