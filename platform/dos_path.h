// DOS paths on the drive: "\X" and "C:\X" lie under the drive root, both
// separators count, "." and ".." never rise above the root, and names are
// matched case-blind against what exists.
#pragma once

#include <string>

namespace melvo {

// `workingDirectory` is the current directory relative to the root, with
// "/" between components ("" for the root itself).
std::string resolveDosPath(const std::string& driveRoot, const std::string& workingDirectory,
                           const std::string& dosPath);

// Whether the working directory counts for the path: no root after the
// optional drive letter.
bool dosPathIsRelative(const std::string& dosPath);

// The working directory relative to the drive root, "" when it is the root
// or lies outside it.
std::string workingDirectoryOnDrive(const std::string& driveRoot);

// The default drive root when MELVO_DRIVE is unset.
std::string defaultDriveRoot();

}  // namespace melvo
