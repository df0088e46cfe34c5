/*
 * Checks the yes/no question from its click zones up to a whole box with frame and shadow. The
 * tests queue keys and clicks on a scripted platform first and then ask, since the question reads
 * its answer from that script. The zones are worked out from a text row and column, and the same
 * zones serve the drawing test.
 */
#include "kit/yes_no_question.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

struct YesNoTest : ::testing::Test {
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  Kit kit{platform, ButtonRule::Exact};
};

TEST(YesNoSpots, TheYAndTheNTwoColumnsOn) {
  // Text cells are eight pixels wide and high here: column 47 starts at (47 - 1) * 8 = 368 and row
  // 12 at (12 - 1) * 8 = 88. The N, two columns on, starts at 384.
  YesNoSpots row = yesNoSpotsOnRow(12, 47);
  EXPECT_EQ(row.yes.xLeft, 368);
  EXPECT_EQ(row.yes.xRight, 375);
  EXPECT_EQ(row.yes.yTop, 88);
  EXPECT_EQ(row.yes.yBottom, 95);
  EXPECT_EQ(row.no.xLeft, 384);
  EXPECT_EQ(row.no.xRight, 391);
  // Here the vertical range is given in pixels and only the column is a text column: the N at
  // column 41 starts at 40 * 8 = 320.
  YesNoSpots tall = yesNoSpots(55, 88, 39);
  EXPECT_EQ(tall.yes.yTop, 55);
  EXPECT_EQ(tall.no.yBottom, 88);
  EXPECT_EQ(tall.no.xLeft, 320);
}

TEST_F(YesNoTest, KeysAndClicksAnswer) {
  struct Case {
    const char* what;
    std::function<void(ScriptedPlatform&)> answer;
    bool yes;
  } cases[] = {
      {"Y", [](ScriptedPlatform& p) { p.type("Y"); }, true},
      {"y", [](ScriptedPlatform& p) { p.key("y"); }, true},
      {"N", [](ScriptedPlatform& p) { p.type("N"); }, false},
      {"another key", [](ScriptedPlatform& p) { p.type("X"); }, false},
      {"click on Y", [](ScriptedPlatform& p) { p.click(12, 47); }, true},
      {"click on N", [](ScriptedPlatform& p) { p.click(12, 49); }, false},
  };
  for (const Case& c : cases) {
    c.answer(platform);
    // Each question uses up the one event queued for it, so the cases can share a platform. A key
    // other than Y or y counts as a no.
    EXPECT_EQ(askYesNo(kit, yesNoSpotsOnRow(12, 47)), c.yes) << c.what;
    EXPECT_FALSE(platform.pointerShown) << c.what;
  }
}

TEST_F(YesNoTest, AClickBesideTheLettersIsNoAnswer) {
  platform.click(12, 48);
  platform.type("Y");
  // Column 48 lies between the two zones, so the question goes on waiting and takes the Y; an
  // empty script shows that the click was read too.
  EXPECT_TRUE(askYesNo(kit, yesNoSpotsOnRow(12, 47)));
  EXPECT_TRUE(platform.scriptDone());
}

TEST_F(YesNoTest, EscapeComesBackForTheCaller) {
  platform.type("\x1b");
  EXPECT_EQ(waitYesNo(kit, yesNoSpotsOnRow(5, 10)), code::kEscape);
}

TEST_F(YesNoTest, TheBoxIsDrawnWithItsShadowAndText) {
  kit.settings.colourSlot[7] = 15;
  kit.settings.colourSlot[8] = 1;
  // The text starts at column 26, which puts its Y at column 36, the column the zones are given.
  const QuestionBox box{10, 25, 14, 54, BoxLines::Single, 12, 26, "  Go on? (Y/N)", yesNoSpotsOnRow(12, 36)};
  platform.click(12, 36);
  EXPECT_TRUE(askInBox(kit, box));
  const ScreenBuffer& screen = platform.screen();
  EXPECT_EQ(screen.rowText(10, 25, 54), "\xDA" + std::string(28, '\xC4') + "\xBF");
  EXPECT_EQ(screen.rowText(12, 25, 54), "\xB3  Go on? (Y/N)" + std::string(14, ' ') + "\xB3");
  EXPECT_EQ(screen.rowText(14, 25, 54), "\xC0" + std::string(28, '\xC4') + "\xD9");
  EXPECT_EQ(screen.at(12, 30).attr, makeAttribute(15, 1));
  // The shadow reaches one column past the right edge at 54 and starts a row below the top.
  EXPECT_EQ(screen.at(11, 55).attr, makeAttribute(kit.slot(6), 0));
}

}  // namespace
}  // namespace melvo
