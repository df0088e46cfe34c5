/*
 * Builds box edges and rows as strings and stacks them into a titled menu box. Edges and rows
 * given the same `inner` are both inner + 2 wide, as long as the text fits.
 */
#include "settings_program/box_text.h"

namespace melvo {

std::string chars(unsigned char ch, int count) {
  return std::string(count > 0 ? count : 0, static_cast<char>(ch));
}

std::string boxEdge(unsigned char left, int inner, unsigned char right) {
  return chars(left) + chars(glyph::kHorizontal, inner) + chars(right);
}

std::string boxRow(const std::string& text, int inner) {
  std::string padded = text;
  if (static_cast<int>(padded.size()) < inner) padded.resize(inner, ' ');
  return chars(glyph::kVertical) + padded + chars(glyph::kVertical);
}

void drawTitledBox(Kit& kit, int top, int left, int inner, const std::string& title,
                   const std::vector<std::string>& lines) {
  kit.putText(top, left, boxEdge(glyph::kTopLeft, inner, glyph::kTopRight));
  kit.putText(top + 1, left, boxRow(title, inner));
  kit.putText(top + 2, left, boxEdge(195, inner, 180));
  int row = top + 3;
  for (const std::string& line : lines) kit.putText(row++, left, boxRow(line, inner));
  // `row` now stands just past the last line: with top 5 and two lines, the bottom edge lands on
  // row 10.
  kit.putText(row, left, boxEdge(glyph::kBottomLeft, inner, glyph::kBottomRight));
}

}  // namespace melvo
