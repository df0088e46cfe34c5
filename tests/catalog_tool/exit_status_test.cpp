// Exit statuses of every command: 0 done, 2 done with rows refused or
// findings, 1 nothing changed because of an error, that one with one line
// on standard error. And a change makes the next program scan rather than
// take the artist list a program handed on.
#include <unistd.h>

#include "support/forked_child.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

// Runs the tool's commands on a normal drive, with the catalog locked by another process and with
// writes that fail, and compares the exit status, the exact error line and the files. A failed run
// must leave standard output empty and the catalog as it was. Shorter tests follow for a files
// path that does not exist and for the artist list handed from one program to the next, which a
// run that changes the catalog removes and other runs keep.
const std::string kHeader = "artist_main,artist_second,album,song\r\n";

// The catalog cannot be written: every write fails.
struct NoWrites : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  // Fails without touching the drive; reads are not overridden, so an import gets as far as its
  // first write.
  bool writeFile(const std::string&, const std::string&, WriteMode, bool) override { return false; }
};

// The tool run by a second process while this one holds the catalog's lock.
ToolRun runWhileLocked(const TestDrive& drive, const std::vector<std::string>& args, const std::string& input) {
  ScriptedPlatform holder(drive.root());
  EXPECT_TRUE(holder.lockDirectory("C:\\CATALOG", 0));
  // The child builds its own platform, and its output comes back as one text: standard output, a
  // zero byte, standard error.
  ChildEnd end = runInChild([&](int writeEnd) {
    ScriptedPlatform platform(drive.root());
    platform.lockWaitSeconds = 0.2;
    ToolRun run = runTool(platform, args, input);
    // '\0' as a char adds one byte; as a string literal it would add nothing and leave no point to
    // split at.
    std::string text = run.out + '\0' + run.err;
    ssize_t written = write(writeEnd, text.data(), text.size());
    // 99 is no status a case expects, so a text cut short fails the comparison instead of passing
    // as a result.
    return written == static_cast<ssize_t>(text.size()) ? run.status : 99;
  });
  // Released after runInChild has returned the child's text and status, so the lock is held
  // through the whole of its run.
  holder.unlockDirectory();
  ToolRun run;
  run.status = end.status;
  size_t split = end.text.find('\0');
  run.out = end.text.substr(0, split);
  // Without a zero byte all the text counts as standard output and err stays empty.
  run.err = split == std::string::npos ? "" : end.text.substr(split + 1);
  return run;
}

// Plain runs on the drive as it is, Locked goes through runWhileLocked, and NoWrites uses the
// platform of that name.
enum class Setting { Plain, Locked, NoWrites };

struct Case {
  const char* what;
  Setting setting;
  std::vector<std::string> args;
  std::string input;
  int status;
  std::string err;  // exactly
};

TEST(ExitStatus, EveryCommandSaysDoneReportedOrFailed) {
  const std::string damaged = "Abba, \r\n**AL%**\r\n\r\n";
  const std::vector<Case> cases = {
      {"export", Setting::Plain, {"export"}, "", kDone, ""},
      {"export json", Setting::Plain, {"export", "--format", "json"}, "", kDone, ""},
      {"export to no directory", Setting::Plain, {"export", "-o", "/nonexistent/dir/out.csv"}, "", kFailed,
       "melvo-catalog: could not write /nonexistent/dir/out.csv\n"},
      {"import", Setting::Plain, {"import", "-"}, kHeader + "ZAPPA,FRANK,APOSTROPHE,\r\n", kDone, ""},
      {"import refused", Setting::Plain, {"import", "-"}, kHeader + "2PAC,,X,Y\r\n", kReported,
       "-:2: the main name does not begin with a letter A to Z\n"},
      {"import dry run", Setting::Plain, {"import", "-", "--dry-run"}, kHeader + "ZAPPA,FRANK,APOSTROPHE,\r\n", kDone,
       ""},
      {"import unreadable", Setting::Plain, {"import", "/nonexistent/in.csv"}, "", kFailed,
       "melvo-catalog: cannot read /nonexistent/in.csv\n"},
      {"import locked", Setting::Locked, {"import", "-"}, kHeader + "ZAPPA,FRANK,APOSTROPHE,\r\n", kFailed,
       "melvo-catalog: the catalog is in use by another program; nothing was changed\n"},
      {"import write fails", Setting::NoWrites, {"import", "-"}, kHeader + "ZAPPA,FRANK,APOSTROPHE,\r\n", kFailed,
       "melvo-catalog: DRIVE/CATALOG/Z could not be written; nothing was changed\n"},
      {"import locked dry run", Setting::Locked, {"import", "-", "--dry-run"}, kHeader + "ZAPPA,,APOSTROPHE,\r\n",
       kFailed, "melvo-catalog: the catalog is in use by another program; nothing was changed\n"},
      {"check", Setting::Plain, {"check"}, "", kDone, ""},
      {"check locked", Setting::Locked, {"check"}, "", kFailed, "melvo-catalog: the catalog is in use by another program\n"},
      {"export locked", Setting::Locked, {"export"}, "", kFailed,
       "melvo-catalog: the catalog is in use by another program\n"},
      {"check repair locked", Setting::Locked, {"check", "--repair"}, "", kFailed,
       "melvo-catalog: the catalog is in use by another program; nothing was changed\n"},
      {"unknown command", Setting::Plain, {"exprot"}, "", kFailed,
       "melvo-catalog: no command exprot (melvo-catalog --help shows the usage)\n"},
      {"no command", Setting::Plain, {}, "", kFailed,
       "melvo-catalog: a command is needed (melvo-catalog --help shows the usage)\n"},
      {"unknown format", Setting::Plain, {"export", "--format", "xml"}, "", kFailed,
       "melvo-catalog: unknown format xml (export writes csv or json) (melvo-catalog export --help shows the usage)\n"},
      {"import without a file", Setting::Plain, {"import"}, "", kFailed,
       "melvo-catalog: import needs a FILE (- for standard input) (melvo-catalog import --help shows the usage)\n"},
      {"check option", Setting::Plain, {"check", "--fix"}, "", kFailed,
       "melvo-catalog: check does not take --fix (melvo-catalog check --help shows the usage)\n"},
  };
  for (const Case& test : cases) {
    TestDrive drive;
    writeKatlogFixture(drive);
    auto before = catalogFiles(drive);
    ToolRun run;
    if (test.setting == Setting::Locked) {
      run = runWhileLocked(drive, test.args, test.input);
    } else if (test.setting == Setting::NoWrites) {
      NoWrites platform(drive.root());
      run = runTool(platform, test.args, test.input);
    } else {
      run = runTool(drive, test.args, test.input);
    }
    EXPECT_EQ(run.status, test.status) << test.what;
    std::string err = test.err;  // a file named in it stands on this test's drive
    if (size_t at = err.find("DRIVE/"); at != std::string::npos) err.replace(at, 5, drive.root());
    EXPECT_EQ(run.err, err) << test.what;
    if (test.status == kFailed) {
      EXPECT_EQ(run.out, "") << test.what;
      EXPECT_EQ(catalogFiles(drive), before) << test.what;
    }
  }
  // Findings and refusals with a damaged catalog.
  TestDrive drive;
  drive.writeCatalog({{"A", damaged}});
  EXPECT_EQ(runTool(drive, {"check"}).status, kReported);
  // A repair that mended everything is done; one that leaves a finding is not.
  EXPECT_EQ(runTool(drive, {"check", "--repair"}).status, kDone);
  EXPECT_EQ(runTool(drive, {"check"}).status, kDone);
  // Abba can be mended to upper case, but DIANA has no album number and stays as it is, so a
  // finding remains.
  drive.writeCatalog({{"A", damaged + crlf({"ANKA, PAUL", "DIANA", "**AL%**", ""})}});
  EXPECT_EQ(runTool(drive, {"check", "--repair"}).status, kReported);
}

