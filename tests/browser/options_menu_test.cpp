// The options menu by key and by click, and the password prompt.
#include <gtest/gtest.h>

#include <functional>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

// A browser on the small catalog that opens on the options menu at once.
struct MenuRun : BrowserRun {
  // The default empty password means none is stored, so the guarded choices 4 and 5 ask nothing.
  // Tests queue keys and clicks before run() and look at the outcome after it.
  explicit MenuRun(const std::string& password = "") {
    writeSmallCatalog(drive);
    settings(0, password);
    skipMarker();
    program("KATLOG");
    program("TWEAKR");
  }
};

struct ChoiceCase {
  const char* name;
  std::function<void(MenuRun&)> check;
};

// The box covers columns 29 to 50 and ends on row 16. Its shadow lies one row down and two columns
// right, so the strip below it is row 17, columns 31 to 52. The shadow keeps the pattern
// characters and changes their attribute, which is why row 17 still reads as B0 glyphs.
TEST(OptionsMenu, DrawsItsBoxShadowAndZones) {
  MenuRun melvo;
  melvo.run();
  EXPECT_EQ(melvo.text(8, 29, 50), "\xB3    Options Menu    \xB3");
  EXPECT_EQ(melvo.text(14, 29, 50), "\xB3 5. Add/Modify files\xB3");
  EXPECT_EQ(melvo.text(16, 29, 50), "\xC0" + std::string(20, '\xC4') + "\xD9");
  EXPECT_EQ(melvo.attr(10, 31), makeAttribute(0, 7));
  EXPECT_EQ(melvo.text(17, 31, 52), std::string(22, '\xB0'));
  EXPECT_EQ(melvo.attr(17, 31), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(8, 51), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(7, 51), makeAttribute(7, 0));  // the desktop beside the top edge
}

TEST(OptionsMenu, EveryChoiceByKeyAndByClick) {
  const ChoiceCase choices[] = {
      {"1 exit", [](MenuRun& m) { EXPECT_EQ(m.text(12, 29, 50), "\xBA Exit to DOS? (Y/N) \xBA"); }},
      {"2 command mode", [](MenuRun& m) { EXPECT_TRUE(m.shows("Enter your search objective")); }},
      {"3 artist list", [](MenuRun& m) { EXPECT_TRUE(m.shows("Artist List")); }},
      {"4 settings",
       [](MenuRun& m) {
         ASSERT_EQ(m.platform.children().size(), 1u);
         EXPECT_TRUE(m.shows("Options Menu"));
       }},
      {"5 editor",
       [](MenuRun& m) {
         // This must come before the next line, which dereferences the optional exit; a failure
         // here leaves just the lambda.
         ASSERT_TRUE(m.exit);
         EXPECT_EQ(m.exit->kind, Exit::Kind::Chain);
       }},
      {"6 help index", [](MenuRun& m) { EXPECT_TRUE(m.shows("Select help topic")); }},
  };
  // k picks the case, the key '1' + k and the row 10 + k. Clicks alternate between columns 29 and
  // 50, the frame's own columns, so a zone has to reach the edge of the box: choice 3 (k = 2) is
  // clicked at row 12, column 29, and choice 4 at row 13, column 50.
  for (int k = 0; k < 6; ++k) {
    for (bool byClick : {false, true}) {
      SCOPED_TRACE(std::string(choices[k].name) + (byClick ? " by click" : " by key"));
      MenuRun melvo;
      if (byClick)
        melvo.platform.click(10 + k, k % 2 == 0 ? 29 : 50);
      else
        melvo.platform.key(std::string(1, static_cast<char>('1' + k)));
      melvo.run();
      choices[k].check(melvo);
    }
  }
}

TEST(OptionsMenu, EscAsksToExitAndOtherKeysBeepWithoutRedraw) {
  MenuRun melvo;
  melvo.platform.key("7");
  melvo.platform.key("A");
  melvo.platform.key("\x1b");
  melvo.run();
  EXPECT_EQ(melvo.platform.beeps(), 2);
  EXPECT_TRUE(melvo.shows("Exit to DOS? (Y/N)"));
}

TEST(OptionsMenu, ClicksOffTheChoiceLinesOrWithTheRightButtonDoNothing) {
  // The choices stand on rows 10 to 15, so these places are above, below and just beside them. Row
  // 12 is the artist list's line: a right click taken as a choice would bring that list up.
  const std::pair<int, int> places[] = {{7, 35}, {8, 35}, {9, 35}, {16, 35}, {12, 28}, {12, 51}};
  for (const auto& [row, column] : places) {
    SCOPED_TRACE(row * 100 + column);
    MenuRun melvo;
    melvo.platform.click(row, column);
    melvo.platform.click(12, 35, 2);
    melvo.run();
    EXPECT_TRUE(melvo.shows("Options Menu"));
    EXPECT_FALSE(melvo.shows("Artist List"));
    EXPECT_EQ(melvo.platform.beeps(), 0);
  }
}

// The press falls on the line for command mode and the release on the one for the artist list, so
// acting on either end would open another screen.
TEST(OptionsMenu, ADraggedClickIsNoChoice) {
  MenuRun melvo;
  melvo.platform.press(11, 35);
  melvo.platform.move(12, 35);
  melvo.platform.release();
  melvo.run();
  EXPECT_TRUE(melvo.shows("Options Menu"));
}

TEST(OptionsMenu, HelpIndexReturnsToTheMenu) {
  MenuRun melvo;
  melvo.platform.key("6");
  melvo.platform.key("\x1b");
  melvo.run();
  EXPECT_TRUE(melvo.shows("Options Menu"));
}

// --- the password prompt ---------------------------------------------------

