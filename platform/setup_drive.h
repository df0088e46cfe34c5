// Where the script that makes a drive is, for the message a program gives
// when the drive has no \CUSTOM.MLV.
#pragma once

#include <string>

namespace melvo {

// PREFIX/share/melvo/setup-drive beside an installed PREFIX/bin/PROGRAM,
// else tools/setup-drive of the source tree whose build's bin (or tests)
// holds the program; "setup-drive" when neither is there. Paths come back
// without links or "..".
std::string setupDriveBeside(const std::string& programFile);

// The same for the program now running.
std::string setupDriveOfThisProgram();

}  // namespace melvo
