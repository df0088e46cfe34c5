// A letter file there only as its copy (a rewrite that removed the old
// file was cut before its rename) is put in place by every command, which
// says so, and then reads it as the catalog's own.
#include "tool_harness.h"

#include "catalog/open_catalog.h"

namespace melvo::testing {
namespace {

const std::string kCash = crlf({"CASH, JOHNNY", "HURT,  0", "**AL%**", "AMERICAN IV", ""});

TEST(OnlyCopy, EveryCommandPutsItInPlaceAndSaysSo) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    bool finding;  // check reports it among its findings, on standard output
  };
  const std::vector<Case> cases = {
      {{"export"}, "", false},
      {{"export", "--format", "json"}, "", false},
      {{"import", "-"}, "artist_main,artist_second,album,song\r\nZAPPA,FRANK,APOSTROPHE,\r\n", false},
      {{"import", "-", "--dry-run"}, "artist_main,artist_second,album,song\r\nZAPPA,FRANK,APOSTROPHE,\r\n", false},
      {{"check"}, "", true},
      {{"check", "--repair"}, "", true},
  };
  for (const Case& c : cases) {
    std::string command = c.args[0] + (c.args.size() > 2 ? " " + c.args[2] : "");
    TestDrive drive;
    writeKatlogFixture(drive);
    drive.remove("CATALOG/C");
    drive.write("CATALOG/C.TMP", kCash);
    ToolRun run = runTool(drive, c.args, c.input);
    EXPECT_EQ(drive.read("CATALOG/C"), kCash) << command;
    EXPECT_FALSE(drive.exists("CATALOG/C.TMP")) << command;
    std::string said = "melvo-catalog: " + fileRestoredMessage("C") + "\n";
    std::string finding = drive.root() +
                          "/CATALOG/C.TMP:1: the only copy of a file whose rewrite was cut short (it has been put in "
                          "place)\n";
    if (c.finding) {
      EXPECT_EQ(run.out.substr(0, finding.size()), finding) << command;
      EXPECT_EQ(run.err.find(said), std::string::npos) << command;
    } else {
      EXPECT_EQ(run.err.substr(0, said.size()), said) << command;
    }
    if (c.args[0] == "export") {
      EXPECT_NE(run.out.find("CASH"), std::string::npos) << command;
    }
  }
}

}  // namespace
}  // namespace melvo::testing
