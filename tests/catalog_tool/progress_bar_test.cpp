// The progress bar: drawn on a terminal for a long run only, redrawn when
// the percentage moves, and taken off the line at the end.
#include "catalog_tool/progress_bar.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

TEST(ProgressBar, OnlyOnATerminalAndForALongRun) {
  std::ostringstream notTerminal, shortRun;
  {
    ProgressBar bar(notTerminal, false, 1000000, "importing");
    bar.advance(500000);
  }
  {
    ProgressBar bar(shortRun, true, 10, "importing");
    bar.advance(5);
  }
  EXPECT_EQ(notTerminal.str(), "");
  EXPECT_EQ(shortRun.str(), "");
}

TEST(ProgressBar, RedrawsOnEachPercentAndClearsItsLine) {
  std::ostringstream err;
  ProgressBar bar(err, true, 1000, "importing", 100);
  bar.advance(0);
  bar.advance(4);  // still 0 %
  bar.advance(500);
  bar.advance(1000);
  bar.finish();
  bar.finish();
  EXPECT_EQ(err.str(), "\rimporting [" + std::string(40, '.') + "] 0%" + "\rimporting [" + std::string(20, '#') +
                           std::string(20, '.') + "] 50%" + "\rimporting [" + std::string(40, '#') + "] 100%" + "\r" +
                           std::string(9 + 40 + 8, ' ') + "\r");
}

}  // namespace
}  // namespace melvo::testing
