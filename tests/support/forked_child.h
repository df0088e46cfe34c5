// A piece of a test run in a process of its own (a resource limit, a
// second holder of a lock): what it wrote into its pipe, and how it ended.
#pragma once

#include <functional>
#include <string>

namespace melvo::testing {

struct ChildEnd {
  int status;  // its exit status, -1 when a signal ended it
  std::string text;
};

// Forks; the child runs `work` with the pipe's write end and exits with
// what it returns. The parent reads the pipe to its end and reaps the child.
ChildEnd runInChild(const std::function<int(int writeEnd)>& work);

}  // namespace melvo::testing
