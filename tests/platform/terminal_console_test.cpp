/*
 * Checks how the console text held by a ScreenBuffer becomes terminal bytes, and when a buffer
 * counts as nothing but such text. No terminal is needed, as both functions under test take the
 * buffer or its console data and return a value.
 */
#include "platform/terminal_console.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

TEST(TerminalConsole, LinesKeepTheirColours) {
  ScreenBuffer screen;
  screen.write("Plain", 0x07);
  screen.endLine();
  screen.write("Error", 0x0C);
  screen.write(" \xb0", 0x07);
  // Attribute 0x0C gives 91 on 40, while text in 0x07 gets no colour sequence. The last line was
  // not ended, yet it gets its CR LF, and byte B0 becomes the three UTF-8 bytes of U+2591.
  EXPECT_EQ(consoleLines(screen.console(), true, false), "Plain\r\n\x1b[0;91;40mError\x1b[0m \xe2\x96\x91\r\n");
  EXPECT_EQ(consoleLines(screen.console(), false, false), "Plain\r\nError \xe2\x96\x91\r\n");
  EXPECT_EQ(consoleLines({}, true, false), "");
}

TEST(TerminalConsole, OnlyLinesOrAScreen) {
  ScreenBuffer screen;
  EXPECT_TRUE(showsOnlyConsoleLines(screen));
  screen.write("Usage: nothing", 0x07);
  screen.endLine();
  EXPECT_TRUE(showsOnlyConsoleLines(screen));
  screen.put(10, 10, '*', 0x1F);
  EXPECT_FALSE(showsOnlyConsoleLines(screen));

  ScreenBuffer placed;
  placed.locate(12, 30, false);
  placed.write("centred", 0x07);
  EXPECT_FALSE(showsOnlyConsoleLines(placed));

  ScreenBuffer cleared;
  cleared.clear(0x07);
  cleared.write("Type 'exit' to return to the MELVO program.", 0x07);
  cleared.endLine();
  EXPECT_TRUE(showsOnlyConsoleLines(cleared));
}

}  // namespace
}  // namespace melvo
