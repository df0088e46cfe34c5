// Rows of boxes drawn as whole strings of code page 437 characters.
#pragma once

#include <string>

namespace melvo::browser {

inline std::string boxRow(unsigned char left, const std::string& middle, unsigned char right) {
  return std::string(1, static_cast<char>(left)) + middle + std::string(1, static_cast<char>(right));
}

inline std::string boxRow(unsigned char left, unsigned char fill, int count, unsigned char right) {
  return boxRow(left, std::string(count, static_cast<char>(fill)), right);
}

}  // namespace melvo::browser
