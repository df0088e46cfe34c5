// melvo-catalog: the catalog out (export), in (import) and checked
// (check), on the drive and files path the programs use.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace melvo {

class Drive;

struct ToolStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
  // Where the progress bar is drawn, past the filter that shows control
  // bytes visibly (its CR must act); standard error when none is given.
  std::ostream* bar = nullptr;
  // Where an export writes its rows, past the filter too: they are made
  // only of code page 437 glyphs and CR LF, and a filter pass over 40 MB
  // would double the export's time. Standard output when none is given.
  std::ostream* rows = nullptr;
};

// Exit statuses: done with nothing to report, done with rows refused or
// findings, nothing changed because of an error.
inline constexpr int kDone = 0;
inline constexpr int kReported = 2;
inline constexpr int kFailed = 1;

int runCatalogTool(Drive& drive, const std::vector<std::string>& args, ToolStreams& streams);

}  // namespace melvo
