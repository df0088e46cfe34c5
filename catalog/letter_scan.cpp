#include "catalog/letter_scan.h"

#include <algorithm>
#include <utility>

#include "catalog/field_reader.h"
#include "catalog/line_ends.h"

namespace melvo {

LetterScan::LetterScan(ArtistEntry* out, int limit) : out_(out), limit_(limit) {}

bool LetterScan::take(std::string_view piece) {
  if (full()) return false;
  if (!started_) {
    size_t first = std::min(piece.size(), 3 - start_.size());
    start_.append(piece.substr(0, first));
    piece.remove_prefix(first);
    if (start_.size() < 3) return true;
    started_ = true;
    if (fileMarkLength(start_) == 0) pass(start_);
  }
  if (!piece.empty()) pass(piece);
  return !full();
}

void LetterScan::finish() {
  if (!started_) {
    started_ = true;
    if (!start_.empty()) pass(start_);
  }
  // A last header line without a line end is a header all the same.
  if (!full() && mode_ == Mode::Header && lineStarted_) addHeader();
}

void LetterScan::pass(std::string_view text) {
  size_t kept = text.size();
  while (kept > 0 && text[kept - 1] == '\x1a') --kept;
  if (kept == 0) {
    heldEofMarks_ += text.size();
    return;
  }
  // Marks held back are text after all: more text follows them.
  if (heldEofMarks_ > 0) feed(std::string(heldEofMarks_, '\x1a'));
  heldEofMarks_ = text.size() - kept;
  feed(text.substr(0, kept));
}

namespace {

// The end of a field that starts at `from` and ends at `stop` (a comma or
// the line's end), without the blanks before it.
size_t trimmedEnd(std::string_view line, size_t from, size_t stop) {
  while (stop > from && line[stop - 1] == ' ') --stop;
  return stop;
}

size_t afterBlanksAndTabs(std::string_view line, size_t pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  return pos;
}

// The two fields of a header line as readField gives them, when the line
// holds no quote and no NUL byte; false, nothing taken, otherwise.
bool plainHeader(std::string_view line, ArtistEntry& entry) {
  size_t first = line.size(), second = line.size();
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"' || c == '\0') return false;
    if (c == ',') {
      if (first == line.size()) {
        first = i;
      } else if (second == line.size()) {
        second = i;
      }
    }
  }
  size_t start = afterBlanksAndTabs(line, 0);
  entry.mainName.assign(line.data() + start, trimmedEnd(line, start, std::max(start, first)) - start);
  start = first < line.size() ? afterBlanksAndTabs(line, first + 1) : line.size();
  entry.secondPart.assign(line.data() + start, trimmedEnd(line, start, std::max(start, second)) - start);
  return true;
}

}  // namespace

void LetterScan::addHeader() {
  ArtistEntry& entry = out_[count_];
  if (!plainHeader(line_, entry)) {
    FieldReader fields(std::move(line_), FieldReader::Text::Part);
    entry.mainName = fields.readField().value_or("");
    entry.secondPart = fields.readField().value_or("");
  }
  line_.clear();  // moved from or not: made empty
  ++count_;
  lineStarted_ = false;
}

void LetterScan::feed(std::string_view text) {
  const size_t size = text.size();
  size_t pos = 0;
  while (pos < size && !full()) {
    if (at_ == At::AfterCr) {
      at_ = At::LineStart;
      if (text[pos] == '\n') {
        ++pos;
        continue;
      }
    }
    if (mode_ == Mode::Header || at_ == At::MidLine) {
      if (mode_ == Mode::Header) lineStarted_ = true;
      size_t end = lineEndFrom(text, pos);
      if (mode_ == Mode::Header) line_.append(text.substr(pos, end - pos));
      if (end == size) return;
      if (mode_ == Mode::Header) addHeader();
      mode_ = Mode::Body;
      pos = end + 1;
      at_ = text[end] == '\r' ? At::AfterCr : At::LineStart;
      continue;
    }
    size_t empty = emptyLineFrom(text, pos);
    if (empty == size) {
      char last = text[size - 1];
      at_ = last == '\n' ? At::LineStart : (last == '\r' ? At::AfterCr : At::MidLine);
      return;
    }
    mode_ = Mode::Header;
    pos = empty + 1;
    at_ = text[empty] == '\r' ? At::AfterCr : At::LineStart;
  }
}

}  // namespace melvo
