// The one boundary between the suite and the host: the terminal half
// (screen cells, keyboard, mouse, sound, clock, starting programs) and the
// drive half (the drive's files and the lock). Everything above it is
// plain C++ that runs the same on a terminal and in tests.
#pragma once

#include <string>

#include "platform/drive.h"
#include "platform/terminal.h"

namespace melvo {

class Platform : public Drive, public Terminal {
 protected:
  // The environment a started program gets: the shift flags and the drive
  // are handed on.
  void exportShiftFlags() const;
  // The screen is shown before every file service.
  void beforeFileWork(const char* service, const std::string& dosPath) override;
  // Told of every file service after the screen was shown (the scripted
  // platform keeps what was shown at each).
  virtual void noteFileWork(const char* /*service*/, const std::string& /*dosPath*/) {}
};

// What main does with the Exit a program returned: chain to the next
// program or end with the status.
inline int finishProgram(Platform& platform, const Exit& exit) {
  if (exit.kind == Exit::Kind::Chain) {
    platform.chain(exit);
    // The exec failed: say so where it stays readable after the end.
    platform.screen().clear(0x07);
    platform.screen().write("Can't start " + (exit.dosProgram.empty() ? exit.program : exit.dosProgram), 0x07);
    platform.screen().endLine();
    return 1;
  }
  return exit.status;
}

}  // namespace melvo
