/*
 * Runs a writer in a child, kills it after a delay and replays the messages left in the pipe to
 * find where it stood. Messages have one fixed size, so reading stops at the first read that
 * brings less than a whole one.
 */
#include "reliability/kill_rounds.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "reliability/child_process.h"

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
  Child child = startChild([&](int toParent) { work(ChangeReporter(toParent)); });
  usleep(static_cast<useconds_t>(delayMicroseconds));
  kill(child.pid, SIGKILL);
  int status = waitForChild(child.pid);
  KillReport report;
  report.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  Message message{};
  while (::read(child.fromChild, &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
    // A begin clears the end of the change before: B4, E4, B5 gives begun 5 and ended false, so
    // change 5 was cut.
    if (message.kind == 'B') {
      report.begun = message.index;
      report.ended = false;
    } else if (message.kind == 'E') {
      report.ended = true;
    } else {
      report.failed = true;
    }
  }
  ::close(child.fromChild);
  return report;
}

}  // namespace melvo::testing
