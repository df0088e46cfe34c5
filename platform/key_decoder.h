// Turns the bytes a terminal sends into the suite's keys and mouse reports.
// A pure state machine: it sees only bytes and the times they arrived, so
// it behaves the same whatever TERM claims and can be fed anything.
#pragma once

#include <string>
#include <vector>

namespace melvo {

struct InputEvent {
  enum class Kind { Key, Mouse };
  Kind kind = Kind::Key;
  // Kind::Key: one byte, or "\0" + BIOS scan code.
  std::string key;
  // Kind::Mouse: buttons held after the report (bit 0 left, bit 1 right,
  // bit 2 middle), the cell (from 1) and whether it was only a move; a
  // notch of the wheel is -1 (up) or 1 (down) in `wheel`.
  int buttons = 0;
  int row = 0;
  int column = 0;
  bool motion = false;
  int wheel = 0;

  bool operator==(const InputEvent&) const = default;
};

struct DecoderTimings {
  double escape = 0.025;   // a lone ESC is the Esc key after this long
  double sequence = 0.25;  // an unfinished sequence is dropped after this
};

class KeyDecoder {
 public:
  explicit KeyDecoder(DecoderTimings timings = {});

  // One byte that arrived at `time` (seconds on any steady clock).
  void feed(unsigned char byte, double time, std::vector<InputEvent>& out);
  // Settles what has waited long enough by `now` (the lone ESC).
  void flush(double now, std::vector<InputEvent>& out);
  // When flush() next has something to settle; negative when nothing waits.
  double deadline() const;
  // Forgets a half-read sequence and the held buttons (after the terminal
  // was handed to another program).
  void reset();

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, X10Mouse, Utf8 };

  void ground(unsigned char byte, std::vector<InputEvent>& out);
  void afterEscape(unsigned char byte, std::vector<InputEvent>& out);
  void inCsi(unsigned char byte, std::vector<InputEvent>& out);
  void inSs3(unsigned char byte, std::vector<InputEvent>& out);
  void inX10Mouse(unsigned char byte, std::vector<InputEvent>& out);
  void inUtf8(unsigned char byte, std::vector<InputEvent>& out);
  void finishCsi(unsigned char final, std::vector<InputEvent>& out);
  void finishSgrMouse(bool release, std::vector<InputEvent>& out);
  void mouseReport(int code, bool release, int column, int row,
                   std::vector<InputEvent>& out);
  std::vector<int> parameters() const;
  void start(State state);

  DecoderTimings timings_;
  State state_ = State::Ground;
  double now_ = 0;
  double startedAt_ = 0;
  std::string collected_;  // parameter and intermediate bytes of a sequence
  bool overlong_ = false;  // more bytes than any key sends: junk
  unsigned char x10_[3] = {0, 0, 0};
  int x10Count_ = 0;
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
  char32_t utf8Minimum_ = 0;
  int buttons_ = 0;
};

// Everything the bytes decode to when byte i arrives at times[i] (the last
// time repeats when `times` is short), settled as if the terminal then fell
// silent.
std::vector<InputEvent> decode(const std::string& bytes, const std::vector<double>& times);

// Events made by hand.
InputEvent keyEvent(std::string key);
InputEvent mouseEvent(int buttons, int row, int column, bool motion = false);
InputEvent wheelEvent(int notch, int row, int column);

}  // namespace melvo
