// File modes bind every user but root: a test of a mode that runs as root
// does its work in a child process as the user nobody, the drive given to
// that user.
#pragma once

#include <functional>

#include "support/test_drive.h"

namespace melvo::testing {

// The exit status of a child that could not become nobody.
inline constexpr int kNoOtherUser = 10;

// `work`'s result (0 to 255), run as nobody in a child process when the
// test runs as root, else here.
int asUserTheModeBinds(const TestDrive& drive, const std::function<int()>& work);

}  // namespace melvo::testing
