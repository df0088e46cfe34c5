/*
 * Forks a child that runs the body with the pipe's write end, while the parent keeps the read end.
 */
#include "reliability/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace melvo::testing {

Child startChild(const std::function<void(int toParent)>& body) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    try {
      body(fds[1]);
    } catch (...) {
    }
    // Ends without running the test program's exit handlers or flushing stdio buffers copied from
    // the parent.
    _exit(0);
  }
  ::close(fds[1]);
  return Child{pid, fds[0]};
}

int waitForChild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace melvo::testing
