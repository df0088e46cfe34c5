// Runs a program as a child with its output thrown away, for the tests
// that start real programs (under strace, say).
#pragma once

#include <string>
#include <vector>

namespace melvo::testing {

// The wait status of `args` (found on PATH) run with `env` and the PATH of
// the test; -1 when it could not be started. A leak check cannot run under
// ptrace, so a sanitizer build's child is told not to make one.
int runQuietProgram(const std::vector<std::string>& args, std::vector<std::string> env);

}  // namespace melvo::testing
