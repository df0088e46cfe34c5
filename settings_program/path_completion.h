// Turning a typed directory into the full path the settings keep.
#pragma once

#include <string>

namespace melvo {

// Turns every "/" into "\", drops one closing "\", puts "\" after a bare drive colon (D:CAT), and
// puts the current drive ("\CAT") or its root ("CAT") in front of a path
// without one. `currentDirectory` is like C:\WORK.
std::string completePath(const std::string& entry, const std::string& currentDirectory);

}  // namespace melvo
