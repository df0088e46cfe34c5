#include "platform/terminal_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>

#include "platform/descriptor_limit.h"
#include "platform/terminal_console.h"

extern char** environ;

namespace melvo {
namespace {

constexpr int kMostWheelNotches = 5;      // a fast spin does not scroll on and on
constexpr double kToneGap = 0.5;            // tones closer than this are one alarm
constexpr double kClickSeconds = 0.01;      // a shorter, low tone is a key click
constexpr int kClickHertz = 200;

TerminalPlatform* running = nullptr;  // for exit() and std::terminate

std::string termFromEnvironment() {
  const char* term = std::getenv("TERM");
  return term ? term : "";
}

// /dev/tty, so the screen works with redirected standard streams; -1 for
// standard input and output.
int openTty() {
  // The first thing the real platform opens: the limit is checked first.
  requireDescriptors();
  const char* choice = std::getenv("MELVO_TTY");
  if (choice != nullptr && std::strcmp(choice, "stdio") == 0) return -1;
  return open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
}

bool isLinuxConsole(const std::string& term) { return term.rfind("linux", 0) == 0; }
bool isDumb(const std::string& term) { return term.empty() || term == "dumb"; }

void atExit() {
  if (running) running->finish();
}

// Why an exception ended the program, after the terminal is back: written
// in pieces, since memory may be what ran out.
void sayWhyTerminated() {
  auto say = [](const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); };
  try {
    if (std::exception_ptr pending = std::current_exception()) std::rethrow_exception(pending);
    return;
  } catch (const std::bad_alloc&) {
    say(program_invocation_short_name);
    say(": out of memory (ulimit -v)\n");
  } catch (const std::exception& error) {
    say(program_invocation_short_name);
    say(": ");
    say(error.what());
    say("\n");
  } catch (...) {
  }
}

[[noreturn]] void onTerminate() {
  if (running) running->finish();
  sayWhyTerminated();
  std::abort();
}

double secondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// While a child runs, Ctrl-C and Ctrl-\ are its business (as system() does).
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
  }

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldQuit_ {};
};

void writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The child side of a fork: signals as a fresh program expects them.
void unblockAllSignals() {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  restoreIgnoredSignals();
}

}  // namespace

TerminalPlatform::TerminalPlatform() : TerminalPlatform(openTty(), -1, true, termFromEnvironment()) {
  consoleFd_ = 1;
}

TerminalPlatform::TerminalPlatform(int inFd, int outFd, const std::string& term)
    : TerminalPlatform(inFd, outFd, false, term) {}

TerminalPlatform::TerminalPlatform(int inFd, int outFd, bool ownsTty, const std::string& term)
    : inFd_(inFd >= 0 ? inFd : 0),
      outFd_(outFd >= 0 ? outFd : (inFd >= 0 ? inFd : 1)),
      consoleFd_(outFd_),
      ownsTty_(ownsTty && inFd >= 0),
      term_(term),
      linuxConsole_(isLinuxConsole(term)),
      guard_(inFd_, outFd_, !linuxConsole_ && !isDumb(term)),
      renderer_(linuxConsole_),
      lastLook_(monotonicSeconds()) {
  running = this;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    std::atexit(atExit);
    std::set_terminate(onTerminate);
  }
}

TerminalPlatform::~TerminalPlatform() {
  finish();
  if (running == this) running = nullptr;
  if (ownsTty_) close(inFd_);
}

void TerminalPlatform::finish() {
  if (finished_) return;
  finished_ = true;
  leaveFullScreen(true);
}

void TerminalPlatform::send(const std::string& bytes) { writeAll(outFd_, bytes); }

// --- the terminal's state -------------------------------------------------

void TerminalPlatform::enterFullScreen() {
  if (guard_.wanted()) return;
  requireTerminal();
  finished_ = false;
  guard_.enter();
  everFullScreen_ = true;
  repaintDue_ = true;
  checkSize();
}

// With no terminal at all there is nothing to draw on and nobody to read
// keys from: one line on standard error, rather than escape codes into a
// file and an end by hangup.
void TerminalPlatform::requireTerminal() {
  if (isatty(inFd_) == 1 && isatty(outFd_) == 1) return;
  writeAll(2, std::string(program_invocation_short_name) +
                  ": needs a terminal (/dev/tty, or standard input and output on one)\n");
  _exit(1);
}

void TerminalPlatform::leaveFullScreen(bool printConsole) {
  guard_.leave();
  if (!printConsole) return;
  if (everFullScreen_) {
    send(consoleLines(screen_.console(), colourDisplay(), linuxConsole_));
    return;
  }
  // Lines alone (an information text, --help) are the program's output:
  // they go to standard output, in colour only when that is a terminal.
  bool terminal = isatty(consoleFd_) == 1;
  std::string lines = consoleLines(screen_.console(), terminal && colourDisplay(), linuxConsole_);
  if (!terminal) {
    std::string plain;
    for (char c : lines)
      if (c != '\r') plain += c;
    lines = plain;
  }
  writeAll(consoleFd_, lines);
}

