#include "reliability/kill_rounds.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace melvo::testing {
namespace {

struct Message {
  char kind;
  int index;
};

}  // namespace

void ChangeReporter::send(char kind, int index) const {
  Message message{kind, index};
  // One write below PIPE_BUF reaches the pipe whole or not at all.
  while (::write(fd_, &message, sizeof message) < 0 && errno == EINTR) {
  }
}

KillReport killAfter(const std::function<void(const ChangeReporter&)>& work, int delayMicroseconds) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(fds[0]);
    try {
      work(ChangeReporter(fds[1]));
    } catch (...) {
    }
    _exit(0);
  }
  ::close(fds[1]);
  usleep(static_cast<useconds_t>(delayMicroseconds));
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  KillReport report;
  report.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  Message message{};
  while (::read(fds[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
    if (message.kind == 'B') {
      report.begun = message.index;
      report.ended = false;
    } else if (message.kind == 'E') {
      report.ended = true;
    } else {
      report.failed = true;
    }
  }
  ::close(fds[0]);
  return report;
}

}  // namespace melvo::testing
