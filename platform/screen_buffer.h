// The 80x25 text screen as cells of (CP437 byte, DOS attribute), with the
// text cursor. Reading a cell back reads this buffer, never the terminal.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace melvo {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// DOS attribute byte: foreground bits 0-3, background bits 4-6, blink bit 7.
inline unsigned char makeAttribute(int foreground, int background) {
  int fg = foreground & 15;
  int blink = (foreground & 16) ? 0x80 : 0;
  return static_cast<unsigned char>(fg | ((background & 7) << 4) | blink);
}
inline int foregroundOf(unsigned char attr) { return attr & 15; }
inline int backgroundOf(unsigned char attr) { return (attr >> 4) & 7; }
inline bool blinks(unsigned char attr) { return (attr & 0x80) != 0; }

struct Cell {
  unsigned char ch = ' ';
  unsigned char attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// A piece of text written as a console line (messages that must stay
// readable after the program has ended and the terminal is restored).
struct ConsoleText {
  std::string text;
  unsigned char attr = 0x07;
  bool endsLine = false;
};

class ScreenBuffer {
 public:
  ScreenBuffer();

  // Rows and columns count from 1; writes outside the screen are dropped.
  void put(int row, int column, unsigned char ch, unsigned char attr);
  Cell at(int row, int column) const;
  unsigned char charAt(int row, int column) const { return at(row, column).ch; }
  bool sameCells(const ScreenBuffer& other) const;
  void clear(unsigned char attr);

  // Text cursor.
  void locate(int row, int column, bool visible);
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  // Writes at the cursor and advances it; past column 80 the text goes on
  // at the next row, and past row 25 the screen scrolls up.
  void write(const std::string& text, unsigned char attr);
  void endLine();

  // What was written with write/endLine since the screen was last cleared.
  const std::vector<ConsoleText>& console() const { return console_; }
  void forgetConsole() { console_.clear(); }

  // The text of a row (columns `from` to `to`), for tests and probes.
  std::string rowText(int row, int from = 1, int to = kColumns) const;

  // Raised whenever a cell or the cursor changes; the renderer clears it.
  bool dirty = true;

 private:
  void scrollUp();
  void nextRow();
  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  unsigned char lastClearAttr_ = 0x07;
  std::vector<ConsoleText> console_;
};

}  // namespace melvo