void TerminalPlatform::takeOverAgain(bool wasFullScreen) {
  decoder_.reset();
  keys_.clear();
  mouse_.buttons = 0;
  clearMouseLatch();
  if (!wasFullScreen) return;
  enterFullScreen();
  present();
}

void TerminalPlatform::checkSize() {
  winsize size{};
  bool known = ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0;
  tooSmall_ = known && (size.ws_row < kRows || size.ws_col < kColumns);
  repaintDue_ = true;
  if (!tooSmall_ || !guard_.active()) return;
  std::string notice = "Please enlarge the terminal to 80x25 (it is " + std::to_string(size.ws_col) +
                       "x" + std::to_string(size.ws_row) + ").";
  if (notice.size() > size.ws_col) notice.resize(size.ws_col);
  send("\x1b[0m\x1b[2J\x1b[H" + notice);
}

void TerminalPlatform::present() {
  if (!guard_.wanted()) {
    // Until the screen is used as a screen, its lines are printed as
    // lines when the program ends, and the terminal stays untouched.
    if (showsOnlyConsoleLines(screen_)) return;
    enterFullScreen();
  }
  if (!guard_.active() || tooSmall_) return;
  if (!screen_.dirty && !repaintDue_) return;
  if (repaintDue_) renderer_.invalidate();
  repaintDue_ = false;
  send(renderer_.frame(screen_));
}

// --- input ------------------------------------------------------------------

void TerminalPlatform::readInput(double seconds) {
  double now = monotonicSeconds();
  double deadline = decoder_.deadline();
  if (deadline >= 0 && deadline - now < seconds) seconds = deadline > now ? deadline - now : 0;
  int timeout = seconds >= kNoDeadline ? -1 : static_cast<int>(std::ceil(seconds * 1000));
  pollfd fds[2] = {{inFd_, POLLIN, 0}, {guard_.wakeFd(), POLLIN, 0}};
  int ready = poll(fds, 2, timeout);
  double looked = monotonicSeconds();
  std::vector<InputEvent> events;
  if (ready > 0 && (fds[1].revents & POLLIN)) {
    guard_.takeWakes();
    checkSize();
    present();
  }
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    unsigned char buffer[512];
    ssize_t n = ::read(inFd_, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
      // Keys read before the first screen (tweakr's start) may find no
      // terminal at all rather than one that hung up.
      if (!everFullScreen_) requireTerminal();
      // The terminal hung up: nobody is left to type, so end as a hangup does.
      finish();
      signal(SIGHUP, SIG_DFL);
      raise(SIGHUP);
      _exit(129);
    }
    // What a wait woke for came just now; what a look found waiting came
    // while the program was busy, so a lone ESC among it has already
    // waited since the previous look (a search that reads a slow file
    // still sees the ESC typed meanwhile).
    double arrived = timeout == 0 ? lastLook_ : looked;
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i], arrived, events);
  }
  lastLook_ = looked;
  decoder_.flush(looked, events);
  dispatch(events);
}

void TerminalPlatform::dispatch(const std::vector<InputEvent>& events) {
  double now = monotonicSeconds();
  for (const InputEvent& event : events) {
    if (tooSmall_) continue;  // nothing to aim at while the screen is hidden
    if (event.kind == InputEvent::Kind::Key) {
      keys_.push(event.key, now);
    } else if (event.wheel != 0) {
      wheel_ = std::clamp(wheel_ + event.wheel, -kMostWheelNotches, kMostWheelNotches);
    } else {
      bool pressed = (event.buttons & ~mouse_.buttons) != 0;
      mouse_ = MouseState{event.buttons, 8 * (event.column - 1), 8 * (event.row - 1)};
      if (pressed && !press_) press_ = mouse_;
    }
  }
}

std::string TerminalPlatform::readKey() {
  enterFullScreen();
  present();
  readInput(0);
  return keys_.pop();
}

void TerminalPlatform::waitForInput(double until) {
  enterFullScreen();
  present();
  if (!keys_.empty()) return;
  double left = until - monotonicSeconds();
  readInput(left > 0 ? left : 0);
}

// --- mouse ----------------------------------------------------------------------

void TerminalPlatform::resetMouse() {
  mouse_ = MouseState{};
  clearMouseLatch();
}

// The terminal draws its own pointer.
void TerminalPlatform::showPointer() {}
void TerminalPlatform::hidePointer() {}

MouseReading TerminalPlatform::mouse() {
  enterFullScreen();
  present();
  readInput(0);
  MouseReading reading{mouse_, press_, wheel_};
  clearMouseLatch();
  return reading;
}

void TerminalPlatform::watchMouse(bool watched) {
  if (watched) readInput(0);  // what came before belongs to the time unwatched
  clearMouseLatch();
}

void TerminalPlatform::clearMouseLatch() {
  press_.reset();
  wheel_ = 0;
}

// --- sound and time ---------------------------------------------------------------

void TerminalPlatform::beep() { send("\a"); }

