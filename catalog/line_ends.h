// Where a line ends in every suite file, one rule for every reader,
// skipper and copier: CR LF, a lone LF or a lone CR (files from DOS, Unix
// and old Mac editors alike). A UTF-8 byte-order mark before the first
// line and 1Ah bytes at the very end (DOS end of file) are not text.
#pragma once

#include <cstddef>
#include <string_view>

namespace melvo {

inline bool isLineEndByte(char c) { return c == '\r' || c == '\n'; }

// The text without a leading byte-order mark and trailing 1Ah bytes.
std::string_view withoutFileMarks(std::string_view text);
// How many bytes a byte-order mark at the start of the text takes (0 or 3).
size_t fileMarkLength(std::string_view text);

// Index of the CR or LF that ends the line starting at `from`; the size
// when the text ends first.
size_t lineEndFrom(std::string_view text, size_t from);
// The position after the line end at `at` (CR LF, CR or LF).
size_t afterLineEnd(std::string_view text, size_t at);
// Start of the first empty line at or after the line start `from`; the
// size when there is none.
size_t emptyLineFrom(std::string_view text, size_t from);
// Whether the text's last line is an empty one (a closed block).
bool endsInEmptyLine(std::string_view text);

// One line of a text: without its line end, and with it.
struct TextLine {
  std::string_view text;
  std::string_view whole;
};
// The line starting at `pos`, which moves past it; false at `end`.
bool nextLine(std::string_view all, size_t& pos, size_t end, TextLine& line);

}  // namespace melvo
