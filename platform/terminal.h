// The terminal half of the platform: screen cells, keyboard, CAPS LOCK,
// mouse, waiting, sound, clocks, the BIOS shift flags and starting other
// programs.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_buffer.h"

namespace melvo {

// What a mouse driver's service 3 answers: buttons (bit 0 left, bit 1
// right) and the pointer in the 640x200 virtual screen, x = 8(col-1),
// y = 8(row-1).
struct MouseState {
  int buttons = 0;
  int x = 0;
  int y = 0;
  bool operator==(const MouseState&) const = default;
};

// One look at the mouse. A terminal reports presses and releases, not the
// state in between, so a press and its release that both came since the
// last look leave the first press in `press`; the wheel's notches since
// then are in `wheel` (up negative, down positive).
struct MouseReading {
  MouseState state;
  std::optional<MouseState> press;
  int wheel = 0;
};

// A deadline that never comes.
inline constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

// How a program ends: back to the shell, or replaced by another program.
struct Exit {
  enum class Kind { Done, Chain };
  Kind kind = Kind::Done;
  std::string program;            // host path of the program to chain to
  std::vector<std::string> args;  // its arguments (without argv[0])
  int status = 0;
  std::string dosProgram;         // its DOS path, as the user knows it

  static Exit done(int status = 0) { return Exit{Kind::Done, {}, {}, status, {}}; }
  static Exit chain(std::string program, std::vector<std::string> args = {}, std::string dosProgram = {}) {
    return Exit{Kind::Chain, std::move(program), std::move(args), 0, std::move(dosProgram)};
  }
};

class Terminal {
 public:
  Terminal();
  virtual ~Terminal() = default;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // --- screen -----------------------------------------------------------
  // The 80x25 cells; the kit writes here, the platform shows it.
  ScreenBuffer& screen() { return screen_; }
  // Shows the buffer now (also done before every poll and pause).
  virtual void present() = 0;

  // --- keyboard -----------------------------------------------------------
  // "" when nothing waits, one byte for an ordinary key, "\0" + scan code
  // for an extended key. While the emulated CAPS LOCK bit (40h) of the
  // shift flags is set, letters arrive in the other case. Never waits.
  std::string pollKey();

  // --- mouse --------------------------------------------------------------
  virtual void resetMouse() = 0;
  virtual void showPointer() = 0;
  virtual void hidePointer() = 0;
  // The buttons and pointer now, and what was pressed since the last look
  // (which this look forgets). Never waits.
  virtual MouseReading mouse() = 0;
  // Whether the screen now running reads the mouse. What is pressed or
  // wheeled while no screen watches is never seen: it is forgotten when
  // watching starts (the buttons held then count as held).
  virtual void watchMouse(bool watched) = 0;

  // --- waiting --------------------------------------------------------------
  // Shows the screen and sleeps until input may have come, the terminal
  // changed, or the monotonic clock reaches `until`; returns at once when
  // input is already waiting.
  virtual void waitForInput(double until) = 0;

  // --- sound and time -------------------------------------------------------
  virtual void beep() = 0;
  virtual void tone(int hertz, double seconds) = 0;
  // Waits with the screen shown; keys typed meanwhile stay queued.
  virtual void pause(double seconds) = 0;
  // Seconds on a clock that never jumps or wraps.
  virtual double monotonicSeconds() = 0;
  // Local time of day in seconds since midnight.
  virtual double secondsSinceMidnight() = 0;
  // Whether the screen can show colours (the browser's display probe).
  virtual bool colourDisplay() = 0;

  // --- keyboard shift flags (emulated BIOS byte at 0040h:0017h) ----------
  unsigned char shiftFlags() const { return shiftFlags_; }
  void setShiftFlags(unsigned char flags) { shiftFlags_ = flags; }

  // --- programs ---------------------------------------------------------------
  // Runs a program as a child with the terminal handed over and waits.
  // `secret` travels by a private channel (a pipe named in the
  // environment), never in argv. Returns the child's exit status, -1 when
  // it could not be started.
  virtual int runChild(const std::string& hostProgram,
                       const std::vector<std::string>& args,
                       const std::string& secret) = 0;
  // Runs the user's interactive shell and waits.
  virtual void runShell() = 0;
  // What a parent handed over by the private channel, once.
  virtual std::optional<std::string> takeHandedSecret();
  // Replaces the running program (called by main with the Exit a program
  // returned); returns only when the exec failed.
  virtual void chain(const Exit& exit) = 0;

 protected:
  // The decoded key, before CAPS LOCK is applied.
  virtual std::string readKey() = 0;

  ScreenBuffer screen_;

 private:
  unsigned char shiftFlags_;
};

// Names of the environment variables the programs hand on to each other.
inline constexpr const char* kShiftFlagsVariable = "MELVO_SHIFT_FLAGS";
inline constexpr const char* kSecretFdVariable = "MELVO_ACCESS_FD";

}  // namespace melvo
