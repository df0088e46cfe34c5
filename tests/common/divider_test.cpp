/*
 * Plays scripted keys and mouse actions through a Kit into the divider's input handler and checks
 * the column it ends on. The Divider holds that column, while the hot zones in the Kit have to be
 * placed again after each move, which the fixture's loop does as a screen would. The place used
 * starts at column 31 and allows 30 to 33, so a few steps reach either limit. Drawing and zone
 * positions are checked without any input.
 */
#include "kit/divider.h"

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

// Line on rows 6-9, joins on rows 5 and 10, zones 2-4 a pixel left of
// its columns over rows 6-9, limits 30 and 33.
constexpr DividerPlace kPlace{6, 9, 5, 10, 2, 40, 71, -1, 101, 102, 103, 30, 33, 31};

// The order of the members matters: the platform is built on the drive's root and the kit on the
// platform.
struct DividerTest : ::testing::Test {
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  Kit kit{platform, ButtonRule::Exact};
  Divider divider = dividerAtStart(kPlace);

  // Runs the script through the divider as a screen would, its zones
  // placed again after each move; ends when the script is spent.
  void run() {
    // Zones must be in place before the first input is read, or a scripted press would find none.
    setDividerZones(kit, kPlace, divider.column);
    while (!platform.scriptDone()) {
      int input = kit.waitInput(platform.now() + 1);
      if (dividerInput(kit, kPlace, divider, input) == DividerOutcome::Moved)
        setDividerZones(kit, kPlace, divider.column);
    }
  }
};

TEST_F(DividerTest, ItsLineJoinsAndZones) {
  kit.settings.colourSlot[2] = 14;
  kit.settings.colourSlot[3] = 1;
  drawDivider(kit, kPlace, 31);
  setDividerZones(kit, kPlace, 31);
  const ScreenBuffer& screen = platform.screen();
  for (int row = 6; row <= 9; ++row) EXPECT_EQ(screen.rowText(row, 31, 31), "\xB3") << row;
  EXPECT_EQ(screen.rowText(5, 30, 32), "\xC4\xC2\xC4");
  EXPECT_EQ(screen.rowText(10, 30, 32), "\xCD\xCF\xCD");
  EXPECT_EQ(screen.at(7, 31).attr, makeAttribute(14, 1));
  struct Expected {
    int zone, xLeft, code;
  } zones[] = {{2, 231, 101}, {3, 239, 102}, {4, 247, 103}};
  // Columns are 8 pixels wide: column 30 starts at (30 - 1) * 8 = 232, and one pixel less gives
  // 231. Each zone ends where the next begins, 231-238, 239-246 and 247-254. Rows 6 to 9 give 40
  // to 71 in the same way.
  for (const Expected& e : zones) {
    const HotZone& zone = kit.zones[e.zone];
    EXPECT_EQ(zone.xLeft, e.xLeft) << e.zone;
    EXPECT_EQ(zone.xRight, e.xLeft + 7) << e.zone;
    EXPECT_EQ(zone.yTop, 40) << e.zone;
    EXPECT_EQ(zone.yBottom, 71) << e.zone;
    EXPECT_EQ(zone.code, e.code) << e.zone;
    EXPECT_EQ(zone.mode(), ZoneMode::Drag) << e.zone;
  }
}

TEST_F(DividerTest, KeysStepWithinTheLimits) {
  // Steps past a limit are dropped and not saved up. "<>>" goes 31, 30, 31, 32.
  struct Case {
    const char* keys;
    int column;
  } cases[] = {{"<", 30}, {"<<<", 30}, {">>", 33}, {">>>>>", 33}, {"<>>", 32}};
  for (const Case& c : cases) {
    // The cases share one fixture, so each has to start again from column 31.
    divider = dividerAtStart(kPlace);
    platform.type(c.keys);
    run();
    EXPECT_EQ(divider.column, c.column) << c.keys;
  }
}

// The column goes 32, 33, stays at 33 while the pointer is on 34, and comes back to 32: passing
// the limit does not end the hold.
TEST_F(DividerTest, AHeldButtonDragsItAColumnAStep) {
  platform.press(7, 31);
  platform.move(7, 32);
  platform.move(7, 33);
  platform.move(7, 34);  // past the limit
  platform.move(7, 32);
  platform.release();
  run();
  EXPECT_EQ(divider.column, 32);
}

TEST_F(DividerTest, APressBesideItMovesNothing) {
  struct Case {
    const char* what;
    void (*script)(ScriptedPlatform&);
  } cases[] = {
      {"a click beside it", [](ScriptedPlatform& p) { p.click(7, 32); }},
      {"a press beside it, held", [](ScriptedPlatform& p) {
         p.press(7, 30);
         p.wait(0.1);
         p.release();
       }},
      // Let go on it, then pressed beside it: a new press takes no hold.
      {"a press after letting go", [](ScriptedPlatform& p) {
         p.press(7, 31);
         p.release();
         p.click(7, 32);
       }},
      {"a key between", [](ScriptedPlatform& p) {
         // The key comes while the button is still down and ends the hold, so the move after it
         // has no effect.
         p.press(7, 31);
         p.key("x");
         p.move(7, 32);
         p.release();
       }},
  };
  for (const Case& c : cases) {
    divider = dividerAtStart(kPlace);
    c.script(platform);
    run();
    EXPECT_EQ(divider.column, 31) << c.what;
  }
}

}  // namespace
}  // namespace melvo
