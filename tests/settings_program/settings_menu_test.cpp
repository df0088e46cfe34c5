/*
 * Plays scripted keys and clicks to the settings program and checks its main menu: how it is
 * drawn, which input it takes and where each choice leads. A run ends when the program returns its
 * Exit or when the script runs out while it still waits, which run() reports as an empty optional
 * and runSettingsProgram as ScriptEnded. The screen is read after that, so it shows what was drawn
 * last. Tests that need several runs give each a new platform over the same drive.
 */
#include "platform/scan_codes.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

// Colours that tell the slots apart: desktop 3, shadow 8, menu 14 on 1.
const std::string kOwnColours =
    " 0 ,  3 ,  0 ,  7 ,  7 ,  0 ,  8 ,  14 ,  1 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";

TEST_F(TweakrTest, MenuIsDrawnOnTheDesktopInTheMenuColours) {
  drive.write("CUSTOM.MLV", settingsBytes("", " 0 ", kOwnColours));
  EXPECT_FALSE(run().has_value());
  const char* rows[] = {"┌────────────────────┐", "│Change what setting?│", "├────────────────────┤",
                        "│ 1. Startup mode    │", "│ 2. Password        │", "│ 3. Path to programs│",
                        "│ 4. Path to files   │", "│ 5. Colors          │", "│ 6. Cancel          │",
                        "└────────────────────┘"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(row(3 + i, 29, 50), dos(rows[i])) << "row " << 3 + i;
    for (int c = 29; c <= 50; ++c) ASSERT_EQ(attr(3 + i, c), makeAttribute(14, 1)) << 3 + i << "," << c;
  }
  const unsigned char desktop = makeAttribute(3, 0), shadow = makeAttribute(8, 0);
  EXPECT_EQ(row(1), std::string(80, '\xB0'));
  EXPECT_EQ(attr(1, 1), desktop);
  EXPECT_EQ(attr(25, 80), desktop);
  EXPECT_EQ(attr(3, 51), desktop);  // the shadow starts one row down
  // The shadow lies one row down and two columns right of the box: columns 51 and 52 beside it,
  // then row 13 from column 31 to 52.
  for (int r = 4; r <= 12; ++r) {
    EXPECT_EQ(attr(r, 51), shadow);
    EXPECT_EQ(attr(r, 52), shadow);
    EXPECT_EQ(attr(r, 53), desktop);
  }
  EXPECT_EQ(attr(13, 30), desktop);
  for (int c = 31; c <= 52; ++c) EXPECT_EQ(attr(13, c), shadow) << c;
  // The shadow changes only the colour, so the desktop's character 176 (0xB0) is still there.
  EXPECT_EQ(ch(13, 40), 176);
  EXPECT_FALSE(platform.screen().cursorVisible());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ", kOwnColours));
}

