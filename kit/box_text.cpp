/*
 * Builds box rows and padded columns as strings; drawing them is left to the caller. Edges and
 * sided rows are all put together by the boxRow overloads.
 */
#include "kit/box_text.h"

#include "kit/screen_kit.h"

namespace melvo {

// Without the clamp a negative count would turn into a huge unsigned length.
std::string chars(unsigned char ch, int count) { return std::string(count > 0 ? count : 0, static_cast<char>(ch)); }

std::string boxRow(unsigned char left, const std::string& middle, unsigned char right) {
  return chars(left) + middle + chars(right);
}

std::string boxRow(unsigned char left, unsigned char fill, int count, unsigned char right) {
  return boxRow(left, chars(fill, count), right);
}

std::string boxEdge(unsigned char left, int inner, unsigned char right) {
  return boxRow(left, glyph::kHorizontal, inner, right);
}

// A text longer than the inner width is not cut, so it widens the row.
std::string sidedRow(const std::string& text, int inner) {
  return boxRow(glyph::kVertical, padRight(text, inner > 0 ? static_cast<size_t>(inner) : 0), glyph::kVertical);
}

std::string padRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// Cut first, then padded: width 3 turns ABCDE into ABC, and AB into AB plus one blank.
std::string fitTo(const std::string& text, size_t width) { return padRight(text.substr(0, width), width); }

}  // namespace melvo
