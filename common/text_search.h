// Finding a text in a letter file's bytes at the pace of grep: the
// catalog-wide searches look through 23 MB for a few bytes and read in
// full only what may hold them.
#pragma once

#include <cstddef>
#include <string_view>

namespace melvo {

// Where `needle` first occurs in `text` at or after `from`; npos when it
// does not (an empty needle is found at `from`). Tests 32 or 16 positions
// at a time for the needle's first and last byte where the machine can.
size_t findText(std::string_view text, std::string_view needle, size_t from = 0);

// Where the first empty line starts (one that is only LF or CR LF, or a
// lone CR at the very end), counting as line starts `from` and each byte
// after a LF; a CR not followed by LF stays inside its line. npos when
// there is none. The scan passes a whole block this way.
size_t findEmptyLine(std::string_view text, size_t from);

}  // namespace melvo
