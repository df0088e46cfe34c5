// One artist block's songs and albums as views into the letter file's
// bytes, for the tools that pass the whole catalog through at once (the
// blocks found by BlockWalker). It takes only the plain lines the suite
// writes and gives up on anything else, where the readers of
// catalog/block_body take over (a test and a fuzz target hold the two
// equal).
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
  bool asciiAlbums = false;  // every album title known to hold printable ASCII only
};

// `body` runs from the line after the header to the block's end line
// (included). False when a line is not plain: then nothing is to be taken
// from `view`.
bool readPlainBlockBody(std::string_view body, BlockView& view);

}  // namespace melvo
