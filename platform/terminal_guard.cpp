#include "platform/terminal_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace melvo {
namespace {

constexpr std::size_t kSequenceRoom = 128;

// Everything the handlers touch, set up before they can run.
struct SignalSafeState {
  int inFd = -1;
  int outFd = -1;
  int wakeFd = -1;
  bool haveTermios = false;
  termios found{};
  termios raw{};
  char enter[kSequenceRoom] = {};
  std::size_t enterLength = 0;
  char leave[kSequenceRoom] = {};
  std::size_t leaveLength = 0;
};
SignalSafeState safe;
volatile sig_atomic_t wantedFlag = 0;  // the program holds the full screen
volatile sig_atomic_t activeFlag = 0;  // the terminal is in that state now
bool guardExists = false;

// Signals whose default action ends the program: restore, then die of
// the signal. The real-time signals end it too (endingSignals adds them).
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGSEGV, SIGBUS,
                                  SIGFPE,  SIGILL,  SIGABRT, SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM,
                                  SIGPROF, SIGXCPU, SIGSYS,  SIGTRAP,   SIGIO,
#ifdef SIGPWR
                                  SIGPWR,
#endif
#ifdef SIGSTKFLT
                                  SIGSTKFLT,
#endif
};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH, SIGXFSZ};
struct sigaction previous[NSIG];
bool foundSaved = false;  // `previous` holds what the program found

// Every ending signal, the real-time ones included (their numbers are
// known only at run time). Plain storage: an exit handler still restores
// the terminal after static objects are gone.
struct SignalList {
  int signals[NSIG];
  int count = 0;
  const int* begin() const { return signals; }
  const int* end() const { return signals + count; }
};
const SignalList& endingSignals() {
  static SignalList list;
  if (list.count == 0) {
    for (int sig : kEndingSignals) list.signals[list.count++] = sig;
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) list.signals[list.count++] = sig;
  }
  return list;
}

void writeAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a hung-up terminal takes nothing more
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void copySequence(const std::string& text, char* room, std::size_t& length) {
  assert(text.size() <= kSequenceRoom);
  std::memcpy(room, text.data(), text.size());
  length = text.size();
}

// Async-signal-safe.
void restoreNow() {
  if (!activeFlag) return;
  activeFlag = 0;
  writeAll(safe.outFd, safe.leave, safe.leaveLength);
  if (safe.haveTermios) tcsetattr(safe.inFd, TCSAFLUSH, &safe.found);
}

// Async-signal-safe. A process in the background leaves the terminal to
// the shell; reading stops it until it is brought back.
void enterNow() {
  pid_t foreground = tcgetpgrp(safe.inFd);
  if (foreground > 0 && foreground != getpgrp()) return;
  if (safe.haveTermios) tcsetattr(safe.inFd, TCSAFLUSH, &safe.raw);
  writeAll(safe.outFd, safe.enter, safe.enterLength);
  activeFlag = 1;
}

void wake() {
  char byte = 'w';
  if (safe.wakeFd >= 0) (void)!::write(safe.wakeFd, &byte, 1);
}

void raiseDefault(int sig) {
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

void onEndingSignal(int sig) {
  restoreNow();
  raiseDefault(sig);
}

void onSuspend(int sig) {
  int savedErrno = errno;
  restoreNow();
  raiseDefault(sig);
  // Here again after SIGCONT, or at once when the kernel dropped the stop
  // (an orphaned process group cannot be stopped): then nobody else takes
  // the terminal back for the program that goes on running.
  if (wantedFlag && !activeFlag) {
    enterNow();
    wake();
  }
  struct sigaction action {};
  action.sa_handler = onSuspend;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
  errno = savedErrno;
}

void onContinue(int) {
  int savedErrno = errno;
  if (wantedFlag) {
    activeFlag = 0;  // the shell may have changed anything meanwhile
    enterNow();
    wake();
  }
  errno = savedErrno;
}

void onResize(int) {
  int savedErrno = errno;
  wake();
  errno = savedErrno;
}

// Blocks the handled signals while the flags and modes change.
class HandlersBlocked {
 public:
  HandlersBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : endingSignals()) sigaddset(&set, sig);
    for (int sig : kOtherSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~HandlersBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

}  // namespace

std::string enterSequence(bool mouse) {
  std::string out = "\x1b[?1049h\x1b[?25l\x1b[?7l";
  if (mouse) out += "\x1b[?1002h\x1b[?1006h";
  return out;
}

std::string leaveSequence(bool mouse) {
  std::string out;
  if (mouse) out += "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
  out += "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
  return out;
}

termios rawMode(termios t) {
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

TerminalGuard::TerminalGuard(int inFd, int outFd, bool mouse) {
  assert(!guardExists);
  guardExists = true;
  safe = SignalSafeState{};
  safe.inFd = inFd;
  safe.outFd = outFd;
  copySequence(enterSequence(mouse), safe.enter, safe.enterLength);
  copySequence(leaveSequence(mouse), safe.leave, safe.leaveLength);
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) == 0) safe.wakeFd = wake_[1];
  wantedFlag = 0;
  activeFlag = 0;
}

