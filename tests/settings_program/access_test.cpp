/*
 * Checks when the settings program opens its menu and when it refuses to start. A test writes
 * CUSTOM.MLV to a test drive, sets the secret handed over by the platform or the command-line
 * arguments, runs the program, then reads console, screen rows and beeps. The queued input shows
 * how far a run got: a start that is let in reads the Escape, while a refused one leaves it in the
 * script. The settings file and the platform must therefore be prepared before the run.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "settings_program/access_check.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

// No handed secret and an empty one are different inputs, hence the optional. When one is present
// it decides alone: XYZ handed over is refused although the argument ABC would match.
struct AccessCase {
  const char* name;
  std::string stored;
  std::optional<std::string> handed;
  std::vector<std::string> args;
  bool runs;
};
// googletest finds this overload through the namespace of AccessCase and prints the case name in a
// failure instead of raw bytes.
void PrintTo(const AccessCase& c, std::ostream* out) { *out << c.name; }

class AccessTest : public TweakrTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessTest, RunsOnlyWhenTheArgumentMatches) {
  const AccessCase& c = GetParam();
  drive.write("CUSTOM.MLV", settingsBytes(c.stored, " 0 "));
  platform.handedSecret = c.handed;
  platform.key("\x1b");
  std::optional<Exit> exit = run(c.args);
  ASSERT_TRUE(exit.has_value());
  if (c.runs) {
    EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_EQ(exit->status, 0);
    EXPECT_TRUE(platform.scriptDone());
  } else {
    // Refused before anything is drawn; the Escape is never read.
    EXPECT_EQ(console(), "This program is used internally by MELVO 2.2.\n");
    EXPECT_EQ(row(4), std::string(80, ' '));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_FALSE(platform.scriptDone());
  }
  EXPECT_EQ(settingsFile(), settingsBytes(c.stored, " 0 "));
  EXPECT_EQ(platform.shiftFlags(), 0x40);
}

// Arguments are joined by one blank before the comparison: a and b become "a b", which upper-cased
// matches "A B" but not "AB". The case names become part of the test names, so they must be unique
// and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccessTest,
    ::testing::Values(
        AccessCase{"NoPasswordByHandWithoutArgument", "", std::nullopt, {}, true},
        AccessCase{"NoPasswordHandedEmpty", "", "", {}, true},
        AccessCase{"NoPasswordButAnArgument", "", std::nullopt, {"X"}, false},
        AccessCase{"PasswordByHandWithoutArgument", "ABC", std::nullopt, {}, false},
        AccessCase{"PasswordHanded", "ABC", "ABC", {}, true},
        AccessCase{"HandedInLowerCase", "ABC", "abc", {}, true},
        AccessCase{"LeadingBlanksGo", "ABC", "   abc", {}, true},
        AccessCase{"TrailingBlanksStay", "ABC", "ABC ", {}, false},
        AccessCase{"ByHandInLowerCase", "ABC", std::nullopt, {"abc"}, true},
        AccessCase{"ByHandWordsJoinedByOneBlank", "A B", std::nullopt, {"a", "b"}, true},
        AccessCase{"ByHandTwoWordsAgainstOne", "AB", std::nullopt, {"a", "b"}, false},
        AccessCase{"HandedWinsOverCommandLine", "ABC", "XYZ", {"ABC"}, false},
        AccessCase{"DigitsAndSignsUnchanged", "4-2!", "4-2!", {}, true},
        AccessCase{"StoredLowerCaseMatchesAsStored", "abc", "abc", {}, true},
        AccessCase{"StoredMixedCaseMatchesAsStored", "Jazz4Me", "Jazz4Me", {}, true},
        AccessCase{"StoredMixedCaseNeverMatchesUpper", "Jazz4Me", "JAZZ4ME", {}, false},
        AccessCase{"StoredLowerCaseNeverMatchesUpper", "abc", "ABC", {}, false},
        AccessCase{"OnlyAsciiLettersUpperCased", "\x82", "\x82", {}, true}),
    [](const ::testing::TestParamInfo<AccessCase>& info) { return std::string(info.param.name); });

// The first argument is what was given, the second what is stored. "Zorro" fails against "zorro"
// because neither the text as given nor its upper-case form ZORRO equals it.
TEST(AccessGranted, ComparesAsGivenOrUpperCasedOnly) {
  EXPECT_TRUE(accessGranted("", ""));
  EXPECT_TRUE(accessGranted("  ", ""));
  EXPECT_TRUE(accessGranted(" zorro", "ZORRO"));
  EXPECT_TRUE(accessGranted("zorro", "zorro"));
  EXPECT_FALSE(accessGranted("Zorro", "zorro"));
  EXPECT_FALSE(accessGranted("ZORR", "ZORRO"));
  EXPECT_FALSE(accessGranted("ZORRO\t", "ZORRO"));
}

// The fifteen letters a to o, upper-cased, equal the stored password up to O; the stored P to T
// must not count.
TEST_F(TweakrTest, APasswordOfTwentyCharactersIsComparedByItsFirstFifteen) {
  drive.write("CUSTOM.MLV", settingsBytes("ABCDEFGHIJKLMNOPQRST", " 0 "));
  platform.handedSecret = "abcdefghijklmno";
  platform.key("\x1b");
  std::optional<Exit> exit = run();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->status, 0);
  EXPECT_EQ(platform.beeps(), 0);
}

// A failed start must not create the file it missed.
TEST_F(TweakrTest, MissingSettingsFileEndsWithItsMessage) {
  drive.remove("CUSTOM.MLV");
  std::optional<Exit> exit = run();
  ASSERT_TRUE(exit.has_value());
  std::string expected;
  for (const std::string& line : missingSettingsLines(drive.root())) expected += line + "\n";
  EXPECT_EQ(console(), expected);
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_FALSE(drive.exists("CUSTOM.MLV"));
}

// A FIFO once made the start wait for a writer for good; a directory or a
// device is no settings file either.
TEST(TweakrSettingsFile, AFifoDirectoryOrDeviceIsOneThatCannotBeRead) {
  // Reading /dev/zero never reaches an end, so the program has to turn it down without reading it
  // whole.
  for (const char* kind : {"FIFO", "directory", "device"}) {
    SCOPED_TRACE(kind);
    TestDrive drive;
    drive.remove("CUSTOM.MLV");
    std::string path = drive.root() + "/CUSTOM.MLV";
    int made = std::string(kind) == "FIFO"        ? mkfifo(path.c_str(), 0666)
               : std::string(kind) == "directory" ? mkdir(path.c_str(), 0777)
                                                  : symlink("/dev/zero", path.c_str());
    ASSERT_EQ(made, 0);
    ScriptedPlatform platform(drive.root());
    Exit exit = runSettingsProgram(platform, {});
    EXPECT_NE(exit.status, 0);
    std::string console;
    for (const ConsoleText& piece : platform.screen().console()) console += piece.text + (piece.endsLine ? "\n" : "");
    EXPECT_EQ(console.substr(0, console.find('\n')), missingSettingsLines(drive.root())[0]);
    EXPECT_EQ(platform.beeps(), 1);
  }
}

// The fifth line holds three colour values, where a saved file holds seventeen.
TEST_F(TweakrTest, MalformedSettingsFileEndsWithItsMessage) {
  drive.write("CUSTOM.MLV", crlf({"C:\\CATALOG", "C:\\MELVO", "", " 0 ", " 1 , 2 , 3 "}));
  std::optional<Exit> exit = run();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(console(), "The \\CUSTOM.MLV file was not the correct format, program terminated!\n");
  EXPECT_EQ(platform.beeps(), 1);
}

}  // namespace
}  // namespace melvo::testing
