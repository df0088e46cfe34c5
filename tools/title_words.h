// Common English words as they come in song and album titles and band
// names, most frequent first, and given names for artists' second parts.
#pragma once

#include <span>
#include <string_view>

namespace melvo {

std::span<const std::string_view> titleWords();
std::span<const std::string_view> givenNames();

}  // namespace melvo
