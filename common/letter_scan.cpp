#include "common/letter_scan.h"

#include <cstring>
#include <utility>

#include "common/field_reader.h"
#include "common/text_search.h"

namespace melvo {

LetterScan::LetterScan(ArtistEntry* out, int limit) : out_(out), limit_(limit) {}

bool LetterScan::take(std::string_view piece) {
  if (full()) return false;
  size_t text = piece.size();
  while (text > 0 && piece[text - 1] == '\x1a') --text;
  if (text == 0) {
    heldEofMarks_ += piece.size();
    return true;
  }
  // Marks held back are text after all: more text follows them.
  if (heldEofMarks_ > 0) feed(std::string(heldEofMarks_, '\x1a'));
  heldEofMarks_ = piece.size() - text;
  feed(piece.substr(0, text));
  return !full();
}

void LetterScan::finish() {
  // A last header line without a line end is a header all the same.
  if (!full() && mode_ == Mode::Header && lineStarted_) addHeader();
}

void LetterScan::addHeader() {
  FieldReader fields(std::move(line_));
  out_[count_].mainName = fields.readField().value_or("");
  out_[count_].secondPart = fields.readField().value_or("");
  ++count_;
  line_.clear();  // moved from: any state, so made empty
  lineStarted_ = false;
}

// The rules of readLine (a line ends at its first CR or LF; CR LF, a lone
// CR or a lone LF is passed) and skipBlock (lines start after a LF; the
// block ends after an empty line: LF, CR LF, or a CR that ends the text).
void LetterScan::feed(std::string_view text) {
  const char* data = text.data();
  const size_t size = text.size();
  size_t pos = 0;
  while (pos < size && !full()) {
    if (mode_ == Mode::Header) {
      lineStarted_ = true;
      const void* lf = std::memchr(data + pos, '\n', size - pos);
      size_t limit = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
      const void* cr = std::memchr(data + pos, '\r', limit - pos);
      size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : limit;
      line_.append(data + pos, end - pos);
      if (end == size) return;
      pos = end + 1;
      mode_ = data[end] == '\r' ? Mode::HeaderCr : Mode::Body;
      atLineStart_ = true;
      addHeader();
      continue;
    }
    if (mode_ == Mode::HeaderCr) {
      if (data[pos] == '\n') ++pos;
      mode_ = Mode::Body;
      continue;
    }
    if (pendingCr_) {
      pendingCr_ = false;
      if (data[pos] == '\n') {
        mode_ = Mode::Header;
        ++pos;
        continue;
      }
      atLineStart_ = false;
    }
    if (!atLineStart_) {
      const void* lf = std::memchr(data + pos, '\n', size - pos);
      if (lf == nullptr) return;
      pos = static_cast<size_t>(static_cast<const char*>(lf) - data) + 1;
      atLineStart_ = true;
      if (pos == size) return;
    }
    size_t empty = findEmptyLine(text, pos);
    if (empty == std::string_view::npos) {
      atLineStart_ = data[size - 1] == '\n';
      return;
    }
    if (data[empty] == '\r' && empty + 1 == size) {
      // Whether this CR ends the text is known with the next piece.
      pendingCr_ = true;
      return;
    }
    pos = empty + (data[empty] == '\r' ? 2 : 1);
    mode_ = Mode::Header;
  }
}

}  // namespace melvo