TEST(PasswordPrompt, WithoutAStoredPasswordTheGuardedChoicesGoStraightOn) {
  // The order matters: 4 runs a child and returns to the menu, which then reads the 5, whereas 5
  // ends the run and would leave a later 4 unread.
  MenuRun melvo;
  melvo.platform.key("4");
  melvo.platform.key("5");
  melvo.run();
  EXPECT_EQ(melvo.platform.children().size(), 1u);
  ASSERT_TRUE(melvo.exit);
  EXPECT_EQ(melvo.exit->kind, Exit::Kind::Chain);
}

// No Enter is typed, so the prompt is still open when the run ends. The field starts at column 32:
// three stars fill 32 to 34 and the cursor waits at 35.
TEST(PasswordPrompt, ShowsItsBoxAndOneStarPerTypedCharacter) {
  MenuRun melvo("SECRET");
  melvo.platform.key("5");
  melvo.platform.type("SEC");
  melvo.run();
  EXPECT_EQ(melvo.text(11, 30, 49), "\xB3  Enter password  \xB3");
  EXPECT_EQ(melvo.text(13, 30, 49), "\xB3 ***              \xB3");
  EXPECT_FALSE(melvo.shows("SEC"));
  EXPECT_EQ(melvo.attr(13, 32), makeAttribute(0, 7));
  EXPECT_TRUE(melvo.platform.screen().cursorVisible());
  EXPECT_EQ(melvo.platform.screen().cursorRow(), 13);
  EXPECT_EQ(melvo.platform.screen().cursorColumn(), 35);
  EXPECT_EQ(melvo.attr(15, 32), makeAttribute(0, 0));  // the shadow
  EXPECT_EQ(melvo.attr(11, 50), makeAttribute(0, 0));
}

struct PromptCase {
  const char* name;
  std::string password;
  std::string typed;
  bool passes;
  int beeps;
  bool alarm;
};

// The keys are what the terminal sends; CAPS LOCK is on, so a letter typed
// without Shift arrives upper case and one typed with Shift lower case.
TEST(PasswordPrompt, TypedKeysAgainstTheStoredPassword) {
  // Letters arrive with their case swapped and are then compared with case: jAZZ4mE arrives as
  // Jazz4Me and passes, while a stored secret typed without Shift arrives as SECRET and fails. The
  // field holds fifteen characters; the sixteenth beeps and is dropped, so the fifteen still
  // match.
  const PromptCase cases[] = {
      {"right", "SECRET", "secret\r", true, 0, false},
      {"fifteen characters then a beep", "ABCDEFGHIJKLMNO", "abcdefghijklmnop\r", true, 1, false},
      {"backspace", "SECRET", "secretx\b\r", true, 0, false},
      {"backspace on an empty field", "SECRET", "\b\bsecret\r", true, 0, false},
      {"esc cancels without the alarm", "SECRET", "sec\x1b", false, 0, false},
      {"wrong", "SECRET", "secred\r", false, 0, true},
      {"wrong case: Shift gives lower case", "SECRET", "SECRET\r", false, 0, true},
      {"wrong case: a lower-case password", "secret", "secret\r", false, 0, true},
      {"mixed case typed with Shift", "Jazz4Me", "jAZZ4mE\r", true, 0, false},
      {"mixed case in the wrong case", "Jazz4Me", "jazz4me\r", false, 0, true},
      {"a prefix is not enough", "SECRET", "secre\r", false, 0, true},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRun melvo(c.password);
    melvo.platform.key("5");
    melvo.platform.type(c.typed);
    melvo.run();
    EXPECT_EQ(melvo.exit.has_value(), c.passes);
    EXPECT_EQ(melvo.platform.beeps(), c.beeps);
    EXPECT_EQ(!melvo.platform.tones().empty(), c.alarm);
    if (!c.passes) {
      EXPECT_TRUE(melvo.shows("Options Menu"));
    }
  }
}

// A sweep is 163 tones up and 163 down, and two sweeps make 652. The 162 steps from 250 to 898
// hertz average 4 hertz. The turning tone sounds twice, at 162 and 163 at the top and at 325 and
// 326 at the bottom, where the second sweep begins.
TEST(PasswordPrompt, TheAlarmIsTwoSweepsUpAndDown) {
  MenuRun melvo("SECRET");
  melvo.platform.key("5");
  melvo.platform.type("X\r");
  melvo.run();
  std::vector<int> hertz = melvo.toneHertz();
  ASSERT_EQ(hertz.size(), 652u);
  EXPECT_EQ(hertz[0], 250);
  EXPECT_EQ(hertz[162], 898);
  EXPECT_EQ(hertz[163], 898);
  EXPECT_EQ(hertz[325], 250);
  EXPECT_EQ(hertz[326], 250);
  EXPECT_NEAR(melvo.platform.tones()[0].seconds, 0.05 / 18.2, 1e-9);
}

TEST(PasswordPrompt, AnExtendedKeyCountsAsItsTwoCharacters) {
  MenuRun melvo("AB");
  melvo.platform.key("5");
  melvo.platform.extended(scan::kUp);
  melvo.run();
  EXPECT_EQ(melvo.text(13, 32, 34), "** ");
}

// A refusal closes the prompt, so the second 5 is needed: without it the next letters would go to
// the menu.
TEST(PasswordPrompt, AWrongPasswordOnFiveStaysAndIsAskedAgainNextTime) {
  MenuRun melvo("SECRET");
  melvo.platform.key("5");
  melvo.platform.type("no\r");
  melvo.platform.key("5");
  melvo.platform.type("secret\r");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  EXPECT_EQ(melvo.exit->kind, Exit::Kind::Chain);
}

}  // namespace
}  // namespace melvo::testing
