// Another program of the suite on the same drive: a child process that
// runs a body, which can tell the parent when it is ready and wait for the
// parent's word.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace melvo::testing {

class OtherProgram {
 public:
  explicit OtherProgram(const std::function<void(OtherProgram&)>& body) {
    if (pipe(toParent_) != 0 || pipe(toChild_) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      body(*this);
      _exit(0);
    }
  }
  ~OtherProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      finish();
    }
  }
  // Child side.
  void ready() { (void)!::write(toParent_[1], "r", 1); }
  void awaitWord() {
    char c;
    (void)!::read(toChild_[0], &c, 1);
  }
  // Parent side.
  void awaitReady() {
    char c;
    (void)!::read(toParent_[0], &c, 1);
  }
  void word() { (void)!::write(toChild_[1], "w", 1); }
  int finish() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  int toParent_[2];
  int toChild_[2];
  pid_t pid_ = -1;
};

}  // namespace melvo::testing
