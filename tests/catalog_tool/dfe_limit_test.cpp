// Neither an import nor a repair takes DFE past the 26 names its readers
// take.
#include "tool_harness.h"

namespace melvo::testing {
namespace {

// 26 names, one of them no letter (written by hand): Q is not named.
void writeFullDfe(const TestDrive& drive) {
  std::vector<std::pair<std::string, std::string>> files;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (c != 'Q') files.push_back({std::string(1, c), crlf({std::string(1, c) + "X, ", "**AL%**", "ONE", ""})});
  files.push_back({"1", ""});
  drive.writeCatalog(files);
}

TEST(DfeLimit, AnImportStartsNoTwentySeventhLetter) {
  TestDrive drive;
  writeFullDfe(drive);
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

TEST(DfeLimit, ARepairNamesNoTwentySeventhLetterFile) {
  TestDrive drive;
  writeFullDfe(drive);
  drive.write("CATALOG/Q", crlf({"QX, ", "**AL%**", "ONE", ""}));
  std::string dfe = drive.read("CATALOG/DFE");
  ToolRun run = runTool(drive, {"check", "--repair"});
  // Said, not mended.
  EXPECT_EQ(run.out, drive.root() + "/CATALOG/DFE:26: does not name the letter file Q, which exists\n");
  EXPECT_EQ(drive.read("CATALOG/DFE"), dfe);
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace melvo::testing
