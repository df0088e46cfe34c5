// The real platform: the suite's 80x25 screen, keyboard and mouse on a
// POSIX terminal, and programs started without a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/key_queue.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/terminal_guard.h"

namespace melvo {

class TerminalPlatform : public Platform {
 public:
  // /dev/tty, or standard input and output when MELVO_TTY=stdio.
  TerminalPlatform();
  // A given terminal and TERM value (tests drive a pseudo-terminal); lines
  // printed without a screen go to `outFd` too.
  TerminalPlatform(int inFd, int outFd, const std::string& term);
  ~TerminalPlatform() override;

  void present() override;
  void resetMouse() override;
  void showPointer() override;
  void hidePointer() override;
  MouseReading mouse() override;
  void watchMouse(bool watched) override;
  void waitForInput(double until) override;
  void beep() override;
  void tone(int hertz, double seconds) override;
  void pause(double seconds) override;
  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  bool colourDisplay() override;
  int runChild(const std::string& hostProgram, const std::vector<std::string>& args,
               const std::string& secret) override;
  void runShell() override;
  bool readFileInPieces(const std::string& dosPath, const TakePiece& take) override {
    return readHostFileInPieces(dosPath, take);
  }
  void chain(const Exit& exit) override;

  // The end of the program: the terminal restored and the console lines
  // printed (also from exit() and std::terminate).
  void finish();

 protected:
  std::string readKey() override;

 private:
  TerminalPlatform(int inFd, int outFd, bool ownsTty, const std::string& term);
  void enterFullScreen();
  // Ends the program with a line on standard error when there is no
  // terminal to take over.
  void requireTerminal();
  // Gives the terminal back; `printConsole` prints the console lines after.
  void leaveFullScreen(bool printConsole);
  void takeOverAgain(bool wasFullScreen);
  // Reads what the terminal sent, waiting up to `seconds` for it (no
  // longer than a lone ESC needs to become a key).
  void readInput(double seconds);
  void clearMouseLatch();
  void dispatch(const std::vector<InputEvent>& events);
  void checkSize();
  int waitForChild(int pid);
  void send(const std::string& bytes);

  int inFd_;
  int outFd_;
  int consoleFd_;  // where lines printed without a screen go
  bool everFullScreen_ = false;
  bool ownsTty_;
  std::string term_;
  bool linuxConsole_;
  TerminalGuard guard_;
  Renderer renderer_;
  KeyDecoder decoder_;
  bool repaintDue_ = true;
  bool tooSmall_ = false;
  bool finished_ = false;
  KeyQueue keys_;
  // The mouse as a driver keeps it: the state now, the first press since
  // the last look and the wheel's notches since then.
  MouseState mouse_;
  std::optional<MouseState> press_;
  int wheel_ = 0;
  // When the terminal was last read: bytes a look finds waiting without
  // having waited for them came after it.
  double lastLook_ = 0;
  double lastToneEnd_ = -1;
};

}  // namespace melvo
