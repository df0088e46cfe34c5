/*
 * Reads comma- and line-separated values from a text through one cursor, pos_. Each field read
 * also consumes the comma or line end after its value, so calls can follow one another, while
 * readLine and skipBlock move by whole lines and blocks. An empty field comes back as an empty
 * string; no value at all means the text has run out.
 */
#include "common/field_reader.h"

#include <algorithm>
#include <cstring>

#include "common/text_search.h"

namespace melvo {

FieldReader::FieldReader(std::string text) : text_(std::move(text)) {
  while (!text_.empty() && text_.back() == '\x1a') text_.pop_back();
}

void FieldReader::skipBlanks() {
  while (peekIs(' ')) ++pos_;
}

// Consumes CR LF, a lone CR or a lone LF.
void FieldReader::consumeLineEnd() {
  if (peekIs('\r')) {
    ++pos_;
    if (peekIs('\n')) ++pos_;
  } else if (peekIs('\n')) {
    ++pos_;
  }
}

std::optional<std::string> FieldReader::readField() {
  while (peekIs(' ') || peekIs('\t')) ++pos_;
  if (atEnd()) return std::nullopt;
  std::string field;
  // Inside quotes commas and line ends belong to the field, and a quote left open takes the rest
  // of the text. Whatever follows the closing quote stays for the next read: `"A"B` gives A, then
  // B.
  if (peekIs('"')) {
    ++pos_;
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
  while (!atEnd()) {
    char c = text_[pos_];
    if (c == ',') {
      ++pos_;
      break;
    }
    if (c == '\r' || c == '\n') {
      consumeLineEnd();
      break;
    }
    if (c != '\0') field += c;
    ++pos_;
  }
  while (!field.empty() && field.back() == ' ') field.pop_back();
  return field;
}

std::optional<int16_t> FieldReader::readIntegerField() {
  while (peekIs(' ') || peekIs('\t')) ++pos_;
  if (atEnd()) return std::nullopt;
  size_t start = pos_;
  // A blank ends the number as well, so `12 34` gives 12 and leaves 34 for the next read. Text
  // without leading digits gives 0.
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

size_t FieldReader::lineEndFrom(size_t from) const {
  const char* data = text_.data();
  const void* lf = std::memchr(data + from, '\n', text_.size() - from);
  size_t limit = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : text_.size();
  // Searching for a CR only up to the LF keeps a text without CRs from being scanned to its end
  // for every line.
  const void* cr = std::memchr(data + from, '\r', limit - from);
  return cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : limit;
}

std::optional<std::string> FieldReader::readLine() {
  if (atEnd()) return std::nullopt;
  size_t end = lineEndFrom(pos_);
  std::string line(text_, pos_, end - pos_);
  pos_ = end;
  consumeLineEnd();
  return line;
}

// Lines start only after line feeds: a CR that is not part of CR LF stays
// inside its line. The whole catalog passes through here on a scan.
bool FieldReader::skipBlock() {
  size_t empty = findEmptyLine(text_, pos_);
  if (empty == std::string::npos) {
    pos_ = text_.size();
    return false;
  }
  pos_ = std::min(empty + (text_[empty] == '\r' ? 2 : 1), text_.size());
  return true;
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
    // Capping at each digit prevents overflow, and 32768 rather than 32767 lets -32768 through:
    // `-40000` ends as -32768, `40000` as 32767.
    if (value > 32768) value = 32768;
    ++i;
  }
  if (negative) value = -value;
  if (value > 32767) value = 32767;
  if (value < -32768) value = -32768;
  return static_cast<int16_t>(value);
}

}  // namespace melvo
