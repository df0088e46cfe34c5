// Finding a text in a letter file's bytes at the pace of grep: the
// catalog-wide searches look through 23 MB for a few bytes and read in
// full only what may hold them.
#pragma once

#include <cstddef>
#include <string_view>

namespace melvo {

// Where `needle` first occurs in `text` at or after `from`; npos when it
// does not (an empty needle is found at `from`). Tests 64, 32 or 16 positions
// at a time for the needle's first and last byte where the machine can.
size_t findText(std::string_view text, std::string_view needle, size_t from = 0);
// The same, stopping also at the first NUL byte (which may end the text
// before the needle could).
size_t findTextOrNul(std::string_view text, std::string_view needle, size_t from = 0);

}  // namespace melvo
