/*
 * Draws a notice box on a scripted screen and checks its characters and colours, the input that
 * ends it and the click zones it leaves. Each test takes a new drive, platform and kit from the
 * fixture and queues its keys and clicks before it calls showNotice, which reads that queue until
 * something ends the notice. What the queue holds afterwards tells how much input the notice used
 * up.
 */
#include "kit/notice.h"

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

struct NoticeTest : ::testing::Test {
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  Kit kit{platform, ButtonRule::Exact};
  // A double box over rows 10-14, columns 20-40, that a click on its own
  // cells ends.
  Notice notice{10, 20, 14, 40, BoxLines::Double, {{12, 23, "SOMETHING"}, {13, 22, "PRESS"}}, true,
                cellArea(10, 20, 14, 40), code::kEnter};

  int beeps() { return platform.count(Recorded::Kind::Beep); }
};

TEST_F(NoticeTest, TheBoxItsLinesAndItsShadow) {
  kit.settings.colourSlot[7] = 14;
  kit.settings.colourSlot[8] = 4;
  drawNotice(kit, notice);
  const ScreenBuffer& screen = platform.screen();
  EXPECT_EQ(screen.rowText(10, 20, 40), "\xC9" + std::string(19, '\xCD') + "\xBB");
  EXPECT_EQ(screen.rowText(12, 20, 40), "\xBA  SOMETHING" + std::string(8, ' ') + "\xBA");
  EXPECT_EQ(screen.rowText(13, 20, 40), "\xBA PRESS" + std::string(13, ' ') + "\xBA");
  EXPECT_EQ(screen.rowText(14, 20, 40), "\xC8" + std::string(19, '\xCD') + "\xBC");
  EXPECT_EQ(screen.at(12, 25).attr, makeAttribute(14, 4));
  // The shadow lies to the right of the box (column 41) and under it (row 15), with slot 6 as its
  // foreground on black.
  EXPECT_EQ(screen.at(11, 41).attr, makeAttribute(kit.slot(6), 0));
  EXPECT_EQ(screen.at(15, 22).attr, makeAttribute(kit.slot(6), 0));
  EXPECT_EQ(beeps(), 0);  // drawing alone is silent
}

TEST_F(NoticeTest, AnyKeyOrAClickOnItsAreaEndsIt) {
  struct Case {
    const char* what;
    bool byKey;
    int row, column;
  } cases[] = {
      {"a letter", true, 0, 0},
      {"a click on its corner", false, 10, 20},
      {"a click on its far corner", false, 14, 40},
  };
  for (const Case& c : cases) {
    if (c.byKey)
      platform.type("Q");
    else
      platform.click(c.row, c.column);
    platform.type("z");  // must stay unread
    showNotice(kit, notice);
    EXPECT_EQ(kit.pollKey(), "Z") << c.what;
    EXPECT_FALSE(platform.pointerShown) << c.what;
  }
  // The three cases share one platform, so this is one beep for each notice shown.
  EXPECT_EQ(beeps(), 3);
}

TEST_F(NoticeTest, AClickBesideItsAreaGoesOnWaiting) {
  // Each click misses by one cell: row 15 is just under bottom row 14, column 41 just right of
  // column 40.
  platform.click(15, 20);
  platform.click(10, 41);
  platform.type("Z");
  showNotice(kit, notice);
  EXPECT_TRUE(platform.scriptDone());  // only the key ended it
}

TEST_F(NoticeTest, ItsAreaIsItsOnlyZone) {
  // Set beforehand so that the last check can tell that showNotice cleared the zones it found.
  kit.setZone(5, 1, 1, 1, 1, code::kF1);
  platform.type("Z");
  notice.clicks = wholeScreen();
  showNotice(kit, notice);
  // Zones are kept in pixels, 8 to a cell: 80 columns end at 80 * 8 - 1 = 639 and 25 rows at 199.
  EXPECT_EQ(kit.zones[0].xLeft, 0);
  EXPECT_EQ(kit.zones[0].yBottom, 199);
  EXPECT_EQ(kit.zones[0].xRight, 639);
  EXPECT_EQ(kit.zones[0].code, code::kEnter);
  EXPECT_EQ(kit.zones[5].code, 0);
}

}  // namespace
}  // namespace melvo
