// Code page 437, the character set of the suite's screens and texts, and
// its meeting point with the UTF-8 of a terminal.
#pragma once

#include <string>

namespace melvo {

// The Unicode glyph a DOS screen shows for a CP437 byte (0x00 and 0xFF are
// blanks and show as a space).
char32_t cp437ToUnicode(unsigned char byte);

// The CP437 byte of a typed character, or -1 when code page 437 has none.
// Only the upper half (0x80-0xFF) is taken from the glyph table, so a typed
// or pasted symbol never turns into a control key.
int unicodeToCp437(char32_t codePoint);

// Appends the UTF-8 bytes of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

// A CP437 text as UTF-8.
std::string cp437ToUtf8(const std::string& text);

}  // namespace melvo
