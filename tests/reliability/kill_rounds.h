// Killing a writer at random moments: a child process changes the catalog
// in a loop and tells the parent through a pipe when each change begins
// and ends; the parent kills it with SIGKILL after a random delay and
// learns which change was cut.
#pragma once

#include <functional>
#include <random>

namespace melvo::testing {

struct KillReport {
  int begun = -1;       // index of the last change begun (-1: none)
  bool ended = false;   // whether that change also ended
  bool failed = false;  // whether the child reported a change as failed
  bool killed = false;  // whether SIGKILL ended the child (not an exit)
};

// The child's side: call before and after each change.
class ChangeReporter {
 public:
  explicit ChangeReporter(int fd) : fd_(fd) {}
  void begin(int index) const { send('B', index); }
  void end(int index) const { send('E', index); }
  void fail(int index) const { send('F', index); }

 private:
  void send(char kind, int index) const;
  int fd_;
};

// Forks; the child runs `work` (which never returns normally) and is
// killed after `delayMicroseconds`.
KillReport killAfter(const std::function<void(const ChangeReporter&)>& work, int delayMicroseconds);

}  // namespace melvo::testing
