// The drive of the command-line tool: the drive's files and the lock, with
// no screen, keyboard or mouse (it writes to its output streams).
#pragma once

#include "platform/drive.h"

namespace melvo {

class ConsolePlatform : public Drive {
 public:
  ConsolePlatform();
};

// Whether standard error is a terminal (where a progress bar may be drawn).
bool standardErrorIsTerminal();

}  // namespace melvo
