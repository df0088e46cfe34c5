// Rows of boxes and columns as whole strings of code page 437 characters,
// for every screen that draws its frames row by row.
#pragma once

#include <cstddef>
#include <string>

namespace melvo {

// `count` times the character `ch` (nothing for a count below 1).
std::string chars(unsigned char ch, int count = 1);
// `left`, the middle text, `right`.
std::string boxRow(unsigned char left, const std::string& middle, unsigned char right);
// `left`, `count` times `fill`, `right`.
std::string boxRow(unsigned char left, unsigned char fill, int count, unsigned char right);
// A single-line box edge: `left`, `inner` horizontal lines, `right`.
std::string boxEdge(unsigned char left, int inner, unsigned char right);
// A single-line box row: a vertical line, the text padded with blanks to
// `inner`, a vertical line.
std::string sidedRow(const std::string& text, int inner);

// The text followed by blanks up to `width` characters; longer texts stay whole.
std::string padRight(const std::string& text, size_t width);
// The text cut or padded to exactly `width` characters.
std::string fitTo(const std::string& text, size_t width);

}  // namespace melvo
