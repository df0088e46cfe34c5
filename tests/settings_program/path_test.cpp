/*
 * Checks how a typed path becomes a stored one, first through completePath alone and then through
 * the program path and files path screens, menu choices 3 and 4. On a screen, Enter shows the
 * entry as typed, and Y completes it, tests the directory on the drive and saves the file. A files
 * path needs a DFE in its directory, a program path two executables; a directory that fails gives
 * a beep and an empty entry, so a script can go straight on with another path. The directories
 * must therefore be in place before run().
 */
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "settings_program/path_completion.h"
#include "support/test_drive.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

TEST(CompletePath, FillsInTheDriveAndDropsTheClosingBackslash) {
  struct Case {
    const char* entry;
    const char* current;
    const char* completed;
  };
  const Case cases[] = {
      {"CAT", "C:\\WORK", "C:\\CAT"},       {"\\CAT", "C:\\WORK", "C:\\CAT"},
      {"D:CAT", "C:\\WORK", "D:\\CAT"},     {"D:\\CAT\\", "C:\\WORK", "D:\\CAT"},
      {"CAT\\", "C:\\", "C:\\CAT"},         {"A\\B", "E:\\X\\Y", "E:\\A\\B"},
      {"\\A\\B\\", "E:\\X\\Y", "E:\\A\\B"}, {"C:\\", "C:\\", "C:\\"},
      {"D:", "C:\\", "D:\\"},               {"", "C:\\WORK", "C:\\"},
      {"\\", "C:\\WORK", "C:\\"},           {"CAT\\\\", "C:\\", "C:\\CAT\\"},
      // A "/" is taken as the separator and stored as "\".
      {"C:/MELVO", "C:\\", "C:\\MELVO"},    {"/CAT/", "C:\\WORK", "C:\\CAT"},
      {"D:CAT/SUB", "C:\\", "D:\\CAT\\SUB"}, {"A/B\\C", "E:\\X", "E:\\A\\B\\C"},
  };
  for (const Case& c : cases) EXPECT_EQ(completePath(c.entry, c.current), c.completed) << c.entry;
}

// The working directory for one test.
class InDirectory {
 public:
  // The working directory belongs to the whole process, so the destructor must put it back for the
  // tests that follow. EXPECT is used because GoogleTest's ASSERT macros return from the function
  // and do not compile in a constructor.
  explicit InDirectory(const std::string& path) {
    // An empty old_ records that the old directory is unknown, and the destructor then leaves
    // things as they are.
    if (getcwd(old_, sizeof old_) == nullptr) old_[0] = '\0';
    EXPECT_EQ(chdir(path.c_str()), 0);
  }
  ~InDirectory() {
    if (old_[0] != '\0' && chdir(old_) != 0) ADD_FAILURE() << "cannot go back to " << old_;
  }

 private:
  char old_[PATH_MAX];
};

TEST_F(TweakrTest, ProgramPathScreenShowsTheCurrentValue) {
  platform.key("3");
  platform.type("c:\\new");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(19, 20, 59), dos("┌──────────────────────────────────────┐"));
  EXPECT_EQ(row(20, 20, 59), dos("│ Program path= C:\\MELVO               │"));
  EXPECT_EQ(row(21, 20, 59), dos("│ New path= C:\\NEW                     │"));
  EXPECT_EQ(row(22, 20, 59), dos("└──────────────────────────────────────┘"));
  EXPECT_EQ(attr(20, 36), makeAttribute(0, 7));
  // The entry field is columns 32 to 54, 23 in all, and the box's own colour starts again at 55.
  EXPECT_EQ(attr(21, 32), makeAttribute(7, 0));
  EXPECT_EQ(attr(21, 54), makeAttribute(7, 0));
  EXPECT_EQ(attr(21, 55), makeAttribute(0, 7));
  EXPECT_EQ(row(23, 22, 61), std::string(40, '\xB0'));
  // C:\NEW has six characters, so the cursor stands at 32 + 6 = 38.
  EXPECT_EQ(platform.screen().cursorColumn(), 38);

  ScriptedPlatform files(drive.root());
  files.key("4");
  files.type("xy\r");
  EXPECT_THROW(runSettingsProgram(files, {}), ScriptEnded);
  // The question repeats the entry as typed, XY and not C:\XY; completion comes after the Y.
  EXPECT_EQ(files.screen().rowText(20, 20, 59), dos("│ Files path= XY                       │"));
  EXPECT_EQ(files.screen().rowText(21, 20, 59), dos("│         Is this correct? (Y/N)       │"));

  ScriptedPlatform before(drive.root());
  before.key("4");
  EXPECT_THROW(runSettingsProgram(before, {}), ScriptEnded);
  EXPECT_EQ(before.screen().rowText(20, 20, 59), dos("│ Files path=   C:\\CATALOG             │"));
}

