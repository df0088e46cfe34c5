// --help, -h and --version, asked of any of the four programs from a
// shell: a short usage or the version, as console lines.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

enum class UsageAsked { None, Help, Version };

// What a command line of exactly one of those arguments asks for.
UsageAsked usageAsked(const std::vector<std::string>& args);

struct ProgramUsage {
  std::string name;     // "melvo"
  std::string version;  // "varex 2.1 (MELVO 2.2)"
  std::vector<std::string> about;  // what the program is
  // Its command lines besides --help and --version, each with its meaning.
  std::vector<std::pair<std::string, std::string>> commands;
};

// Prints the usage (Help) or the version line (Version).
void printUsage(Platform& platform, const ProgramUsage& usage, UsageAsked asked);

}  // namespace melvo
