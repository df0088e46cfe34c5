// A file a user names on a command line to be written: it is written whole
// beside it first, then put in its place, so a crash leaves the old file
// or the whole new one.
#pragma once

#include <string>

namespace melvo {

// Flushes `partial`, renames it over `output` and flushes the directory;
// false when any step failed (`partial` is then still there).
bool placeNamedOutput(const std::string& partial, const std::string& output);

}  // namespace melvo
