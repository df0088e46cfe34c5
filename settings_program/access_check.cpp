#include "settings_program/access_check.h"

#include <optional>

namespace melvo {

std::string accessArgument(Platform& platform, const std::vector<std::string>& args) {
  std::optional<std::string> handed = platform.takeHandedSecret();
  if (handed) return *handed;
  std::string commandLine;
  // Arguments {"ab", "c"} join as " ab c", which accessGranted turns into "AB C".
  for (const std::string& arg : args) commandLine += " " + arg;
  return commandLine;
}

bool accessGranted(const std::string& argument, const std::string& password) {
  size_t start = argument.find_first_not_of(' ');
  std::string given = start == std::string::npos ? "" : argument.substr(start);
  // The upper-cased form is the old rule; the argument as given lets in a
  // password that holds lower-case letters, which Shift with CAPS LOCK types.
  std::string upper = given;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper == password || given == password;
}

}  // namespace melvo