// A files path that is not there is no catalog in use: the line says what
// is missing, whichever command meets it.
TEST(ExitStatus, AMissingFilesPathIsNamedAsMissing) {
  // Passed to all five commands; the two imports are the ones that name - as their file.
  const std::string row = kHeader + "ZAPPA,FRANK,APOSTROPHE,\r\n";
  // The second string is what follows the common message: import and check --repair add it, a dry
  // run included.
  const std::vector<std::pair<std::vector<std::string>, std::string>> commands = {
      {{"export"}, ""},
      {{"check"}, ""},
      {{"check", "--repair"}, "; nothing was changed"},
      {{"import", "-"}, "; nothing was changed"},
      {{"import", "-", "--dry-run"}, "; nothing was changed"},
  };
  for (const auto& [args, after] : commands) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args.back() : ""));
    TestDrive drive;
    drive.writeSettings({"C:\\NOPE", "C:\\MELVO", "", " 0 "});
    ToolRun run = runTool(drive, args, row);
    EXPECT_EQ(run.status, kFailed);
    EXPECT_EQ(run.err, "melvo-catalog: the files path C:\\NOPE (" + drive.root() + "/NOPE) does not exist" + after + "\n");
    EXPECT_EQ(run.out, "");
    // The attempt must not create the directory it reports as missing.
    EXPECT_FALSE(drive.exists("NOPE"));
  }
}

TEST(HandOff, AChangeMakesTheNextProgramScan) {
  const std::string list = crlf({"ABBA, ", "**", "A,  1 "});
  const std::string newArtist = kHeader + "ZAPPA,FRANK,APOSTROPHE,\r\n";
  struct Step {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    std::string catalogA;
    bool listKept;
  };
  // check and repair start from the same lower-case catalog: check writes nothing and the list
  // stays, the repair changes A and the list goes. An import counts as a change by its effect, so
  // one that brings just ABBA, already there, keeps the list.
  const std::vector<Step> steps = {
      {"dry run", {"import", "-", "--dry-run"}, newArtist, crlf({"ABBA, ", "**AL%**", ""}), true},
      {"nothing new", {"import", "-"}, kHeader + "ABBA,,,\r\n", crlf({"ABBA, ", "**AL%**", ""}), true},
      {"check", {"check"}, "", crlf({"abba, ", "**AL%**", ""}), true},
      {"export", {"export"}, "", crlf({"ABBA, ", "**AL%**", ""}), true},
      {"import", {"import", "-"}, newArtist, crlf({"ABBA, ", "**AL%**", ""}), false},
      {"repair", {"check", "--repair"}, "", crlf({"abba, ", "**AL%**", ""}), false},
  };
  for (const Step& step : steps) {
    TestDrive drive;
    drive.writeCatalog({{"A", step.catalogA}});
    drive.write("MELVO/ARTLSTMP.MLV", list);
    runTool(drive, step.args, step.input);
    EXPECT_EQ(drive.exists("MELVO/ARTLSTMP.MLV"), step.listKept) << step.what;
  }
}

}  // namespace
}  // namespace melvo::testing
