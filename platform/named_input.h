// A file a user names on a command line to be read whole: a regular file,
// or a pipe (a named one, or the shell's <(...)) read as a stream to its
// end. A directory or a device is no input.
#pragma once

#include <optional>
#include <string>

namespace melvo {

struct NamedInput {
  std::optional<std::string> bytes;
  // Why there are none, when the file is there ("it is a directory"); ""
  // when it could not be opened or read.
  std::string whyNot;
};

NamedInput readNamedInput(const std::string& hostPath);

}  // namespace melvo
