// The kit's rules for input, on the scripted platform: the mouse is a
// state whose presses a keyboard-only screen never sees, a press and its
// release between two looks count once, Repeat zones step like a held key,
// the wheel is Up and Down, a spent script always ends the run and a step
// the screen never takes fails it.
#include <gtest/gtest.h>

#include "kit/screen_kit.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

struct KitInput : ::testing::Test {
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  Kit kit{platform, ButtonRule::Exact};

  KitInput() { kit.clearZones(); }

  // Every input code until the script is spent.
  std::vector<int> codes() {
    std::vector<int> got;
    try {
      for (;;) got.push_back(kit.waitInput());
    } catch (const ScriptEnded&) {
    }
    return got;
  }
};

TEST_F(KitInput, APressAndItsReleaseBetweenTwoLooksCountOnceOnEveryKindOfZone) {
  struct Case {
    ZoneMode mode;
    const char* name;
  } cases[] = {{ZoneMode::Click, "click"}, {ZoneMode::Drag, "drag"}, {ZoneMode::Repeat, "repeat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(drive.root());
    Kit k(p, ButtonRule::Exact);
    k.clearZones();
    k.setZone(0, 5, 10, 5, 20, 'Q', c.mode);
    EXPECT_EQ(k.pollClick(), 0);  // the screen looks at the mouse
    p.quickClick(5, 12);
    p.quickClick(9, 12);  // outside every zone
    int got = 0;
    std::vector<int> all;
    try {
      for (;;) {
        got = k.waitInput();
        all.push_back(got);
      }
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(all, std::vector<int>{'Q'});
    EXPECT_EQ(k.lastClick.row(), 5);
    EXPECT_EQ(k.lastClick.column(), 12);
  }
}

TEST_F(KitInput, AQuickClickThatWasDraggedAwayIsNoClick) {
  kit.setZone(0, 5, 10, 5, 20, 'Q');
  kit.pollClick();
  platform.press(5, 12);
  platform.release();  // on the press cell: one click
  platform.press(5, 12);
  platform.move(5, 13);
  platform.release();  // one cell away: nothing
  EXPECT_EQ(codes(), std::vector<int>{'Q'});
}

// A keyboard-only read: what is clicked meanwhile is gone, as on the PC,
// whether the click came before the key or after it while the program was
// busy (here sounding a tone) before it next looked at the mouse; a button
// still held at that look counts as held.
TEST_F(KitInput, ClicksWhileOnlyTheKeyboardIsReadAreLost) {
  struct Case {
    const char* name;
    std::function<void(ScriptedPlatform&)> script;
    std::vector<int> after;  // the codes the next mouse-reading screen gets
  } cases[] = {
      {"a click before the key", [](ScriptedPlatform& p) { p.click(5, 12); p.key("a"); }, {}},
      {"a quick click before the key", [](ScriptedPlatform& p) { p.quickClick(5, 12); p.key("a"); }, {}},
      {"a quick click after the key", [](ScriptedPlatform& p) { p.key("a"); p.quickClick(5, 12); }, {}},
      {"a wheel notch", [](ScriptedPlatform& p) { p.key("a"); p.wheel(2); }, {}},
      {"a button held on",
       [](ScriptedPlatform& p) {
         p.key("a");
         p.press(5, 12);
         p.wait(0.5);
         p.release();
       },
       {'Q'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(drive.root());
    Kit k(p, ButtonRule::Exact);
    k.clearZones();
    k.setZone(0, 5, 10, 5, 20, 'Q');
    c.script(p);
    EXPECT_EQ(k.waitKey(), "A");
    p.tone(440, 0.1);
    std::vector<int> got;
    try {
      for (;;) got.push_back(k.waitInput());
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(got, c.after);
  }
}

TEST_F(KitInput, AKeyboardOnlyPollTakesTheKeyAndDropsTheClickBeforeIt) {
  kit.setZone(0, 5, 10, 5, 20, 'Q');
  platform.click(5, 12);
  platform.key("z");
  EXPECT_EQ(kit.pollKey(), "Z");
  EXPECT_EQ(codes(), std::vector<int>{});
}

// A Repeat zone held for a while: one step at once, the next after the
// delay, then one per rate, and none after the release.
TEST_F(KitInput, AHeldRepeatZoneStepsLikeAHeldKey) {
  struct Case {
    double held;
    int steps;
  } cases[] = {{0.1, 1}, {0.39, 1}, {0.45, 2}, {0.53, 3}, {1.0, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    ScriptedPlatform p(drive.root());
    Kit k(p, ButtonRule::Exact);
    k.clearZones();
    k.setZone(0, 25, 33, 25, 33, 31, ZoneMode::Repeat);
    k.setZone(1, 25, 40, 25, 40, 'E');
    p.press(25, 33);
    p.wait(c.held);
    p.release();
    p.click(25, 40);
    std::vector<int> got;
    try {
      for (;;) got.push_back(k.waitInput());
    } catch (const ScriptEnded&) {
    }
    std::vector<int> expected(c.steps, 31);
    expected.push_back('E');
    EXPECT_EQ(got, expected);
  }
}

TEST_F(KitInput, TheStepsOfAHeldZoneKeepTheirTimes) {
  kit.setZone(0, 25, 33, 25, 33, 31, ZoneMode::Repeat);
  platform.press(25, 33);
  platform.wait(0.6);
  platform.release();
  std::vector<double> times;
  try {
    for (;;) {
      kit.waitInput();
      times.push_back(platform.now());
    }
  } catch (const ScriptEnded&) {
  }
  ASSERT_EQ(times.size(), 4u);
  EXPECT_NEAR(times[1] - times[0], Kit::kFirstRepeat, 0.005);
  EXPECT_NEAR(times[2] - times[1], Kit::kNextRepeat, 0.005);
  EXPECT_NEAR(times[3] - times[2], Kit::kNextRepeat, 0.005);
}

TEST_F(KitInput, TheWheelIsUpAndDown) {
  kit.pollClick();  // the screen looks at the mouse
  platform.wheel(2);  // notches that came together, a step a look
  platform.wait(0.1);
  platform.key("k");
  platform.wheel(-1);
  EXPECT_EQ(codes(), (std::vector<int>{code::kDown, code::kDown, 'K', code::kUp}));
}

TEST_F(KitInput, AWaitWithADeadlineEndsThereAndTakesWhatCameBefore) {
  platform.wait(1);
  platform.key("k");
  EXPECT_EQ(kit.waitKey(platform.now() + 0.5), "");
  EXPECT_NEAR(platform.now(), 0.5, 0.01);
  EXPECT_EQ(kit.waitInput(platform.now() + 0.2), 0);
  EXPECT_EQ(kit.waitKey(platform.now() + 5), "K");
  EXPECT_LT(platform.now(), 1.1);
}

// Whatever the program waits on, a spent script ends the run.
TEST_F(KitInput, ASpentScriptEndsEveryWait) {
  kit.setZone(0, 5, 10, 5, 20, 'Q');
  kit.setZone(1, 6, 10, 6, 20, 'R', ZoneMode::Repeat);
  kit.setZone(2, 7, 10, 7, 20, 'D', ZoneMode::Drag);
  struct Case {
    const char* name;
    std::function<void(ScriptedPlatform&)> script;
    std::function<void(Kit&)> wait;
  } cases[] = {
      {"a key", [](ScriptedPlatform&) {}, [](Kit& k) { k.waitKey(); }},
      {"a key or a click", [](ScriptedPlatform&) {}, [](Kit& k) { for (;;) k.waitInput(); }},
      {"the release of a click", [](ScriptedPlatform& p) { p.press(5, 12); }, [](Kit& k) { for (;;) k.waitInput(); }},
      {"a held arrow", [](ScriptedPlatform& p) { p.press(6, 12); }, [](Kit& k) { for (;;) k.waitInput(); }},
      {"a held divider", [](ScriptedPlatform& p) { p.press(7, 12); }, [](Kit& k) { for (;;) k.waitInput(); }},
      {"polls alone", [](ScriptedPlatform&) {}, [](Kit& k) { for (;;) k.pollInput(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(drive.root());
    p.idleLimit = 5;
    Kit k(p, ButtonRule::Exact);
    k.zones = kit.zones;
    c.script(p);
    EXPECT_THROW(c.wait(k), ScriptEnded);
    EXPECT_LT(p.now(), 6.0);
  }
}

// A step the screen never reads (a key while only the mouse is read, a
// click while only keys are) ends the run with a failure that says so,
// not with a hang nor with the end of the script.
TEST_F(KitInput, AStepTheScreenNeverTakesEndsTheRunWithAClearFailure) {
  kit.setZone(2, 7, 10, 7, 20, 'D', ZoneMode::Drag);
  struct Case {
    const char* name;
    std::function<void(ScriptedPlatform&)> script;
    std::function<void(ScriptedPlatform&, Kit&)> reads;
    const char* step;
  } cases[] = {
      {"a key while only the mouse is read",
       [](ScriptedPlatform& p) {
         p.press(7, 12);
         p.key("a");
         p.release();
       },
       [](ScriptedPlatform& p, Kit&) {
         p.watchMouse(true);
         for (;;) p.mouse();
       },
       "a key"},
      {"a key while only clicks are polled", [](ScriptedPlatform& p) { p.key("a"); },
       [](ScriptedPlatform&, Kit& k) { for (;;) k.pollClick(); }, "a key"},
      {"a click while only keys are read and the mouse is watched",
       [](ScriptedPlatform& p) { p.click(5, 12); },
       [](ScriptedPlatform& p, Kit&) {
         p.watchMouse(true);
         for (;;) p.pollKey();
       },
       "a mouse step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(drive.root());
    p.idleLimit = 5;
    Kit k(p, ButtonRule::Exact);
    k.zones = kit.zones;
    c.script(p);
    try {
      c.reads(p, k);
      ADD_FAILURE() << "no failure";
    } catch (const ScriptStuck& stuck) {
      EXPECT_NE(std::string(stuck.what()).find(c.step), std::string::npos) << stuck.what();
    }
    EXPECT_LT(p.now(), 6.0);
  }
}

// Busy for longer than the limit (a long tone) before the next look: the
// key still waits for that look.
TEST_F(KitInput, ALookAfterALongBusySpellStillTakesTheStep) {
  platform.idleLimit = 1;
  platform.key("a");
  platform.tone(440, 5);
  EXPECT_EQ(kit.pollClick(), 0);
  EXPECT_EQ(kit.waitKey(), "A");
}

}  // namespace
}  // namespace melvo
