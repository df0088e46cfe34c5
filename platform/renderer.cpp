/*
 * Turns the difference between a ScreenBuffer and a remembered copy of the terminal into one
 * string of escape sequences and glyphs. For each changed cell, frame calls moveTo, then setPen,
 * then appends the glyph; placeCursor comes last. These helpers update the remembered pen and
 * cursor as they append, so the returned bytes must reach the terminal whole and in order, and
 * other output in between calls for invalidate.
 */
#include "platform/renderer.h"

#include <vector>

#include "platform/cp437.h"

namespace melvo {
namespace {

// IBM colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
int ansiColour(int ibm) { return ((ibm & 1) << 2) | (ibm & 2) | ((ibm & 4) >> 2); }

void appendNumber(std::string& out, int n) { out += std::to_string(n); }

void appendGlyph(std::string& out, unsigned char ch) { appendUtf8(out, cp437ToUnicode(ch)); }

// Leaves out parameters that default to 1: row 1, column 1 gives ESC[H, row 5, column 1 gives
// ESC[5H, row 1, column 5 gives ESC[1;5H.
std::string absoluteMove(int row, int column) {
  std::string out = "\x1b[";
  if (row != 1 || column != 1) appendNumber(out, row);
  if (column != 1) {
    out += ';';
    appendNumber(out, column);
  }
  out += 'H';
  return out;
}

// The SGR parameters that take the pen from `from` to `to`; all of them
// when `from` is unknown.
std::string sgrParameters(int from, unsigned char to, bool linuxConsole) {
  std::vector<int> codes;
  bool fresh = from < 0;
  if (fresh) codes.push_back(0);
  unsigned char old = fresh ? 0 : static_cast<unsigned char>(from);
  int fg = foregroundOf(to), oldFg = foregroundOf(old);
  if (linuxConsole) {
    // Bold and base colour are separate codes here: going from 0x07 to 0x1F gives 1;44, where the
    // other branch gives 97;44.
    if ((fg & 8) != (oldFg & 8) || (fresh && (fg & 8))) codes.push_back((fg & 8) ? 1 : 22);
    if (fresh || (fg & 7) != (oldFg & 7)) codes.push_back(30 + ansiColour(fg & 7));
  } else if (fresh || fg != oldFg) {
    codes.push_back(((fg & 8) ? 90 : 30) + ansiColour(fg & 7));
  }
  if (fresh || backgroundOf(to) != backgroundOf(old)) codes.push_back(40 + ansiColour(backgroundOf(to)));
  if (blinks(to) != blinks(old) || (fresh && blinks(to))) codes.push_back(blinks(to) ? 5 : 25);
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i) out += ';';
    appendNumber(out, codes[i]);
  }
  return out;
}

}  // namespace

std::string attributeSgr(unsigned char attr, bool linuxConsole) {
  return "\x1b[" + sgrParameters(-1, attr, linuxConsole) + "m";
}

Renderer::Renderer(bool linuxConsole) : linuxConsole_(linuxConsole) {}

void Renderer::invalidate() {
  valid_ = false;
  pen_ = -1;
  row_ = column_ = 0;
  cursorShown_ = -1;
}

void Renderer::setPen(std::string& out, unsigned char attr) {
  // An unknown pen, -1, matches no attribute. Two different attributes always yield at least one
  // code, so a bare ESC[m, which would reset the pen, is never sent.
  if (pen_ == attr) return;
  out += "\x1b[" + sgrParameters(pen_, attr, linuxConsole_) + "m";
  pen_ = attr;
}

void Renderer::moveTo(std::string& out, const ScreenBuffer& screen, int row, int column) {
  if (row_ == row && column_ == column) return;
  std::string best = absoluteMove(row, column);
  if (column == 1 && row_ == row) best = "\r";
  if (column == 1 && row_ == row - 1 && row_ > 0) best = "\r\n";
  if (row_ == row && column_ > 0 && column > column_) {
    std::string forward = "\x1b[" + std::to_string(column - column_) + "C";
    if (forward.size() < best.size()) best = forward;
    // Writing the unchanged cells again is cheaper for a short gap in the
    // colour already set.
    std::string again;
    // Stops once the text is no shorter than the best move; the check below then drops the partial
    // run. For a gap of 3, ESC[3C takes four bytes and three ASCII glyphs win; for a gap of 4 they
    // do not.
    for (int c = column_; c < column && again.size() < best.size(); ++c) {
      Cell cell = screen.at(row, c);
      if (cell.attr != pen_) {
        again.clear();
        break;
      }
      appendGlyph(again, cell.ch);
    }
    if (!again.empty() && again.size() < best.size()) best = again;
  }
  out += best;
  row_ = row;
  column_ = column;
}

void Renderer::placeCursor(std::string& out, const ScreenBuffer& screen) {
  if (!screen.cursorVisible()) {
    if (cursorShown_ != 0) out += "\x1b[?25l";
    cursorShown_ = 0;
    return;
  }
  int row = screen.cursorRow(), column = screen.cursorColumn();
  // ScreenBuffer::write can leave the column at 81, waiting to wrap; the terminal cursor then
  // rests on 80.
  if (row < 1) row = 1;
  if (row > kRows) row = kRows;
  if (column < 1) column = 1;
  if (column > kColumns) column = kColumns;
  moveTo(out, screen, row, column);
  if (cursorShown_ != 1) out += "\x1b[?25h";
  cursorShown_ = 1;
}

std::string Renderer::frame(ScreenBuffer& screen) {
  std::string out;
  bool repaint = !valid_;
  if (repaint) {
    // Colours are reset before the erase because many terminals fill erased cells with the current
    // background.
    out += "\x1b[0m\x1b[2J";
    pen_ = -1;
    row_ = column_ = 0;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      Cell cell = screen.at(row, column);
      Cell& shown = shown_[row - 1][column - 1];
      if (!repaint && shown == cell) continue;
      moveTo(out, screen, row, column);
      setPen(out, cell.attr);
      appendGlyph(out, cell.ch);
      shown = cell;
      // Autowrap is off: the cursor stays at the last column.
      column_ = column < kColumns ? column + 1 : 0;
    }
  }
  valid_ = true;
  placeCursor(out, screen);
  screen.dirty = false;
  return out;
}

}  // namespace melvo
