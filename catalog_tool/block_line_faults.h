// The lines of an artist block that the programs read out of step with the
// lines themselves: a song line without an album number or with one that
// is no number, a title holding a comma, a title in double quotes, no
// album marker. Each puts what follows it in the wrong place (an album
// shown as a song, one album read as two).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace melvo {

struct LineFault {
  int line = 0;  // counted from the block's header line, which is 0
  std::string text;
};

// `body`: the block's lines after its header, each ended by CR LF, its end
// line included.
std::vector<LineFault> blockLineFaults(std::string_view body);

}  // namespace melvo
