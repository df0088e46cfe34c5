/*
 * Gets the password a caller offers, handed over or typed on the command line, and compares it
 * with the stored one.
 */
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
  for (char& c : given)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return given == password;
}

}  // namespace melvo
