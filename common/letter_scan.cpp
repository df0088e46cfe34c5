/*
 * Finds the artist names of one letter file while it arrives in pieces of any size, writing them
 * straight into the caller's array. take sets a leading file mark aside and hands the bytes to
 * pass, which holds back trailing 1Ah bytes, and feed then alternates between a header line, which
 * it collects, and a body, which it skips up to the next empty line. Mode, line position and the
 * unfinished header live between calls, so a cut may fall anywhere, even between CR and LF. finish
 * has to follow the last piece, or a file under three bytes and an unended last header would be
 * lost.
 */
#include "common/letter_scan.h"

#include <utility>

#include "common/field_reader.h"
#include "common/line_ends.h"

namespace melvo {

LetterScan::LetterScan(ArtistEntry* out, int limit) : out_(out), limit_(limit) {}

bool LetterScan::take(std::string_view piece) {
  if (full()) return false;
  if (!started_) {
    // A file mark is three bytes and may itself be cut, so nothing is passed on until three bytes
    // have gathered.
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
    // A piece of nothing but 1Ah only adds to the count; whether they are text depends on what
    // follows.
    heldEofMarks_ += text.size();
    return;
  }
  // Marks held back are text after all: more text follows them.
  if (heldEofMarks_ > 0) feed(std::string(heldEofMarks_, '\x1a'));
  heldEofMarks_ = text.size() - kept;
  feed(text.substr(0, kept));
}

void LetterScan::addHeader() {
  FieldReader fields(std::move(line_), FieldReader::Text::Part);
  out_[count_].mainName = fields.readField().value_or("");
  out_[count_].secondPart = fields.readField().value_or("");
  ++count_;
  line_.clear();  // moved from: any state, so made empty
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
    // emptyLineFrom takes its starting point for the start of a line, so a line cut by the piece's
    // end is finished here first. After "abc", a piece starting with CR LF ends that line and is
    // no empty line.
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
      // No empty line in this piece: its last byte tells the next call where it stands.
      at_ = last == '\n' ? At::LineStart : (last == '\r' ? At::AfterCr : At::MidLine);
      return;
    }
    // The empty line closes the block, so the next line is a header. In "A", "x", an empty line
    // and "B", A and B are taken and x is skipped.
    mode_ = Mode::Header;
    pos = empty + 1;
    at_ = text[empty] == '\r' ? At::AfterCr : At::LineStart;
  }
}

}  // namespace melvo
