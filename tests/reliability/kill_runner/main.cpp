// kill_steps_runner CASE DRIVE: runs one change of the editors on the
// drive, for strace to kill at a file-system step. Ends with status 0 when
// the change ran to its end, 2 on a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reliability/editor_changes.h"

int main(int argc, char** argv) {
  std::vector<melvo::testing::ChangeCase> cases = melvo::testing::changeCases();
  char* end = nullptr;
  long which = argc == 3 ? std::strtol(argv[1], &end, 10) : -1;
  if (argc != 3 || *end != '\0' || which < 0 || which >= static_cast<long>(cases.size())) {
    std::fprintf(stderr, "usage: kill_steps_runner CASE(0-%zu) DRIVE\n", cases.size() - 1);
    return 2;
  }
  melvo::testing::runCase(argv[2], cases[static_cast<size_t>(which)]);
  // The run leaves by the end of its script; nothing more is to be done.
  std::_Exit(0);
}