void TerminalPlatform::tone(int hertz, double seconds) {
  // A terminal has no speaker: a run of tones is one bell, and each tone
  // still takes its time. A key click is a tick, not an alarm: it rings
  // nothing and starts no run.
  if (hertz < kClickHertz && seconds < kClickSeconds) {
    pause(seconds);
    return;
  }
  if (lastToneEnd_ < 0 || monotonicSeconds() - lastToneEnd_ > kToneGap) beep();
  pause(seconds);
  lastToneEnd_ = monotonicSeconds();
}

void TerminalPlatform::pause(double seconds) {
  present();
  double end = monotonicSeconds() + seconds;
  for (double now = monotonicSeconds(); now < end; now = monotonicSeconds()) {
    if (guard_.wanted()) {
      readInput(end - now);
    } else {
      double left = end - now;
      timespec wait{static_cast<time_t>(left), static_cast<long>((left - static_cast<time_t>(left)) * 1e9)};
      nanosleep(&wait, nullptr);
    }
  }
}

double TerminalPlatform::monotonicSeconds() { return secondsOn(CLOCK_MONOTONIC); }

double TerminalPlatform::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

bool TerminalPlatform::colourDisplay() { return !isDumb(term_); }

// --- programs ----------------------------------------------------------------------

int TerminalPlatform::waitForChild(int pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

int TerminalPlatform::runChild(const std::string& hostProgram, const std::vector<std::string>& args,
                               const std::string& secret) {
  int secretPipe[2];
  int execPipe[2];  // carries errno when the exec fails
  if (pipe2(secretPipe, O_CLOEXEC) != 0) return -1;
  if (pipe2(execPipe, O_CLOEXEC) != 0) {
    close(secretPipe[0]);
    close(secretPipe[1]);
    return -1;
  }
  exportShiftFlags();
  std::vector<std::string> argv{hostProgram};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env;
  std::string secretName = std::string(kSecretFdVariable) + "=";
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, secretName.c_str(), secretName.size()) != 0) env.emplace_back(*e);
  }
  env.push_back(secretName + std::to_string(secretPipe[0]));
  std::vector<char*> argvPointers = pointersTo(argv);
  std::vector<char*> envPointers = pointersTo(env);

  bool wasFullScreen = guard_.wanted();
  leaveFullScreen(false);
  int pid = fork();
  if (pid == 0) {
    unblockAllSignals();
    fcntl(secretPipe[0], F_SETFD, 0);  // the one descriptor the child keeps
    execve(hostProgram.c_str(), argvPointers.data(), envPointers.data());
    int error = errno;
    (void)!::write(execPipe[1], &error, sizeof error);
    _exit(127);
  }
  close(secretPipe[0]);
  close(execPipe[1]);
  int result = -1;
  if (pid > 0) {
    InterruptsIgnored interrupts;
    {
      // A child that never reads must not kill the parent with SIGPIPE.
      struct sigaction ignore {}, old {};
      ignore.sa_handler = SIG_IGN;
      sigemptyset(&ignore.sa_mask);
      sigaction(SIGPIPE, &ignore, &old);
      writeAll(secretPipe[1], secret);
      sigaction(SIGPIPE, &old, nullptr);
    }
    close(secretPipe[1]);
    int error = 0;
    ssize_t n;
    while ((n = ::read(execPipe[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    result = waitForChild(pid);
    if (n > 0) result = -1;
  } else {
    close(secretPipe[1]);
  }
  close(execPipe[0]);
  takeOverAgain(wasFullScreen);
  return result;
}

void TerminalPlatform::runShell() {
  const char* shell = std::getenv("SHELL");
  std::string program = (shell != nullptr && *shell != '\0') ? shell : "/bin/sh";
  std::vector<std::string> argv{program};
  std::vector<char*> argvPointers = pointersTo(argv);
  bool wasFullScreen = guard_.wanted();
  // The shell's screen starts cleared, with what the program wrote for it.
  leaveFullScreen(false);
  send("\x1b[0m\x1b[H\x1b[2J" + consoleLines(screen_.console(), colourDisplay(), linuxConsole_));
  int pid = fork();
  if (pid == 0) {
    unblockAllSignals();
    execv(program.c_str(), argvPointers.data());
    // A $SHELL that cannot run still leaves the user a shell.
    char sh[] = "/bin/sh";
    char* fallback[] = {sh, nullptr};
    execv(sh, fallback);
    _exit(127);
  }
  if (pid > 0) {
    InterruptsIgnored interrupts;
    waitForChild(pid);
  }
  takeOverAgain(wasFullScreen);
}

void TerminalPlatform::chain(const Exit& exit) {
  exportShiftFlags();
  std::vector<std::string> argv{exit.program};
  argv.insert(argv.end(), exit.args.begin(), exit.args.end());
  std::vector<char*> argvPointers = pointersTo(argv);
  bool wasFullScreen = guard_.wanted();
  // A plain screen of lines stays readable; a drawn screen is the next
  // program's to replace.
  leaveFullScreen(showsOnlyConsoleLines(screen_));
  restoreIgnoredSignals();
  execv(exit.program.c_str(), argvPointers.data());
  takeOverAgain(wasFullScreen);
}

}  // namespace melvo
