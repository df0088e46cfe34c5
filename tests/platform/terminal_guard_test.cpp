#include "platform/terminal_guard.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstdio>
#include <set>
#include <vector>

#include "terminal_test_pty.h"

namespace melvo {
namespace {

TEST(TerminalGuard, EnterAndLeaveSequences) {
  EXPECT_EQ(enterSequence(true), "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1002h\x1b[?1006h");
  // Leaving undoes the steps of entering in reverse, with the alternate screen last. It also
  // resets mouse modes 1003 and 1000, which entering does not set.
  EXPECT_EQ(leaveSequence(true),
            "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l");
  EXPECT_EQ(enterSequence(false), "\x1b[?1049h\x1b[?25l\x1b[?7l");
  EXPECT_EQ(leaveSequence(false), "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l");
}

TEST(TerminalGuard, RawModeSettings) {
  termios cooked{};
  cooked.c_iflag = ICRNL | IXON | BRKINT | IUTF8;
  cooked.c_oflag = OPOST | ONLCR;
  cooked.c_lflag = ICANON | ECHO | ISIG | IEXTEN | ECHOE;
  cooked.c_cflag = CS7 | PARENB | CREAD;
  // Flags that do not stand in the way of raw input survive, such as IUTF8; ONLCR stays set but
  // has no effect once OPOST is cleared. The character size is a field of several bits, so CS7
  // must be masked out before CS8 goes in.
  termios raw = rawMode(cooked);
  EXPECT_EQ(raw.c_iflag, static_cast<tcflag_t>(IUTF8));
  EXPECT_EQ(raw.c_oflag, static_cast<tcflag_t>(ONLCR));
  EXPECT_EQ(raw.c_lflag, static_cast<tcflag_t>(ECHOE));
  EXPECT_EQ(raw.c_cflag, static_cast<tcflag_t>(CS8 | CREAD));
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
}

TEST(TerminalGuard, LeavingRestoresModesAndDrainsInput) {
  // Output processing stays on here, so the later comparison of c_oflag shows that OPOST, which
  // raw mode clears, was put back.
  TestPty pty(false);
  termios before = pty.modes();
  {
    TerminalGuard guard(pty.slave, pty.slave, true);
    guard.enter();
    EXPECT_TRUE(guard.wanted());
    EXPECT_TRUE(guard.active());
    EXPECT_EQ(pty.output(), enterSequence(true));
    EXPECT_EQ(pty.modes().c_lflag & (ICANON | ECHO | ISIG), 0u);
    pty.type("\x1b[<0;3;3M");  // a late mouse report
    // Gives the report time to reach the input queue, so that there is something to drain when the
    // guard leaves.
    usleep(20000);
    guard.leave();
    EXPECT_EQ(pty.output(), leaveSequence(true));
    EXPECT_FALSE(guard.active());
  }
  termios after = pty.modes();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  pollfd input{pty.slave, POLLIN, 0};
  EXPECT_EQ(poll(&input, 1, 0), 0) << "the report was drained";
}

// Starts a child in its own process group that enters a guard on the
// terminal, runs `body` and exits with what it returns; waits for it to
// end (or, with WUNTRACED, to stop).
struct Child {
  pid_t pid;
  int status;
};
template <typename Body>
Child inChild(TestPty& pty, Body body, int waitFlags = 0) {
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t pid = fork();
  if (pid == 0) {
    // The parent stays in another group of the same session, so this group is not orphaned and the
    // default action of SIGTSTP can stop it.
    setpgid(0, 0);
    TerminalGuard guard(pty.slave, pty.slave, true);
    guard.enter();
    int code = body(guard);
    guard.leave();
    // Ends the child without running the exit handlers and buffer flushes it inherited from the
    // test program.
    _exit(code);
  }
  int status = 0;
  // With WUNTRACED a stopped child is still alive on return, so the caller has to continue it and
  // wait for it again.
  waitpid(pid, &status, waitFlags);
  return Child{pid, status};
}

// Every signal whose default action ends the process: all but those that
// stop, continue or are ignored by default, and SIGXFSZ (below). One
// another handler holds (a sanitizer's) is left to it, by the guard too.
std::vector<int> endingSignals() {
  const std::set<int> notEnding = {SIGKILL, SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT,
                                   SIGCHLD, SIGURG,  SIGWINCH, SIGXFSZ};
  std::vector<int> signals;
  for (int sig = 1; sig <= SIGRTMAX; ++sig) {
    struct sigaction found {};
    sigaction(sig, nullptr, &found);
    if (!notEnding.count(sig) && (sig < 32 || sig >= SIGRTMIN) && found.sa_handler == SIG_DFL)
      signals.push_back(sig);
  }
  return signals;
}

TEST(TerminalGuard, EndingSignalRestoresThenDiesOfIt) {
  for (int sig : endingSignals()) {
    TestPty pty(false);
    termios before = pty.modes();
    int status = inChild(pty, [sig](TerminalGuard&) { return raise(sig); }).status;
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(pty.output(), enterSequence(true) + leaveSequence(true)) << sig;
    EXPECT_EQ(pty.modes().c_lflag, before.c_lflag) << sig;
  }
}

volatile int bottom = -1;  // never reached: the stack ends first
int deeper(int depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (depth == bottom) return 0;
  return deeper(depth + 1) + frame[0];
}

// A stack grown past its limit leaves no room for a handler but its own.
TEST(TerminalGuard, AStackOverflowRestoresTheTerminal) {
  TestPty pty(false);
  termios before = pty.modes();
  int status = inChild(pty, [](TerminalGuard&) {
                 rlimit stack{256 * 1024, RLIM_INFINITY};
                 setrlimit(RLIMIT_STACK, &stack);
                 return deeper(0);
               }).status;
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  EXPECT_EQ(pty.output(), enterSequence(true) + leaveSequence(true));
  EXPECT_EQ(pty.modes().c_lflag, before.c_lflag);
}

// A write past the file-size limit fails with EFBIG, the program goes on;
// a program it starts gets SIGXFSZ as the program found it.
TEST(TerminalGuard, AFileSizeLimitFailsTheWriteAndKillsNothing) {
  TestPty pty(false);
  char path[] = "/tmp/melvo-fsize-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  int status = inChild(pty, [fd](TerminalGuard&) {
                 rlimit none{0, RLIM_INFINITY};
                 if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 2;
                 if (write(fd, "x", 1) != -1 || errno != EFBIG) return 3;
                 pid_t child = fork();
                 if (child == 0) {
                   restoreIgnoredSignals();
                   struct sigaction found {};
                   sigaction(SIGXFSZ, nullptr, &found);
                   _exit(found.sa_handler == SIG_DFL ? 0 : 1);
                 }
                 int childStatus = 0;
                 waitpid(child, &childStatus, 0);
                 return WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0 ? 0 : 4;
               }).status;
  close(fd);
  unlink(path);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no limit, 3: the write did not fail with EFBIG, 4: ignored in the child";
}

TEST(TerminalGuard, SuspendRestoresAndResumeEntersAgain) {
  TestPty pty(false);
  termios before = pty.modes();
  Child child = inChild(
      pty,
      [](TerminalGuard& guard) {
        // The child stops inside this call and goes on from here once the parent has sent SIGCONT.
        raise(SIGTSTP);
        // Resumed: asked to repaint, and the terminal is ours again.
        pollfd wake{guard.wakeFd(), POLLIN, 0};
        bool woken = poll(&wake, 1, 1000) == 1;
        return woken && guard.active() ? 0 : 1;
      },
      WUNTRACED);
  int status = child.status;
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(pty.output(), enterSequence(true) + leaveSequence(true));
  EXPECT_EQ(pty.modes().c_lflag, before.c_lflag);
  kill(child.pid, SIGCONT);
  waitpid(child.pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The earlier read emptied the terminal, so these bytes are the second entry after SIGCONT and
  // the final leave.
  EXPECT_EQ(pty.output(), enterSequence(true) + leaveSequence(true));
}

}  // namespace
}  // namespace melvo
