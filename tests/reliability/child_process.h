// A child process for the tests that need one (a program to kill, a mount
// namespace of its own): it runs a body with the write end of a pipe to
// the parent, then ends without returning into the test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace melvo::testing {

struct Child {
  pid_t pid;
  int fromChild;  // read end of the pipe
};

Child startChild(const std::function<void(int toParent)>& body);
// Waits for the child to end and gives its wait status.
int waitForChild(pid_t pid);

}  // namespace melvo::testing
