// An import never takes the catalog past a limit the programs read by:
// DFE names at most 26 letter files.
#include "tool_harness.h"

namespace melvo::testing {
namespace {

TEST(ImportLimits, DfeOfTwentySixNamesTakesNoNewLetter) {
  TestDrive drive;
  // 26 names, one of them not a letter (written by hand): Q has no file.
  std::vector<std::pair<std::string, std::string>> files;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (c != 'Q') files.push_back({std::string(1, c), crlf({std::string(1, c) + "X, ", "**AL%**", "ONE", ""})});
  files.push_back({"1", ""});
  drive.writeCatalog(files);
  std::string dfe = drive.read("CATALOG/DFE");
  ToolRun run = runTool(drive, {"import", "-"},
                        crlf({"artist_main,artist_second,album,song", "QUEEN,,A NIGHT AT THE OPERA,",
                              "AX,,TWO,"}));
  EXPECT_EQ(run.err, "-:2: DFE already lists 26 letter files\n");
  EXPECT_EQ(drive.read("CATALOG/DFE"), dfe);
  EXPECT_FALSE(drive.exists("CATALOG/Q"));
  EXPECT_EQ(drive.read("CATALOG/A"), crlf({"AX, ", "**AL%**", "ONE", "TWO", ""}));
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace melvo::testing
