// The scan's reading of one letter file as it arrives piece by piece: the
// artists' names exactly as readHeader reads each block's first line, the
// blocks passed as skipBlock passes them, in a FieldReader over the whole
// text. Only the header lines are kept; the rest is looked at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/catalog.h"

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
  void feed(std::string_view text);
  void addHeader();

  ArtistEntry* out_;
  int limit_;
  int count_ = 0;
  enum class Mode { Header, HeaderCr, Body } mode_ = Mode::Header;
  // Header: the line so far, and whether any byte of it came.
  std::string line_;
  bool lineStarted_ = false;
  // Body: whether the next byte starts a line, and whether a line began
  // with a CR whose next byte has not come yet.
  bool atLineStart_ = true;
  bool pendingCr_ = false;
  // 1Ah bytes that ended the last piece: not text when the file ends there.
  size_t heldEofMarks_ = 0;
};

}  // namespace melvo
