// A small terminal for tests: it applies the bytes the renderer writes
// (cursor moves, SGR colours, clear, cursor visibility, UTF-8 glyphs, with
// autowrap off) and keeps what a person would see, so a frame can be
// checked by its effect rather than by its exact bytes.
#pragma once

#include <array>
#include <string>

#include "platform/screen_buffer.h"

namespace melvo::testing {

class TerminalModel {
 public:
  explicit TerminalModel(bool linuxConsole = false) : linuxConsole_(linuxConsole) {}

  // Applies the bytes; false on a byte sequence the renderer never sends.
  bool apply(const std::string& bytes);

  // Where the terminal shows something other than `screen` (glyph, colour,
  // or a visible cursor at another place), the first difference as text;
  // empty when it shows the screen.
  std::string differenceFrom(const ScreenBuffer& screen) const;

 private:
  struct Shown {
    char32_t glyph = 0;
    int attr = -1;  // -1 until something is written there
  };
  void sgr(const std::string& parameters);
  void control(char final, const std::string& parameters);
  void put(char32_t glyph);
  int pen() const;

  bool linuxConsole_;
  std::array<std::array<Shown, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool cursorVisible_ = true;
  int foreground_ = 7;  // ANSI 0-7
  bool brightForeground_ = false;
  bool bold_ = false;
  int background_ = 0;
  bool blink_ = false;
};

}  // namespace melvo::testing
