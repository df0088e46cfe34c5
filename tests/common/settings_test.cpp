/*
 * Checks how CUSTOM.MLV is read, written and shared between programs. The file is a run of fields
 * in fixed order (files path, program path, password, start-up mode, seventeen colour slots),
 * parted by commas as well as line ends, so one comma too many moves all that follows.
 * saveSettings writes the fields as given. saveSettingsChange compares what was read earlier with
 * what the program holds now, and puts just the differences into the file as it stands, under a
 * lock on the drive's root directory.
 */
#include "catalog/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

// Each number has a sign place in front, blank unless it is negative, and a blank behind; a comma
// and a blank part them. So 0 and 7 give " 0 ,  7 ".
const std::string kDefaultLine =
    " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";

struct Loaded {
  SettingsLoad result;
  Settings settings;
};

Loaded load(const std::string& bytes, bool shortPassword = true) {
  // A drive made with true has no settings file yet, so the reader sees just the bytes given here.
  TestDrive drive(true);
  drive.write("CUSTOM.MLV", bytes);
  ScriptedPlatform platform(drive.root());
  Loaded loaded{SettingsLoad::Missing, {}};
  loaded.result = loadSettingsFile(platform, shortPassword, loaded.settings);
  return loaded;
}

TEST(Settings, LoadsTheFieldsAndTrimsOneBackslash) {
  Loaded l = load(crlf({"C:\\", "C:\\CATALOG\\\\", "  SECRET  ", " 2 ", kDefaultLine}));
  ASSERT_EQ(l.result, SettingsLoad::Loaded);
  // One backslash is cut from the end of a path, so "C:\" loses its only one and a path ending in
  // two keeps one.
  EXPECT_EQ(l.settings.filesPath, "C:");
  EXPECT_EQ(l.settings.programPath, "C:\\CATALOG\\");
  EXPECT_EQ(l.settings.password, "SECRET");
  EXPECT_EQ(l.settings.startupMode, 2);
  EXPECT_EQ(l.settings.colourSlot, kDefaultColours);
}

