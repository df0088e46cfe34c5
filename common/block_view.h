// One artist block's songs and albums as views into the letter file's
// bytes, for the tools that pass the whole catalog through at once. It
// takes only the plain lines the suite writes and gives up on anything
// else, where readBlockBody is the reader (a test holds the two equal).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace melvo {

struct SongView {
  std::string_view title;
  int16_t album = 0;
  bool ascii = false;  // known to hold printable ASCII only
};

struct BlockView {
  std::vector<SongView> songs;
  std::vector<std::string_view> albums;
};

// Where one block lies in a letter file's bytes, found by the readers'
// rules (the header is one line to CR LF, LF or CR; the block ends after
// its first empty line, or at the end of the text).
struct BlockSpan {
  size_t begin = 0;
  size_t bodyBegin = 0;
  size_t end = 0;
  std::string_view headerLine;
};
// The block starting at `pos`; false at the end of the text.
bool nextBlockSpan(std::string_view text, size_t pos, BlockSpan& span);

// `body` runs from the line after the header to the block's end line
// (included). False when a line is not plain: then nothing is to be taken
// from `view`.
bool readPlainBlockBody(std::string_view body, BlockView& view);

}  // namespace melvo
