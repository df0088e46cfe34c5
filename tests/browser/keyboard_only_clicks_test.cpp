// The browser's screens that read only the keyboard (the splash, the
// loading wait, the password prompt) and its alarm: a click made there is
// gone and never picks a choice of the screen that follows.
#include <gtest/gtest.h>

#include <functional>

#include "browser_harness.h"

namespace melvo::testing {
namespace {

// Row 11 of the options menu is "2. Command Mode".
constexpr int kCommandModeRow = 11;
constexpr int kChoiceColumn = 35;

struct ClickCase {
  const char* name;
  std::function<void(BrowserRun&)> setUp;
  std::function<void(ScriptedPlatform&)> script;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

void splashFile(BrowserRun& melvo) {
  std::string file;
  for (int i = 0; i < 45; ++i) file += "\"X\"\r\n";
  file += "3\r\n18\r\n33\r\n48\r\n63\r\n";
  for (int i = 0; i < 8; ++i) file += "\"P\"\r\n";
  melvo.drive.write("MELVO/DATA.MLV", file);
}

void wrongPassword(ScriptedPlatform& platform) {
  platform.key("5");  // Add/Modify files asks for the password
  platform.type("X\r");
}

class BrowserKeyboardOnlyClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(BrowserKeyboardOnlyClicks, TheClickIsLost) {
  BrowserRun melvo;
  melvo.settings(0, "PW");
  writeSmallCatalog(melvo.drive);
  GetParam().setUp(melvo);
  GetParam().script(melvo.platform);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Options Menu"));
  EXPECT_FALSE(melvo.shows("Enter your search objective"));
}

const ClickCase kCases[] = {
    {"Splash", splashFile,
     [](ScriptedPlatform& p) { p.click(kCommandModeRow, kChoiceColumn); }},
    {"LoadingWait", [](BrowserRun&) {},
     [](ScriptedPlatform& p) {
       p.wait(1);
       p.click(kCommandModeRow, kChoiceColumn);
     }},
    {"PasswordPrompt", [](BrowserRun& m) { m.skipMarker(); },
     [](ScriptedPlatform& p) {
       p.key("5");
       p.click(kCommandModeRow, kChoiceColumn);
       p.type("X\r");
     }},
    {"Alarm", [](BrowserRun& m) { m.skipMarker(); },
     [](ScriptedPlatform& p) {
       wrongPassword(p);
       p.quickClick(kCommandModeRow, kChoiceColumn);  // while the alarm sounds
     }},
};

INSTANTIATE_TEST_SUITE_P(Screens, BrowserKeyboardOnlyClicks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(BrowserClicks, AClickAfterTheAlarmPicksAChoice) {
  BrowserRun melvo;
  melvo.settings(0, "PW");
  melvo.skipMarker();
  writeSmallCatalog(melvo.drive);
  wrongPassword(melvo.platform);
  melvo.platform.wait(0.5);  // the menu is back
  melvo.platform.click(kCommandModeRow, kChoiceColumn);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Enter your search objective"));
}

TEST(BrowserClicks, AQuickClickBetweenTwoLooksOfTheMenuCounts) {
  BrowserRun melvo;
  melvo.skipMarker();
  writeSmallCatalog(melvo.drive);
  melvo.platform.wait(0.1);
  melvo.platform.quickClick(kCommandModeRow, kChoiceColumn);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Enter your search objective"));
}

// The splash takes one key and the loading wait another: two keys to
// hurry the splash leave nothing for the first screen, a third reaches it.
TEST(BrowserSplashKeys, TheSplashAndTheLoadingWaitEachTakeOneKey) {
  struct Case {
    const char* keys;
    bool exitQuestion;
  } cases[] = {{"\x1b", false}, {"\x1b\x1b", false}, {"\x1b\x1b\x1b", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys).size());
    BrowserRun melvo;
    splashFile(melvo);
    melvo.platform.type(c.keys);
    melvo.run();
    EXPECT_TRUE(melvo.shows("Options Menu"));
    EXPECT_EQ(melvo.shows("Exit to DOS? (Y/N)"), c.exitQuestion);
    EXPECT_TRUE(melvo.platform.tones().empty());
  }
}

}  // namespace
}  // namespace melvo::testing
