#include "platform/console_platform.h"

#include <signal.h>
#include <unistd.h>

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

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace melvo
