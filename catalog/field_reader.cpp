/*
 * Cuts a text into fields and lines by moving one position, pos_, forward through the view text_.
 * Each read takes a value and then passes the comma or line end behind it, so that the next call
 * starts on the following field or line. The view points into the reader's own string or into
 * borrowed bytes, which is why construction and moves take care where it points.
 */
#include "catalog/field_reader.h"

#include <cstring>

#include "catalog/line_ends.h"

namespace melvo {

FieldReader::FieldReader(std::string text, Text kind) : owned_(std::move(text)) {
  if (kind == Text::WholeFile) {
    std::string_view kept = withoutFileMarks(owned_);
    // The offset is taken before owned_ is edited, since kept points into it; the tail is cut
    // before the front because start + kept.size() counts from the old front.
    size_t start = static_cast<size_t>(kept.data() - owned_.data());
    owned_.resize(start + kept.size());
    owned_.erase(0, start);
  }
  text_ = owned_;
}

FieldReader::FieldReader(Borrowed, std::string_view text, Text kind)
    : borrowed_(true), text_(kind == Text::WholeFile ? withoutFileMarks(text) : text) {}

FieldReader::FieldReader(FieldReader&& other) noexcept
    : owned_(std::move(other.owned_)), borrowed_(other.borrowed_), text_(other.text_), pos_(other.pos_) {
  // Moving a short string can copy its characters to a new address, so the view is taken again;
  // borrowed bytes stay where they are.
  if (!borrowed_) text_ = owned_;
  other.text_ = other.owned_;
  other.pos_ = 0;
}

void FieldReader::skipBlanks() {
  while (peekIs(' ')) ++pos_;
}

void FieldReader::consumeLineEnd() { pos_ = afterLineEnd(text_, pos_); }

std::optional<std::string> FieldReader::readField() {
  while (peekIs(' ') || peekIs('\t')) ++pos_;
  if (atEnd()) return std::nullopt;
  std::string field;
  if (peekIs('"')) {
    ++pos_;
    // Between quotes, commas and line ends are text, and blanks before the closing quote stay: "A,
    // B ",5 gives A, B with its last blank.
    size_t close = text_.find('"', pos_);
    if (close == std::string::npos) close = text_.size();
    field.assign(text_, pos_, close - pos_);
    pos_ = close < text_.size() ? close + 1 : close;
    skipBlanks();
    if (peekIs(',')) {
      ++pos_;
    } else {
      consumeLineEnd();
    }
    return field;
  }
  // Runs of plain bytes are copied at once; NUL bytes are dropped.
  const char* data = text_.data();
  const size_t size = text_.size();
  while (pos_ < size) {
    size_t start = pos_;
    while (pos_ < size && data[pos_] != ',' && data[pos_] != '\r' && data[pos_] != '\n' && data[pos_] != '\0')
      ++pos_;
    field.append(data + start, pos_ - start);
    if (pos_ == size) break;
    if (data[pos_] == ',') {
      ++pos_;
      break;
    }
    if (data[pos_] != '\0') {
      consumeLineEnd();
      break;
    }
    ++pos_;
  }
  while (!field.empty() && field.back() == ' ') field.pop_back();
  return field;
}

std::optional<int16_t> FieldReader::readIntegerField() {
  while (peekIs(' ') || peekIs('\t')) ++pos_;
  if (atEnd()) return std::nullopt;
  size_t start = pos_;
  while (!atEnd() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n' &&
         text_[pos_] != ' ')
    ++pos_;
  std::string_view digits(text_.data() + start, pos_ - start);
  int16_t value = parseInteger(digits);
  skipBlanks();
  if (peekIs(',')) {
    ++pos_;
  } else {
    consumeLineEnd();
  }
  return value;
}

std::optional<std::string> FieldReader::readLine() {
  if (atEnd()) return std::nullopt;
  size_t end = lineEndFrom(text_, pos_);
  std::string line(text_, pos_, end - pos_);
  pos_ = end;
  consumeLineEnd();
  return line;
}

void FieldReader::skipLine() {
  pos_ = lineEndFrom(text_, pos_);
  consumeLineEnd();
}

bool FieldReader::skipBlock() {
  size_t empty = emptyLineFrom(text_, pos_);
  pos_ = afterLineEnd(text_, empty);
  return empty < text_.size();
}

int16_t parseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    // Held at 32768 after each digit so that a long number cannot overflow, and not at 32767, so
    // that -32768 still fits: 40000 ends as 32767, -40000 as -32768.
    if (value > 32768) value = 32768;
    ++i;
  }
  if (negative) value = -value;
  if (value > 32767) value = 32767;
  if (value < -32768) value = -32768;
  return static_cast<int16_t>(value);
}

}  // namespace melvo
