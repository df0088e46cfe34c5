// Brings the terminal from what it shows to what the screen buffer holds,
// with as few bytes as it can: only changed cells, colour codes only when
// the colour changes, short cursor moves.
#pragma once

#include <array>
#include <string>

#include "platform/screen_buffer.h"

namespace melvo {

// The SGR sequence that sets a DOS attribute from scratch. The Linux
// console shows bright foregrounds through bold.
std::string attributeSgr(unsigned char attr, bool linuxConsole);

class Renderer {
 public:
  explicit Renderer(bool linuxConsole = false);

  // What the terminal shows is unknown (just entered, resumed, resized):
  // the next frame clears it and draws every cell.
  void invalidate();

  // The bytes of one frame; clears screen.dirty.
  std::string frame(ScreenBuffer& screen);

 private:
  void moveTo(std::string& out, const ScreenBuffer& screen, int row, int column);
  void setPen(std::string& out, unsigned char attr);
  void placeCursor(std::string& out, const ScreenBuffer& screen);

  bool linuxConsole_;
  bool valid_ = false;
  std::array<std::array<Cell, kColumns>, kRows> shown_{};
  int pen_ = -1;        // attribute in effect, -1 unknown
  int row_ = 0;         // terminal cursor, 0 unknown
  int column_ = 0;
  int cursorShown_ = -1;  // -1 unknown
};

}  // namespace melvo
