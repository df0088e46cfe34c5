// The progress bar: drawn on a terminal for a long run only, redrawn when
// the percentage moves, and taken off the line at the end.
#include "catalog_tool/progress_bar.h"
#include "tool_harness.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

TEST(ProgressBar, OnlyOnATerminalAndForALongRun) {
  std::ostringstream notTerminal, shortRun;
  {
    // The total is large enough for a bar, so only the missing terminal keeps this one silent; the
    // next has the terminal but too small a total.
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
  // advance takes the position reached, not a step: 500 of 1000 is 50 %, which fills 20 of the 40
  // cells.
  bar.advance(500);
  bar.advance(1000);
  bar.finish();
  // A second finish writes nothing; the expected text has the line cleared once.
  bar.finish();
  // The blanks cover the longest line: 9 for "importing", 40 cells, and 8 for " [", "] " and
  // "100%".
  EXPECT_EQ(err.str(), "\rimporting [" + std::string(40, '.') + "] 0%" + "\rimporting [" + std::string(20, '#') +
                           std::string(20, '.') + "] 50%" + "\rimporting [" + std::string(40, '#') + "] 100%" + "\r" +
                           std::string(9 + 40 + 8, ' ') + "\r");
}

TEST(ProgressBar, ALongImportShowsItOnAStandardErrorThatIsATerminal) {
  TestDrive from;
  CatalogShape shape;
  shape.letters = 4;
  generateCatalog(from.root() + "/CATALOG", shape);
  std::string rows = runTool(from, {"export"}).out;
  // Makes sure the input is large, over 4 MiB, so that a missing bar cannot be put down to a short
  // run.
  ASSERT_GT(rows.size(), 4u << 20);
  for (bool terminal : {true, false}) {
    // Each round needs an empty drive, or the second would find every row there already and add
    // nothing.
    TestDrive to;
    ScriptedPlatform platform(to.root());
    ToolRun run = runTool(platform, {"import", "-"}, rows, terminal);
    EXPECT_EQ(run.status, kDone);
    EXPECT_EQ(run.out, "added 600 artists, 30600 albums, 120600 songs; 0 rows refused\n");
    if (!terminal) {
      EXPECT_EQ(run.err, "");
      continue;
    }
    // rfind from position 0 matches at the start only, so the output has to begin with the empty
    // bar.
    EXPECT_EQ(run.err.rfind("\rimporting [" + std::string(40, '.') + "] 0%", 0), 0u);
    EXPECT_NE(run.err.find("\rimporting [" + std::string(40, '#') + "] 100%\r"), std::string::npos);
    EXPECT_EQ(run.err.substr(run.err.size() - 2), " \r");  // the line is left blank for what follows
  }
}

}  // namespace
}  // namespace melvo::testing
