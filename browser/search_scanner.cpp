/*
 * Reads comma-separated text from front to back with one position, returning views into the text
 * where it can. Each field call skips leading blanks, finds the field's end and takes at most one
 * separator, so the next call starts on the next field, even across a line end. Only header()
 * keeps to a single line. copied_ tells whether the last text field sits in scratch_ instead.
 */
#include "browser/search_scanner.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "catalog/field_reader.h"

namespace melvo {
namespace {

// Bytes that end an unquoted field (comma, CR, LF) or must be dropped (NUL).
constexpr std::array<bool, 256> stopTable() {
  std::array<bool, 256> table{};
  table[','] = table['\r'] = table['\n'] = table['\0'] = true;
  return table;
}
constexpr std::array<bool, 256> kFieldStop = stopTable();

constexpr std::array<bool, 256> numberStopTable() {
  std::array<bool, 256> table{};
  table[','] = table['\r'] = table['\n'] = table[' '] = true;
  return table;
}
constexpr std::array<bool, 256> kNumberStop = numberStopTable();

// Where the next comma, CR, LF or NUL is, eight bytes at a time: fields
// are short, and a byte-by-byte loop spends most of a search's time here.
// In each word the lowest flagged byte is exactly the first stop byte.
size_t findStop(const char* data, size_t from, size_t size) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  // Sets the top bit of each zero byte; after the XOR a zero byte is a match. The subtraction's
  // borrow runs only upwards, so a false flag can only stand above a real one. In "ab,cdefg" the
  // comma sets bit 23, and 23 / 8 gives offset 2.
  auto zeroBytes = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  if constexpr (std::endian::native == std::endian::little) {
    while (from + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, data + from, 8);
      uint64_t found = zeroBytes(word ^ (kOnes * ',')) | zeroBytes(word ^ (kOnes * '\r')) |
                       zeroBytes(word ^ (kOnes * '\n')) | zeroBytes(word);
      if (found) return from + static_cast<size_t>(std::countr_zero(found)) / 8;
      from += 8;
    }
  }
  while (from < size && !kFieldStop[static_cast<unsigned char>(data[from])]) ++from;
  return from;
}

std::string_view trimEnd(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

FieldScanner::FieldScanner(std::string_view text) : text_(withoutFileMarks(text)) {}

void FieldScanner::skipBlanksAndTabs() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

// Takes one separator at most: "a,,b" has an empty field in the middle, and CR LF counts as one.
// Other text is left in place and becomes the next field.
void FieldScanner::consumeSeparator() {
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    consumeLineEnd();
  }
}

void FieldScanner::consumeLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
  }
}

bool FieldScanner::field(std::string_view& out) {
  copied_ = false;
  skipBlanksAndTabs();
  if (atEnd()) return false;
  const char* data = text_.data();
  size_t size = text_.size();
  if (data[pos_] == '"') {
    size_t open = pos_ + 1;
    const void* found = open < size ? std::memchr(data + open, '"', size - open) : nullptr;
    // Without a closing quote the field runs to the end of the text. Commas, line ends and
    // trailing blanks inside quotes are kept.
    size_t close = found ? static_cast<size_t>(static_cast<const char*>(found) - data) : size;
    out = text_.substr(open, close - open);
    pos_ = close < size ? close + 1 : close;
    while (pos_ < size && data[pos_] == ' ') ++pos_;
    consumeSeparator();
    return true;
  }
  size_t start = pos_;
  size_t end = findStop(data, pos_, size);
  if (end < size && data[end] == '\0') {
    // NUL bytes inside a field are dropped: only here is a copy needed.
    scratch_.assign(data + start, end - start);
    while (end < size && data[end] != ',' && data[end] != '\r' && data[end] != '\n') {
      if (data[end] != '\0') scratch_ += data[end];
      ++end;
    }
    copied_ = true;
  }
  pos_ = end;
  consumeSeparator();
  // Trimming comes after the NULs are dropped, so blanks in front of a final NUL go too.
  out = trimEnd(copied_ ? std::string_view(scratch_) : text_.substr(start, end - start));
  return true;
}

bool FieldScanner::integerField(int16_t& value) {
  skipBlanksAndTabs();
  if (atEnd()) return false;
  const char* data = text_.data();
  size_t size = text_.size();
  size_t start = pos_;
  while (pos_ < size && !kNumberStop[static_cast<unsigned char>(data[pos_])]) ++pos_;
  // A blank ends the number: "12 34" gives 12 and leaves 34 for the next call.
  value = parseInteger(text_.substr(start, pos_ - start));
  while (pos_ < size && data[pos_] == ' ') ++pos_;
  consumeSeparator();
  return true;
}

bool FieldScanner::header(std::string& mainName, std::string& secondPart) {
  if (atEnd()) return false;
  size_t end = lineEndFrom(text_, pos_);
  // A scanner of its own keeps a missing second name or an unclosed quote from reaching into the
  // next line. The names are copied because a view may point into this local scanner's scratch_.
  FieldScanner line(text_.substr(pos_, end - pos_), FieldReader::Text::Part);
  pos_ = end;
  consumeLineEnd();
  std::string_view part;
  mainName = line.field(part) ? std::string(part) : std::string();
  secondPart = line.field(part) ? std::string(part) : std::string();
  return true;
}

}  // namespace melvo
