/*
 * Keeps the screen as an array of cells and, beside it, a log of the text written at the cursor.
 * Single cells go through put, which raises dirty only for a real change; locate, clear and
 * scrollUp raise it regardless. Scrolling leaves the log whole, while clear empties it.
 */
#include "platform/screen_buffer.h"

#include <cstring>

namespace melvo {

ScreenBuffer::ScreenBuffer() { clear(0x07); }

void ScreenBuffer::put(int row, int column, unsigned char ch, unsigned char attr) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  Cell& cell = cells_[row - 1][column - 1];
  if (cell.ch == ch && cell.attr == attr) return;
  cell = Cell{ch, attr};
  dirty = true;
}

Cell ScreenBuffer::at(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return Cell{};
  return cells_[row - 1][column - 1];
}

// Cells are two plain bytes: the whole screen compares as one block.
bool ScreenBuffer::sameCells(const ScreenBuffer& other) const {
  // Padding bytes could make equal cells compare unequal, so the size is pinned to the two bytes.
  static_assert(sizeof(Cell) == 2);
  return std::memcmp(cells_.data(), other.cells_.data(), sizeof cells_) == 0;
}

void ScreenBuffer::clear(unsigned char attr) {
  for (auto& row : cells_) row.fill(Cell{' ', attr});
  cursorRow_ = 1;
  cursorColumn_ = 1;
  lastClearAttr_ = attr;
  console_.clear();
  dirty = true;
}

void ScreenBuffer::locate(int row, int column, bool visible) {
  cursorRow_ = row < 1 ? 1 : (row > kRows ? kRows : row);
  cursorColumn_ = column < 1 ? 1 : (column > kColumns ? kColumns : column);
  cursorVisible_ = visible;
  dirty = true;
}

void ScreenBuffer::scrollUp() {
  for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
  // The freed row takes the colour of the last clear, not that of the text being written.
  cells_[kRows - 1].fill(Cell{' ', lastClearAttr_});
  dirty = true;
}

void ScreenBuffer::write(const std::string& text, unsigned char attr) {
  for (char c : text) {
    // The wrap waits for the next character: 80 characters from column 1 leave the cursor at
    // column 81, so filling the last row does not scroll yet.
    if (cursorColumn_ > kColumns) nextRow();
    put(cursorRow_, cursorColumn_, static_cast<unsigned char>(c), attr);
    ++cursorColumn_;
  }
  console_.push_back(ConsoleText{text, attr, false});
  dirty = true;
}

// A text that runs past column 80 goes on at the next row, as a terminal
// wraps it too: the console keeps it as one line.
void ScreenBuffer::nextRow() {
  cursorColumn_ = 1;
  if (cursorRow_ == kRows) {
    scrollUp();
  } else {
    ++cursorRow_;
  }
}

void ScreenBuffer::endLine() {
  nextRow();
  console_.push_back(ConsoleText{"", 0x07, true});
  dirty = true;
}

std::string ScreenBuffer::rowText(int row, int from, int to) const {
  std::string text;
  for (int c = from; c <= to; ++c) text += static_cast<char>(charAt(row, c));
  return text;
}

}  // namespace melvo
