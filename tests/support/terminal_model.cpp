/*
 * Plays the renderer's bytes onto a grid of cells. apply splits the stream into escape sequences,
 * line controls and glyphs; control and sgr move the cursor and change the pen, and put stores
 * each glyph with the pen of that moment. Grid, cursor and pen carry over from one apply to the
 * next, so frames must be applied in the order they were written before differenceFrom compares
 * the result.
 */
#include "support/terminal_model.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/cp437.h"

namespace melvo::testing {
namespace {

// ANSI colour order (red = 1, blue = 4) to IBM order (blue = 1, red = 4).
int ibmColour(int ansi) { return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

// The list starts with one zero, so n[0] can be read without a check: "" gives {0} and "1;;5"
// gives {1, 0, 5}. Anything but digits and semicolons would spoil the sums; apply lets only those
// through.
std::vector<int> numbers(const std::string& parameters) {
  std::vector<int> out{0};
  for (char c : parameters) {
    if (c == ';')
      out.push_back(0);
    else
      out.back() = out.back() * 10 + (c - '0');
  }
  return out;
}

// The length of the UTF-8 sequence that starts with `lead`, 0 when none does.
int utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

int TerminalModel::pen() const {
  // Bold brightens the colour on the Linux console only: codes 1 and 31 give 4 | 8 = 12 there and
  // plain 4 elsewhere.
  int fg = ibmColour(foreground_) | ((brightForeground_ || (linuxConsole_ && bold_)) ? 8 : 0);
  return makeAttribute(fg | (blink_ ? 16 : 0), ibmColour(background_));
}

void TerminalModel::sgr(const std::string& parameters) {
  for (int code : numbers(parameters)) {
    if (code == 0) {
      foreground_ = 7;
      background_ = 0;
      brightForeground_ = bold_ = blink_ = false;
    } else if (code == 1) {
      bold_ = true;
    } else if (code == 22) {
      bold_ = false;
    } else if (code == 5 || code == 25) {
      blink_ = code == 5;
    } else if (code >= 30 && code <= 37) {
      foreground_ = code - 30;
      brightForeground_ = false;
    } else if (code >= 90 && code <= 97) {
      foreground_ = code - 90;
      brightForeground_ = true;
    } else if (code >= 40 && code <= 47) {
      background_ = code - 40;
    }
  }
}

void TerminalModel::control(char final, const std::string& parameters) {
  std::vector<int> n = numbers(parameters);
  if (final == 'H') {
    row_ = n[0] > 0 ? n[0] : 1;
    column_ = n.size() > 1 && n[1] > 0 ? n[1] : 1;
  } else if (final == 'C') {
    column_ = std::min(kColumns, column_ + (n[0] > 0 ? n[0] : 1));
  } else if (final == 'J') {
    // Clears the whole grid whatever the parameter, and leaves the cursor and the pen as they are.
    for (auto& row : cells_) row.fill(Shown{});
  } else if (final == 'm') {
    sgr(parameters);
  }
}

void TerminalModel::put(char32_t glyph) {
  if (row_ >= 1 && row_ <= kRows && column_ >= 1 && column_ <= kColumns)
    cells_[row_ - 1][column_ - 1] = Shown{glyph, pen()};
  // Autowrap is off: the last column takes every further glyph.
  if (column_ < kColumns) ++column_;
}

bool TerminalModel::apply(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b) {
      // A sequence has to arrive whole within one call, since no part of it is kept for the next.
      if (i + 1 >= bytes.size() || bytes[i + 1] != '[') return false;
      size_t j = i + 2;
      bool priv = j < bytes.size() && bytes[j] == '?';
      if (priv) ++j;
      std::string parameters;
      while (j < bytes.size() && (isdigit(static_cast<unsigned char>(bytes[j])) || bytes[j] == ';'))
        parameters += bytes[j++];
      if (j >= bytes.size()) return false;
      char final = bytes[j];
      if (priv) {
        if (parameters != "25" || (final != 'h' && final != 'l')) return false;
        cursorVisible_ = final == 'h';
      } else if (final == 'H' || final == 'C' || final == 'J' || final == 'm') {
        control(final, parameters);
      } else {
        return false;
      }
      i = j + 1;
    } else if (c == '\r') {
      column_ = 1;
      ++i;
    } else if (c == '\n') {
      if (row_ < kRows) ++row_;
      ++i;
    } else if (c < 0x20 || c == 0x7f) {
      return false;  // no raw control byte ever reaches the terminal
    } else {
      int length = utf8Length(c);
      if (length == 0 || i + length > bytes.size()) return false;
      // The shift drops the length bits of the lead byte, and each further byte adds six bits: E2
      // 96 88 starts as E2 & 0F = 2 and ends as U+2588.
      char32_t glyph = length == 1 ? c : c & (0x7F >> length);
      for (int k = 1; k < length; ++k) glyph = (glyph << 6) | (bytes[i + k] & 0x3F);
      put(glyph);
      i += length;
    }
  }
  return true;
}

std::string TerminalModel::differenceFrom(const ScreenBuffer& screen) const {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      Cell want = screen.at(row, column);
      const Shown& shown = cells_[row - 1][column - 1];
      if (shown.glyph != cp437ToUnicode(want.ch) || shown.attr != want.attr)
        return "cell " + std::to_string(row) + "," + std::to_string(column) + " shows U+" +
               std::to_string(shown.glyph) + " in " + std::to_string(shown.attr) + ", not byte " +
               std::to_string(want.ch) + " in " + std::to_string(want.attr);
    }
  }
  // A hidden cursor may stand anywhere; its place is compared only while it is visible.
  if (cursorVisible_ != screen.cursorVisible()) return "the cursor's visibility differs";
  if (screen.cursorVisible()) {
    // The buffer's cursor can lie outside the screen, so it is expected at the nearest cell: row 0
    // counts as row 1.
    int row = std::clamp(screen.cursorRow(), 1, kRows), column = std::clamp(screen.cursorColumn(), 1, kColumns);
    if (row_ != row || column_ != column)
      return "the cursor is at " + std::to_string(row_) + "," + std::to_string(column_);
  }
  return "";
}

}  // namespace melvo::testing
