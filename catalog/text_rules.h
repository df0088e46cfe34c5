// Catalog text and the UTF-8 of the outside world: CP437 bytes out as
// UTF-8, and UTF-8 in as the editors take typed text (upper case, a letter
// without a CP437 capital as its base letter, blanks at the ends dropped).
#pragma once

#include <string>
#include <string_view>

namespace melvo {

// Appends a CP437 text as UTF-8.
void appendAsUtf8(std::string& out, std::string_view cp437);

enum class TextFault { None, NotUtf8, NotCp437, ControlCharacter };

// The catalog form of a UTF-8 text; `cp437` holds it when None is returned.
TextFault catalogText(std::string_view utf8, std::string& cp437);

// The text without the blanks at its ends.
std::string_view withoutEndBlanks(std::string_view text);

// A CP437 text in upper case (a lower-case letter without a capital in
// CP437 becomes its base letter, the sharp s SS).
std::string upperCase(std::string_view cp437);

}  // namespace melvo