TEST_F(TweakrTest, MenuEndsOnSixOrEscapeOrAClickOnCancel) {
  for (int way = 0; way < 3; ++way) {
    ScriptedPlatform p(drive.root());
    if (way == 0) p.key("6");
    if (way == 1) p.key("\x1b");
    if (way == 2) p.click(11, 40);
    Exit exit = runSettingsProgram(p, {});
    EXPECT_EQ(exit.kind, Exit::Kind::Done);
    EXPECT_EQ(exit.status, 0);
    EXPECT_TRUE(p.scriptDone()) << way;
    EXPECT_EQ(p.screen().rowText(4, 29, 50), dos("│Change what setting?│"));  // left as it was
  }
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

// The empty result shows that the menu is still waiting, scriptDone that the input was used up.
// Unlike the start-up mode screen, the menu gives no tone for a key it doesn't know.
TEST_F(TweakrTest, MenuIgnoresOtherKeysAndClicksSilently) {
  platform.type("70a ");
  platform.extended(scan::kF1);
  platform.key("\r");
  platform.click(11, 40, 2);  // right button on "6. Cancel"
  platform.click(11, 28);     // beside the box
  platform.click(11, 51);
  platform.click(5, 40);      // on the title
  EXPECT_FALSE(run().has_value());
  EXPECT_TRUE(platform.scriptDone());
  EXPECT_EQ(platform.beeps(), 0);
  EXPECT_TRUE(platform.tones().empty());
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
  EXPECT_EQ(row(10, 15, 64), dos("░░░░░░░░░░░░░░│ 5. Colors          │░░░░░░░░░░░░░░"));
}

// Line n of the menu is on row 5 + n, and the borders belong to it: the first case clicks column
// 29, the second column 50.
TEST_F(TweakrTest, EachMenuLineIsClickable) {
  struct Case {
    int row;
    int column;
    int checkRow;
    int checkColumn;
    const char* shows;
  };
  const Case cases[] = {
      {6, 29, 10, 15, "│ Select initial mode"},
      {7, 50, 21, 21, " Enter new password"},
      {8, 35, 20, 21, " Program path="},
      {9, 40, 20, 21, " Files path="},
      {10, 45, 2, 4, "Item"},
  };
  for (const Case& c : cases) {
    ScriptedPlatform p(drive.root());
    p.click(c.row, c.column);
    EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
    std::string expected = dos(c.shows);
    // dos() gives one byte per screen cell, so the text's size is its width: " Files path=" has 12
    // bytes and fills columns 21 to 32.
    EXPECT_EQ(p.screen().rowText(c.checkRow, c.checkColumn, c.checkColumn + static_cast<int>(expected.size()) - 1),
              expected)
        << "menu row " << c.row;
  }
}

// Row 1 is desktop and row 5 the rule under the menu's title, so no menu line answers these
// clicks, but a zone left over from the editor would.
TEST_F(TweakrTest, MenuClearsTheColourEditorsZones) {
  platform.key("5");
  platform.key("\x1b");
  // Where the editor had its key bar and its list zones.
  platform.click(1, 4);
  platform.click(1, 70);
  platform.click(5, 5);
  platform.click(5, 33);
  platform.click(5, 33, 2);
  EXPECT_FALSE(run().has_value());
  EXPECT_TRUE(platform.scriptDone());
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
  EXPECT_EQ(row(1), std::string(80, '\xB0'));
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 0);
  EXPECT_TRUE(platform.tones().empty());
}

TEST_F(TweakrTest, ChangeScreensUseTheMenuAndShadowSlots) {
  struct Case {
    const char* keys;
    int top, left, bottom, right;       // the box
    int fieldRow, fieldFrom, fieldTo;  // the entry field in 7 on 0; row 0 for none
  };
  const Case cases[] = {
      {"1", 9, 15, 16, 64, 0, 0, 0},
      {"2", 19, 20, 22, 59, 21, 41, 56},
      {"3", 19, 20, 22, 59, 21, 32, 54},
      {"4", 19, 20, 22, 59, 21, 32, 54},
      {"2X\r", 19, 20, 22, 59, 0, 0, 0},  // the confirmation
  };
  const unsigned char menu = makeAttribute(14, 1), shadow = makeAttribute(8, 0), field = makeAttribute(7, 0),
                      desktop = makeAttribute(3, 0);
  for (const Case& c : cases) {
    drive.write("CUSTOM.MLV", settingsBytes("", " 0 ", kOwnColours));
    ScriptedPlatform p(drive.root());
    p.type(c.keys);
    EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
    ScreenBuffer& screen = p.screen();
    for (int r = c.top; r <= c.bottom; ++r)
      for (int col = c.left; col <= c.right; ++col) {
        // No box has a row 0, so a case without a field expects the menu colours in the whole box.
        bool inField = r == c.fieldRow && col >= c.fieldFrom && col <= c.fieldTo;
        ASSERT_EQ(screen.at(r, col).attr, inField ? field : menu) << c.keys << " " << r << "," << col;
      }
    for (int r = c.top + 1; r <= c.bottom + 1; ++r)
      for (int col = c.right + 1; col <= c.right + 2; ++col)
        EXPECT_EQ(screen.at(r, col).attr, shadow) << c.keys << " " << r << "," << col;
    for (int col = c.left + 2; col <= c.right + 2; ++col)
      EXPECT_EQ(screen.at(c.bottom + 1, col).attr, shadow) << c.keys << " " << col;
    // Two corners stay out of the shadow. For the first box they are (9, 65) and (17, 16), both
    // clear of the menu and its own shadow.
    EXPECT_EQ(screen.at(c.top, c.right + 1).attr, desktop) << c.keys;
    EXPECT_EQ(screen.at(c.bottom + 1, c.left + 1).attr, desktop) << c.keys;
  }
}

}  // namespace
}  // namespace melvo::testing
