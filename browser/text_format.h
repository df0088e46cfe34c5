// Small text shapes the browser's screens write.
#pragma once

#include <string>

namespace melvo::browser {

// The text followed by blanks up to `width` characters; longer texts stay whole.
inline std::string padRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The text cut or padded to exactly `width` characters.
inline std::string fitTo(const std::string& text, size_t width) {
  return padRight(text.substr(0, width), width);
}

}  // namespace melvo::browser
