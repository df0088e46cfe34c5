// The platform of the command-line tool: the drive's files and the lock,
// with no screen, keyboard or mouse (it writes to its output streams).
#pragma once

#include "platform/platform.h"

namespace melvo {

class ConsolePlatform : public Platform {
 public:
  ConsolePlatform();
  void present() override {}
  void resetMouse() override {}
  void showPointer() override {}
  void hidePointer() override {}
  MouseReading mouse() override { return {}; }
  void watchMouse(bool) override {}
  void waitForInput(double) override {}
  void beep() override {}
  void tone(int, double) override {}
  void pause(double seconds) override;
  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  bool colourDisplay() override { return false; }
  int runChild(const std::string&, const std::vector<std::string>&, const std::string&) override { return -1; }
  void runShell() override {}
  void chain(const Exit&) override {}

 protected:
  std::string readKey() override { return ""; }
};

// Whether standard error is a terminal (where a progress bar may be drawn).
bool standardErrorIsTerminal();

}  // namespace melvo