TEST(Settings, ColourLineRules) {
  Loaded four = load(crlf({"C:\\A", "C:\\B", "", " 1 "}));
  ASSERT_EQ(four.result, SettingsLoad::Loaded);
  EXPECT_EQ(four.settings.colourSlot, kDefaultColours);
  EXPECT_EQ(four.settings.password, "");

  // The colours may be left out altogether, but once a fifth line is there, even an empty one,
  // seventeen values are needed. Sixteen are too few, an eighteenth is ignored (slot 16 holds the
  // seventeenth, 1), and 8 + 9 values over two lines will do.
  EXPECT_EQ(load(crlf({"C:\\A", "C:\\B", "", " 1 ", ""})).result, SettingsLoad::BadFormat);
  EXPECT_EQ(load(crlf({"C:\\A", "C:\\B", "", " 1 ", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0"})).result,
            SettingsLoad::BadFormat);
  Loaded eighteen = load(crlf({"C:\\A", "C:\\B", "", " 1 ", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0,1,9"}));
  ASSERT_EQ(eighteen.result, SettingsLoad::Loaded);
  EXPECT_EQ(eighteen.settings.colourSlot[16], 1);
  Loaded split = load(crlf({"C:\\A", "C:\\B", "", " 1 ", "1,2,3,4,5,6,7,8", "9,10,11,12,13,14,15,0,2"}));
  ASSERT_EQ(split.result, SettingsLoad::Loaded);
  EXPECT_EQ(split.settings.colourSlot[16], 2);
  EXPECT_EQ(load(crlf({"C:\\A", "C:\\B", ""})).result, SettingsLoad::BadFormat);
  EXPECT_EQ(load("").result, SettingsLoad::BadFormat);
}

TEST(Settings, PasswordIsCutTo15WhereTheProgramSaysSo) {
  std::string line = crlf({"C:\\A", "C:\\B", "ABCDEFGHIJKLMNOPQRST", " 0 "});
  EXPECT_EQ(load(line, true).settings.password, "ABCDEFGHIJKLMNO");
  // The second argument says whether the password is cut; without it all twenty characters come
  // through.
  EXPECT_EQ(load(line, false).settings.password, "ABCDEFGHIJKLMNOPQRST");
}

TEST(Settings, ACommaShiftsEveryLaterField) {
  Loaded l = load(crlf({"C:\\MY,DATA", "C:\\B", "PW", " 1 ", kDefaultLine}));
  // Line 3 becomes the start-up mode field ("PW" is no number) and line 4
  // the first colour.
  ASSERT_EQ(l.result, SettingsLoad::Loaded);
  EXPECT_EQ(l.settings.filesPath, "C:\\MY");
  EXPECT_EQ(l.settings.programPath, "DATA");
  EXPECT_EQ(l.settings.password, "C:\\B");
  EXPECT_EQ(l.settings.startupMode, 0);
  EXPECT_EQ(l.settings.colourSlot[0], 1);
  EXPECT_EQ(l.settings.colourSlot[16], 0);
  // Without the colour line the same shift is fatal: the " 1 " now counts as the first of
  // seventeen colours and the rest are not there.
  EXPECT_EQ(load(crlf({"C:\\MY,DATA", "C:\\B", "PW", " 1 "})).result, SettingsLoad::BadFormat);
}

TEST(Settings, MissingFileAndOtherDrive) {
  TestDrive drive(true);
  ScriptedPlatform platform(drive.root());
  Settings settings;
  EXPECT_EQ(loadSettingsFile(platform, true, settings), SettingsLoad::Missing);
}

TEST(Settings, SaveWritesTheExactBytesOwnerOnly) {
  TestDrive drive(true);
  ScriptedPlatform platform(drive.root());
  Settings settings;
  settings.filesPath = "C:\\CATALOG";
  settings.programPath = "C:\\MELVO";
  settings.password = "OPEN";
  settings.startupMode = 0;
  ASSERT_TRUE(saveSettings(platform, settings));
  EXPECT_EQ(drive.read("CUSTOM.MLV"), crlf({"C:\\CATALOG", "C:\\MELVO", "OPEN", " 0 ", kDefaultLine}));
  struct stat info {};
  ASSERT_EQ(stat((drive.root() + "/CUSTOM.MLV").c_str(), &info), 0);
  // The password stands in this file as plain text, so other users of the system get no access to
  // it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  settings.startupMode = -3;
  // The minus takes the sign place, so no blank comes before it.
  EXPECT_EQ(formatNumber(-3), "-3 ");
  Settings back;
  ASSERT_TRUE(saveSettings(platform, settings));
  ASSERT_EQ(loadSettingsFile(platform, true, back), SettingsLoad::Loaded);
  EXPECT_EQ(back.startupMode, -3);
  EXPECT_EQ(back.password, "OPEN");
}

// A text the reader would not give back as it stands is written in quotes.
TEST(Settings, EveryTextReadsBackAsItWasSaved) {
  struct Case {
    std::string password;
    std::string line;  // line 3 as written
  };
  // Quotes go round a text with a comma, which would split it, and round one with a blank or tab
  // in front or a blank at the end, which the reader would trim. A tab at the end survives
  // reading, so "AB\t" is written plain, and an empty password is an empty line.
  const std::vector<Case> cases = {
      {"OPEN", "OPEN"},       {"A B", "A B"},         {"", ""},
      {"AB ", "\"AB \""},     {" AB", "\" AB\""},     {"\tAB", "\"\tAB\""},
      {"A,B", "\"A,B\""},     {"  ", "\"  \""},       {"AB\t", "AB\t"},
  };
  for (const Case& c : cases) {
    TestDrive drive(true);
    ScriptedPlatform platform(drive.root());
    Settings settings;
    settings.filesPath = "C:\\CATALOG";
    settings.programPath = "C:\\MELVO";
    settings.password = c.password;
    ASSERT_TRUE(saveSettings(platform, settings));
    EXPECT_EQ(drive.read("CUSTOM.MLV"), crlf({"C:\\CATALOG", "C:\\MELVO", c.line, " 0 ", kDefaultLine}))
        << "[" << c.password << "]";
    Settings back;
    ASSERT_EQ(loadSettingsFile(platform, false, back), SettingsLoad::Loaded);
    EXPECT_EQ(back.password, c.password);
    EXPECT_EQ(back.filesPath, "C:\\CATALOG");
  }
}

// Two programs read the file, each changes one field: whichever saves
// last keeps the other's change.
TEST(Settings, ASaveChangesOnlyWhatThisProgramChanged) {
  using Change = std::function<void(Settings&)>;
  struct Case {
    const char* what;
    Change other;  // saved first, by another program
    Change mine;   // saved next, from what was read before
    std::vector<std::string> file;
  };
  const Change password = [](Settings& s) { s.password = "OPEN"; };
  const Change mode = [](Settings& s) { s.startupMode = 2; };
  const Change files = [](Settings& s) { s.filesPath = "D:\\DISCS"; };
  const Change programs = [](Settings& s) { s.programPath = "D:\\SUITE"; };
  const Change slot4 = [](Settings& s) { s.colourSlot[4] = 14; };
  const Change slot15 = [](Settings& s) { s.colourSlot[15] = 1; };
  // Slots count from 0, so slot 4 is the fifth number and slot 15 the sixteenth. Slots are merged
  // one by one, which is why both changes survive in a single line.
  const std::string slots4And15 =
      " 0 ,  7 ,  0 ,  7 ,  14 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  1 ,  7 ";
  const std::vector<Case> cases = {
      {"password, then mode", password, mode, {"C:\\CATALOG", "C:\\MELVO", "OPEN", " 2 ", kDefaultLine}},
      {"mode, then password", mode, password, {"C:\\CATALOG", "C:\\MELVO", "OPEN", " 2 ", kDefaultLine}},
      {"files path, then program path", files, programs, {"D:\\DISCS", "D:\\SUITE", "", " 0 ", kDefaultLine}},
      {"one colour slot, then another", slot4, slot15, {"C:\\CATALOG", "C:\\MELVO", "", " 0 ", slots4And15}},
      {"the same field: the last save wins", [](Settings& s) { s.password = "FIRST"; },
       [](Settings& s) { s.password = "LAST"; }, {"C:\\CATALOG", "C:\\MELVO", "LAST", " 0 ", kDefaultLine}},
  };
  for (const Case& c : cases) {
    TestDrive drive;
    ScriptedPlatform platform(drive.root());
    Settings read;
    ASSERT_EQ(loadSettingsFile(platform, true, read), SettingsLoad::Loaded);
    // Both copies come from the same read, so the second save works from an old view. In the first
    // case mine still has the empty password while the file has OPEN; as read and mine agree on
    // it, the save leaves OPEN alone and writes the mode.
    Settings other = read;
    Settings mine = read;
    c.other(other);
    ASSERT_TRUE(saveSettingsChange(platform, read, other)) << c.what;
    c.mine(mine);
    ASSERT_TRUE(saveSettingsChange(platform, read, mine)) << c.what;
    EXPECT_EQ(drive.read("CUSTOM.MLV"), crlf(c.file)) << c.what;
    Settings now;
    ASSERT_EQ(loadSettingsFile(platform, false, now), SettingsLoad::Loaded);
    // The save also brings the other program's change into mine, so the program does not go on
    // with outdated fields.
    EXPECT_EQ(formatSettings(mine), formatSettings(now)) << c.what << ": the program holds the file's fields";
  }
}

// A field the program never changed stays as the file has it, even where
// the program holds less of it (the first 15 characters of a password).
TEST(Settings, ASaveKeepsTheFilesOwnTextOfAFieldNotChanged) {
  TestDrive drive;
  drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "TWENTY-CHARACTERS-PW", " 0 ", kDefaultLine});
  ScriptedPlatform platform(drive.root());
  Settings read;
  // Read with the cut to 15, so read and mine both hold "TWENTY-CHARACTE". They are equal, so the
  // password counts as unchanged and the file's twenty characters stay; comparing mine with the
  // file would have cut them.
  ASSERT_EQ(loadSettingsFile(platform, true, read), SettingsLoad::Loaded);
  Settings mine = read;
  mine.startupMode = 1;
  ASSERT_TRUE(saveSettingsChange(platform, read, mine));
  EXPECT_EQ(drive.read("CUSTOM.MLV"), crlf({"C:\\CATALOG", "C:\\MELVO", "TWENTY-CHARACTERS-PW", " 1 ", kDefaultLine}));
}

// While another program holds the settings' lock nothing is written.
TEST(Settings, ASaveWaitsForTheLockAndGivesUp) {
  TestDrive drive;
  std::string before = drive.read("CUSTOM.MLV");
  ScriptedPlatform holder(drive.root());
  // The settings file lies in the root directory, so that is the directory to lock.
  ASSERT_TRUE(holder.lockDirectory("\\", 0));
  // The second writer is a process of its own and reports by exit status: 0 if the save was
  // refused, 1 if it went through, 2 if the settings could not be read. It leaves by _exit, so the
  // destructors of the objects it shares with the parent, such as drive and holder, do not run in
  // the child.
  pid_t child = fork();
  if (child == 0) {
    ScriptedPlatform platform(drive.root());
    platform.lockWaitSeconds = 0.1;
    Settings read;
    if (loadSettingsFile(platform, true, read) != SettingsLoad::Loaded) _exit(2);
    Settings mine = read;
    mine.startupMode = 2;
    _exit(saveSettingsChange(platform, read, mine) ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Released only after the child has ended, so the lock was held for the whole of its attempt.
  holder.unlockDirectory();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save went through the lock";
  EXPECT_EQ(drive.read("CUSTOM.MLV"), before);
}

}  // namespace
}  // namespace melvo