struct CompletionCase {
  const char* name;
  const char* entry;
  const char* stored;
};
// Without this GoogleTest would print the struct as raw bytes, in which the pointers can differ
// from run to run.
void PrintTo(const CompletionCase& c, std::ostream* out) { *out << c.name; }

class PathCompletionTest : public TweakrTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(PathCompletionTest, FilesPathIsCompletedTestedAndStored) {
  TestDrive otherDrive(true);
  // Lets the program find drive D: in a second directory tree.
  setenv("MELVO_DRIVE_D", otherDrive.root().c_str(), 1);
  otherDrive.write("CAT/DFE", "");
  drive.write("CAT/DFE", "");
  drive.write("WORK/CAT/README", "");  // the current directory has a CAT of its own without DFE
  // WORK must exist by now, which the README written below it has seen to. Declared after
  // otherDrive, this object is destroyed first, so the process has left WORK before that drive
  // goes.
  InDirectory here(drive.root() + "/WORK");
  platform.key("4");
  platform.type(std::string(GetParam().entry) + "\ry\x1b");
  std::optional<Exit> exit = run();
  // Done before the first ASSERT, which would return from the test and leave D: set for the tests
  // after it.
  unsetenv("MELVO_DRIVE_D");
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(platform.beeps(), 0);
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ", kDefaultColourLine, GetParam().stored));
  EXPECT_EQ(settingsMode(), 0600u);
}

// The six entries spell the same folder name in different ways, and the typed "cat" arrives as
// CAT. GoogleTest makes the case names part of the test names, so they are limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathCompletionTest,
    ::testing::Values(CompletionCase{"BareName", "cat", "C:\\CAT"},
                      CompletionCase{"FromTheRoot", "\\cat", "C:\\CAT"},
                      CompletionCase{"DriveWithoutBackslash", "d:cat", "D:\\CAT"},
                      CompletionCase{"ClosingBackslash", "d:\\cat\\", "D:\\CAT"},
                      CompletionCase{"FullPath", "c:\\cat", "C:\\CAT"},
                      CompletionCase{"ForwardSlashes", "c:/cat/", "C:\\CAT"}),
    [](const ::testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

struct ProgramsCase {
  const char* name;
  std::vector<std::string> programs;  // executables put into C:\PROGS
  std::vector<std::string> others;    // plain files put there
  bool taken;
};
void PrintTo(const ProgramsCase& c, std::ostream* out) { *out << c.name; }

class ProgramPathTest : public TweakrTest, public ::testing::WithParamInterface<ProgramsCase> {};

// The script stops after the Y, so a taken path leaves the session at the menu and a refused one
// in a new entry.
TEST_P(ProgramPathTest, NewDirectoryMustHoldBothPrograms) {
  for (const std::string& name : GetParam().programs) writeProgram("PROGS/" + name);
  for (const std::string& name : GetParam().others) drive.write("PROGS/" + name, "");
  platform.key("3");
  platform.type("\\progs\ry");
  std::optional<Exit> exit = run();
  if (GetParam().taken) {
    EXPECT_FALSE(exit.has_value());  // back at the menu
    EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
    EXPECT_EQ(platform.beeps(), 0);
    // The program path is the last argument of settingsBytes; the files path before it stays
    // C:\CATALOG.
    EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ", kDefaultColourLine, "C:\\CATALOG", "C:\\PROGS"));
  } else {
    // A beep and a new, empty entry on the same screen; the old value stays.
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(row(20, 20, 59), dos("│ Program path= C:\\MELVO               │"));
    EXPECT_EQ(row(21, 20, 59), dos("│ New path=                            │"));
    EXPECT_TRUE(platform.screen().cursorVisible());
    EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
  }
}

// Both melvo and katlog must be present and executable, here in upper case with .EXE or in lower
// case without. The DFE in WithoutTheBrowser shows that the file a files path needs does not stand
// in for a program.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramPathTest,
    ::testing::Values(ProgramsCase{"BothWithExtension", {"MELVO.EXE", "KATLOG.EXE"}, {}, true},
                      ProgramsCase{"BothWithoutExtension", {"melvo", "katlog"}, {}, true},
                      ProgramsCase{"WithoutTheEditor", {"melvo"}, {}, false},
                      ProgramsCase{"WithoutTheBrowser", {"katlog"}, {"DFE"}, false},
                      ProgramsCase{"EditorNotExecutable", {"melvo"}, {"katlog"}, false},
                      ProgramsCase{"Empty", {}, {}, false}),
    [](const ::testing::TestParamInfo<ProgramsCase>& info) { return std::string(info.param.name); });

