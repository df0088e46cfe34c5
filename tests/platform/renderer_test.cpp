#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "support/screen_changes.h"
#include "support/terminal_model.h"

namespace melvo {
namespace {

// A blank screen in 7 on 0 as the first frame draws it: every cell, one
// colour code, rows joined by CR LF (autowrap is off).
std::string blankFirstFrame() {
  std::string out = "\x1b[0m\x1b[2J\x1b[H\x1b[0;37;40m";
  for (int row = 1; row <= kRows; ++row) {
    out += std::string(kColumns, ' ');
    if (row < kRows) out += "\r\n";
  }
  return out + "\x1b[?25l";
}

TEST(Renderer, FirstFrameDrawsEveryCell) {
  ScreenBuffer screen;
  Renderer renderer;
  EXPECT_EQ(renderer.frame(screen), blankFirstFrame());
  EXPECT_FALSE(screen.dirty);
  EXPECT_EQ(renderer.frame(screen), "");  // nothing changed, nothing sent
}

TEST(Renderer, OneChangedCell) {
  ScreenBuffer screen;
  Renderer renderer;
  renderer.frame(screen);
  screen.put(10, 20, 'X', makeAttribute(14, 1));
  EXPECT_EQ(renderer.frame(screen), "\x1b[10;20H\x1b[93;44mX");
  screen.put(10, 21, 'Y', makeAttribute(14, 1));
  EXPECT_EQ(renderer.frame(screen), "Y");  // the cursor is already there
  screen.put(25, 80, '\xdb', makeAttribute(14, 1));
  EXPECT_EQ(renderer.frame(screen), "\x1b[25;80H\xe2\x96\x88");  // the last cell too
}

TEST(Renderer, ColourCodesInAnsiOrder) {
  struct Case {
    unsigned char attr;
    const char* sgr;
  };
  for (Case c : {Case{0x07, "\x1b[0;37;40m"}, Case{0x01, "\x1b[0;34;40m"}, Case{0x04, "\x1b[0;31;40m"},
                 Case{0x06, "\x1b[0;33;40m"}, Case{0x03, "\x1b[0;36;40m"}, Case{0x0F, "\x1b[0;97;40m"},
                 Case{0x0C, "\x1b[0;91;40m"}, Case{0x17, "\x1b[0;37;44m"}, Case{0x60, "\x1b[0;30;43m"},
                 Case{0x9E, "\x1b[0;93;44;5m"}}) {
    EXPECT_EQ(attributeSgr(c.attr, false), c.sgr) << int(c.attr);
  }
  EXPECT_EQ(attributeSgr(0x0F, true), "\x1b[0;1;37;40m");
  EXPECT_EQ(attributeSgr(0x9E, true), "\x1b[0;1;33;44;5m");
}

TEST(Renderer, ColourChangesSendOnlyWhatChanged) {
  ScreenBuffer screen;
  Renderer renderer;
  renderer.frame(screen);
  screen.put(1, 1, 'a', 0x1F);
  screen.put(1, 2, 'b', 0x17);  // foreground only
  screen.put(1, 3, 'c', 0x97);  // blink on
  screen.put(1, 4, 'd', 0x47);  // background, blink off
  EXPECT_EQ(renderer.frame(screen), "\x1b[H\x1b[97;44ma\x1b[37mb\x1b[5mc\x1b[41;25md");
}

TEST(Renderer, LinuxConsoleShowsBrightThroughBold) {
  ScreenBuffer screen;
  Renderer renderer(true);
  renderer.frame(screen);
  screen.put(2, 1, 'a', 0x0E);
  screen.put(2, 2, 'b', 0x06);
  screen.put(2, 3, 'c', 0x0B);
  EXPECT_EQ(renderer.frame(screen), "\x1b[2H\x1b[1;33ma\x1b[22mb\x1b[1;36mc");
}

TEST(Renderer, ShortGapsAreWrittenAgainOrSkipped) {
  ScreenBuffer screen;
  Renderer renderer;
  renderer.frame(screen);
  screen.put(5, 10, 'a', 0x07);
  screen.put(5, 12, 'b', 0x07);  // one unchanged cell between: rewritten
  screen.put(5, 40, 'c', 0x07);  // far: a forward move
  screen.put(6, 1, 'd', 0x07);   // next row: CR LF
  EXPECT_EQ(renderer.frame(screen), "\x1b[5;10Ha b\x1b[27Cc\r\nd");
}

TEST(Renderer, CursorShownWhereTheBufferHasIt) {
  ScreenBuffer screen;
  Renderer renderer;
  renderer.frame(screen);
  screen.locate(3, 5, true);
  EXPECT_EQ(renderer.frame(screen), "\x1b[3;5H\x1b[?25h");
  screen.put(3, 5, 'Z', 0x07);
  screen.locate(3, 6, true);
  EXPECT_EQ(renderer.frame(screen), "Z");
  screen.locate(3, 6, false);
  EXPECT_EQ(renderer.frame(screen), "\x1b[?25l");
}

TEST(Renderer, InvalidateRepaintsEverything) {
  ScreenBuffer screen;
  Renderer renderer;
  renderer.frame(screen);
  renderer.invalidate();
  EXPECT_EQ(renderer.frame(screen), blankFirstFrame());
}

TEST(Renderer, ChangedListLineCostsAtMost200Bytes) {
  // A list line moves: the old one goes back to text colours, the new one
  // is highlighted, 78 cells each between the frame's borders.
  ScreenBuffer screen;
  for (int row = 1; row <= kRows; ++row) {
    screen.put(row, 1, 186, 0x1E);
    screen.put(row, 80, 186, 0x1E);
    for (int column = 2; column < 80; ++column) {
      screen.put(row, column, static_cast<unsigned char>('A' + (row + column) % 26), 0x1F);
    }
  }
  Renderer renderer;
  renderer.frame(screen);
  for (int column = 2; column < 80; ++column) screen.put(12, column, screen.charAt(12, column), 0x70);
  std::string bytes = renderer.frame(screen);
  EXPECT_LE(bytes.size(), 200u);
  EXPECT_EQ(bytes.substr(0, 15), "\x1b[12;2H\x1b[30;47m");
}

// Whatever the change, the frame takes the terminal from what it showed to
// the new screen: glyphs, colours and cursor, on both kinds of terminal,
// also after a repaint is asked for.
TEST(Renderer, EachFrameBringsTheTerminalToTheScreen) {
  for (bool linuxConsole : {false, true}) {
    std::mt19937 random(linuxConsole ? 2 : 1);
    Renderer renderer(linuxConsole);
    testing::TerminalModel terminal(linuxConsole);
    ScreenBuffer screen;
    for (int step = 0; step < 400; ++step) {
      testing::changeScreen(screen, [&] { return static_cast<uint32_t>(random()); });
      if (step % 97 == 96) renderer.invalidate();
      ASSERT_TRUE(terminal.apply(renderer.frame(screen))) << step;
      ASSERT_EQ(terminal.differenceFrom(screen), "") << "linux " << linuxConsole << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace melvo
