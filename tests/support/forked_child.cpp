/*
 * Runs work in a forked child and collects its pipe output and exit status.
 */
#include "support/forked_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace melvo::testing {

ChildEnd runInChild(const std::function<int(int writeEnd)>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return ChildEnd{-1, "pipe failed"};
  // Nothing buffered before the fork is written twice.
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    _exit(work(pipeEnds[1]));
  }
  // While the parent holds a write end, read never sees the end of the pipe.
  close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  // Waiting before reading could hang: a child blocks once the pipe is full.
  waitpid(child, &status, 0);
  return ChildEnd{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

}  // namespace melvo::testing