TEST_F(TweakrTest, FilesPathWithoutDfeIsRefused) {
  // The directory exists and is not empty, so it is the missing DFE that makes the program refuse
  // it.
  drive.write("EMPTY/A", "");
  platform.key("4");
  platform.type("\\empty\ry");
  platform.type("\\catalog\\\ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));  // the same path, now saved
  EXPECT_EQ(settingsMode(), 0600u);
}

// Read, a FIFO would wait for a writer for good; no special file is a DFE.
TEST_F(TweakrTest, FilesPathWithASpecialFileForDfeIsRefused) {
  // mkfifo does not create its parent directory, so SPECIAL has to be made first.
  ASSERT_EQ(mkdir((drive.root() + "/SPECIAL").c_str(), 0777), 0);
  ASSERT_EQ(mkfifo((drive.root() + "/SPECIAL/DFE").c_str(), 0666), 0);
  platform.key("4");
  platform.type("\\special\ry");  // CAPS LOCK: unshifted letters come in upper case
  platform.type("\\catalog\\\ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(TweakrTest, PathEntryTakesTwentyThreeCharacters) {
  platform.key("4");
  // 25 letters, a to y: the field takes a to w, and x and y beep. The 23 characters fill the field
  // to its last column, with no spare one as in the password field.
  platform.type("abcdefghijklmnopqrstuvwxy");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(platform.beeps(), 2);
  EXPECT_EQ(row(21, 32, 54), "ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(row(21, 55, 59), dos("    │"));
}

TEST_F(TweakrTest, PathEntryRefusalsLeaveTheFile) {
  drive.write("NEW/DFE", "");
  platform.key("4");
  platform.type("\\new\rn");       // N: a new entry
  // The comma and the quote are skipped without a beep, and Escape drops what was typed.
  platform.type("\\n,e\"w\b\x1b");  // Escape: back to the menu
  platform.key("4");
  platform.type("\\nex\bw\r");
  platform.click(21, 48);
  // Leaves the program if the click on Y was accepted; otherwise it would refuse the path, and the
  // run would end without an Exit.
  platform.key("\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(platform.beeps(), 0);
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ", kDefaultColourLine, "C:\\NEW"));
}

TEST_F(TweakrTest, ALongPathIsStoredWholeAndShownWholeFromColumnThirtySix) {
  // "\\" and 22 more: the completed path has 25 characters.
  const std::string entry = "\\LIBRARY\\MUSIC\\CATALOG1";
  ASSERT_EQ(entry.size(), 23u);
  drive.write("LIBRARY/MUSIC/CATALOG1/DFE", "");
  platform.key("4");
  platform.type("\\library\\music\\catalog1\ry");  // the entry, typed without Shift
  // Opens the screen again, so that the path just stored is drawn as the current value.
  platform.key("4");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ", kDefaultColourLine, "C:" + entry));
  // It runs over the right edge of the box, as the value is written at
  // its place whatever its length; the rows around it stay as they are.
  EXPECT_EQ(row(20, 20, 60), dos("│ Files path=   C:\\LIBRARY\\MUSIC\\CATALOG1"));
  // The value starts at column 36, so 25 characters end at column 60. They cover the box's edge at
  // 59 and the shadow's first column, which takes the box's colours.
  EXPECT_EQ(attr(20, 60), makeAttribute(0, 7));
  EXPECT_EQ(row(20, 61, 80), std::string(20, '\xB0'));
  EXPECT_EQ(attr(20, 61), makeAttribute(0, 0));  // the shadow's second column
  EXPECT_EQ(row(21, 20, 59), dos("│ New path=                            │"));
  EXPECT_EQ(row(19, 20, 59), dos("┌──────────────────────────────────────┐"));

  // A longer one written by hand stops at the screen's last column.
  drive.write("CUSTOM.MLV", settingsBytes("", " 0 ", kDefaultColourLine, "C:" + entry + entry + entry));
  ScriptedPlatform p(drive.root());
  p.key("4");
  EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
  // The stored path has 2 + 3 * 23 = 71 characters, but columns 36 to 80 hold 45; the expected
  // text is cut to match.
  EXPECT_EQ(p.screen().rowText(20, 36, 80), ("C:" + entry + entry).substr(0, 45));
  // Nothing runs on into the next row.
  EXPECT_EQ(p.screen().rowText(21, 1, 19), std::string(19, '\xB0'));
}

}  // namespace
}  // namespace melvo::testing
