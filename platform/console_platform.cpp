#include "platform/console_platform.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/descriptor_limit.h"

namespace melvo {

namespace {

// The letter files are read through mappings: a file that another program
// shortens in place meanwhile ends the command here, said in one line,
// rather than in a bare crash. (The suite's own writers never do so: they
// rename a copy over the file.)
void fileCutWhileRead(int) {
  static const char kMessage[] = "melvo-catalog: a catalog file was shortened by another program while it was read\n";
  ssize_t ignored = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)ignored;
  _exit(1);
}

}  // namespace

ConsolePlatform::ConsolePlatform() {
  requireDescriptors();
  struct sigaction action {};
  action.sa_handler = fileCutWhileRead;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
  // A write past the file-size limit (ulimit -f) fails with EFBIG and the
  // change is undone, rather than the tool being killed in the middle.
  signal(SIGXFSZ, SIG_IGN);
}

void ConsolePlatform::pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double ConsolePlatform::monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ConsolePlatform::secondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace melvo