TerminalGuard::~TerminalGuard() {
  leave();
  removeHandlers();
  safe.wakeFd = -1;
  for (int fd : wake_) {
    if (fd >= 0) close(fd);
  }
  guardExists = false;
}

bool TerminalGuard::wanted() const { return wantedFlag != 0; }
bool TerminalGuard::active() const { return activeFlag != 0; }

void TerminalGuard::enter() {
  if (wantedFlag) return;
  // The state found first is the one every exit goes back to, even when a
  // program run meanwhile left the terminal in a mess.
  if (!safe.haveTermios && tcgetattr(safe.inFd, &safe.found) == 0) {
    safe.raw = rawMode(safe.found);
    safe.haveTermios = true;
  }
  installHandlers();
  HandlersBlocked blocked;
  wantedFlag = 1;
  enterNow();
}

void TerminalGuard::leave() {
  if (!wantedFlag) return;
  HandlersBlocked blocked;
  wantedFlag = 0;
  if (!activeFlag) return;
  activeFlag = 0;
  writeAll(safe.outFd, safe.leave, safe.leaveLength);
  if (!safe.haveTermios) return;
  // Mouse reports already on their way arrive after the mouse was turned
  // off; read them here so none spills into the shell.
  tcdrain(safe.outFd);
  char buffer[256];
  pollfd input{safe.inFd, POLLIN, 0};
  for (int rounds = 0; rounds < 10 && poll(&input, 1, 20) > 0; ++rounds) {
    if (::read(safe.inFd, buffer, sizeof buffer) <= 0) break;
  }
  tcsetattr(safe.inFd, TCSAFLUSH, &safe.found);
}

void TerminalGuard::takeWakes() {
  char buffer[64];
  while (wake_[0] >= 0 && ::read(wake_[0], buffer, sizeof buffer) > 0) {
  }
}

void TerminalGuard::installHandlers() {
  if (handlersInstalled_) return;
  handlersInstalled_ = true;
  foundSaved = true;
  // A stack of their own: a SIGSEGV from a stack grown past its limit
  // (ulimit -s, ulimit -v) has none left to restore the terminal on.
  static char handlerStack[64 * 1024];
  stack_t current {};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t own {};
    own.ss_sp = handlerStack;
    own.ss_size = sizeof handlerStack;
    sigaltstack(&own, nullptr);
  }
  auto install = [](int sig, void (*handler)(int), bool onlyOverDefault) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(sig, nullptr, &previous[sig]);
    // A signal the parent chose to ignore (nohup, a shell without job
    // control) stays ignored.
    if (onlyOverDefault && previous[sig].sa_handler != SIG_DFL) return;
    sigaction(sig, &action, nullptr);
  };
  for (int sig : endingSignals()) install(sig, onEndingSignal, true);
  install(SIGTSTP, onSuspend, true);
  install(SIGCONT, onContinue, false);
  install(SIGWINCH, onResize, false);
  // A write past the file-size limit (ulimit -f) fails with EFBIG like any
  // failed write, the work kept, rather than killing the program.
  install(SIGXFSZ, SIG_IGN, true);
}

void restoreIgnoredSignals() {
  // Only an ignored signal outlives an exec; the handlers go by themselves.
  if (foundSaved) sigaction(SIGXFSZ, &previous[SIGXFSZ], nullptr);
}

void TerminalGuard::removeHandlers() {
  if (!handlersInstalled_) return;
  handlersInstalled_ = false;
  for (int sig : endingSignals()) sigaction(sig, &previous[sig], nullptr);
  for (int sig : kOtherSignals) sigaction(sig, &previous[sig], nullptr);
}

}  // namespace melvo
