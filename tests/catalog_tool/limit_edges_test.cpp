// The tool at the 150-block limit of a letter file, with a 151st block
// behind the 150th: export takes the 150th and not the next, check names
// the 151st, and import writes into the 150th while the 151st stays byte
// for byte and no new artist joins the letter.
#include "tool_harness.h"

namespace melvo::testing {
namespace {

std::string artistName(int n) {
  std::string digits = std::to_string(n);
  return "A" + std::string(3 - digits.size(), '0') + digits;
}
std::string numberedBlock(int n) { return crlf({artistName(n) + ", ", "SONG,  0", "**AL%**", "ALBUM", ""}); }

std::string blocks(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += numberedBlock(n);
  return text;
}

// The export holds every block, and names the first one the programs do
// not show: the 151st, not the 150th.
TEST(LimitEdges, ExportNamesTheHundredFiftyFirstBlockAndNotTheHundredFiftieth) {
  TestDrive drive;
  drive.writeCatalog({{"A", blocks(1, 150)}});
  ToolRun whole = runTool(drive, {"export"});
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  drive.writeCatalog({{"A", blocks(1, 151)}});
  for (const char* format : {"csv", "json"}) {
    ToolRun run = runTool(drive, {"export", "--format", format});
    EXPECT_EQ(run.status, 2) << format;
    EXPECT_NE(run.out.find("A150"), std::string::npos) << format;
    EXPECT_NE(run.out.find("A151"), std::string::npos) << format;
    EXPECT_EQ(run.err, "melvo-catalog: " + drive.root() +
                           "/CATALOG/A:751: the 1 artist from here on is past the 150 of a letter file that the "
                           "programs show; exported\n")
        << format;
  }
}

TEST(LimitEdges, CheckNamesTheHundredFiftyFirstBlockAndPassesTheHundredFiftieth) {
  TestDrive drive;
  drive.writeCatalog({{"A", blocks(1, 150)}});
  EXPECT_EQ(runTool(drive, {"check"}).status, 0);
  drive.writeCatalog({{"A", blocks(1, 151)}});
  ToolRun run = runTool(drive, {"check"});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.out.find("A:751: more than 150 blocks (151): the programs see only the first 150"), std::string::npos)
      << run.out;
}

TEST(LimitEdges, ImportWritesIntoTheHundredFiftiethAndKeepsTheNextByteForByte) {
  TestDrive drive;
  drive.writeCatalog({{"A", blocks(1, 151)}});
  ToolRun run = runTool(drive, {"import", "-"},
                        crlf({"artist_main,artist_second,album,song", "A150,,ALBUM,NEW SONG", "A151,,ALBUM,NEW SONG"}));
  EXPECT_EQ(run.err, "-:3: the letter A already holds 150 artists\n");
  EXPECT_EQ(drive.read("CATALOG/A"), blocks(1, 149) +
                                         crlf({"A150, ", "NEW SONG,  0", "SONG,  0", "**AL%**", "ALBUM", ""}) +
                                         numberedBlock(151));
}

}  // namespace
}  // namespace melvo::testing
