#include "common/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

const std::string kDefaultLine =
    " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";

struct Loaded {
  SettingsLoad result;
  Settings settings;
};

Loaded load(const std::string& bytes, bool shortPassword = true) {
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
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  settings.startupMode = -3;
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

}  // namespace
}  // namespace melvo
