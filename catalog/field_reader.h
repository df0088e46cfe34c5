// The two field readers every suite file is read with (comma-separated
// fields, quotes, the line ends of catalog/line_ends.h), plus whole lines.
// One read position is shared by all of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace melvo {

class FieldReader {
 public:
  // A whole file's text: final 1Ah bytes (DOS end of file) and a leading
  // byte-order mark are not part of it. A part of a text (one block's
  // lines, one line) is read as it stands.
  enum class Text { WholeFile, Part };
  explicit FieldReader(std::string text, Text kind = Text::WholeFile);
  // Reads bytes it does not hold (a mapped file): they must outlive it.
  struct Borrowed {};
  FieldReader(Borrowed, std::string_view text, Text kind = Text::WholeFile);
  // What it reads may be its own string: a move points at the moved one.
  FieldReader(FieldReader&& other) noexcept;
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  // A text field; nothing when only blanks are left.
  std::optional<std::string> readField();
  // A 16-bit number field; nothing when only blanks are left. Text that is
  // no number reads as 0, numbers beyond 16 bits are held at the limit.
  std::optional<int16_t> readIntegerField();
  // Everything up to the line end; nothing at the end of the text.
  std::optional<std::string> readLine();
  // Passes the rest of the line and its line end.
  void skipLine();
  // Passes lines up to and including the next empty one (the end of an
  // artist block); false when the text ended first.
  bool skipBlock();
  bool atEnd() const { return pos_ >= text_.size(); }
  size_t position() const { return pos_; }
  size_t size() const { return text_.size(); }
  std::string slice(size_t from, size_t to) const { return std::string(text_.substr(from, to - from)); }
  // The text as read: without the marks the constructor took off.
  std::string_view text() const { return text_; }

 private:
  bool peekIs(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  void skipBlanks();
  void consumeLineEnd();
  std::string owned_;
  bool borrowed_ = false;
  std::string_view text_;  // owned_ unless borrowed
  size_t pos_ = 0;
};

// Turns the text of a number field into a 16-bit value the way the
// readers do: optional sign, decimal digits, anything after them ignored.
int16_t parseInteger(std::string_view text);

}  // namespace melvo
