// Who may run the settings program: the caller must hand over the stored
// password.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

// What the browser handed over by its private channel; started by hand,
// the command line after the program name.
std::string accessArgument(Platform& platform, const std::vector<std::string>& args);

// Blanks at the start of the argument go; then it must equal the stored
// password as it is or with a-z made A-Z.
bool accessGranted(const std::string& argument, const std::string& password);

}  // namespace melvo
