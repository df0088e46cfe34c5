// Puts the terminal into the full-screen state and, on every way out
// (normal end, hand-over, signal, crash), back as it was found. What a
// signal handler needs is prepared beforehand, so the handler only writes
// bytes and sets the modes.
#pragma once

#include <termios.h>

#include <string>

namespace melvo {

// Alternate screen, cursor hidden, autowrap off, mouse reports on.
std::string enterSequence(bool mouse);
// The same modes undone in reverse order.
std::string leaveSequence(bool mouse);
// The settings of `original` changed for raw byte-at-a-time input.
termios rawMode(termios original);

// Before an exec (in a forked child, or a program replacing itself): the
// signals the guard ignores get the disposition the program found, so the
// program started is not handed them ignored. Async-signal-safe.
void restoreIgnoredSignals();

class TerminalGuard {
 public:
  // One guard per process: it owns the signal handlers.
  TerminalGuard(int inFd, int outFd, bool mouse);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  void enter();
  // Mouse off, pending input drained, modes restored.
  void leave();
  // The program wants the full screen (entered and not left).
  bool wanted() const;
  // The terminal is in the full-screen state now (not while suspended or
  // stopped in the background).
  bool active() const;
  // Readable when a resize or a resume asks for a repaint.
  int wakeFd() const { return wake_[0]; }
  // Empties the wake pipe.
  void takeWakes();

 private:
  void installHandlers();
  void removeHandlers();

  int wake_[2] = {-1, -1};
  bool handlersInstalled_ = false;
};

}  // namespace melvo
