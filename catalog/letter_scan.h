// The scan's reading of one letter file as it arrives piece by piece: the
// artists' names exactly as BlockWalker reads them over the whole text
// (each block's header line, then its lines up to the first empty one;
// line ends as in catalog/line_ends.h). Only the header lines are kept; the
// rest is looked at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "catalog/catalog.h"

namespace melvo {

class LetterScan {
 public:
  // The names go to out[0], out[1]... at most `limit` of them.
  LetterScan(ArtistEntry* out, int limit);

  // The next piece of the file; false once no more names are wanted.
  bool take(std::string_view piece);
  // The file has ended.
  void finish();
  int count() const { return count_; }

 private:
  bool full() const { return count_ >= limit_; }
  // The text after the byte-order mark: 1Ah bytes that end it are held
  // back until more text follows them.
  void pass(std::string_view text);
  void feed(std::string_view text);
  void addHeader();

  ArtistEntry* out_;
  int limit_;
  int count_ = 0;
  // The first three bytes, until they are known to be a mark or text.
  std::string start_;
  bool started_ = false;
  size_t heldEofMarks_ = 0;
  // Header: a header line, kept (with whether any byte of it came);
  // Body: the block's other lines, passed.
  enum class Mode { Header, Body } mode_ = Mode::Header;
  std::string line_;
  bool lineStarted_ = false;
  // Where the next byte stands: at a line start, after a CR that ended a
  // line (a LF next is part of its line end), or inside a line.
  enum class At { LineStart, AfterCr, MidLine } at_ = At::LineStart;
};

}  // namespace melvo
