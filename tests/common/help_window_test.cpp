// The help window: its rows, colours, shadow, zone and how it is dismissed.
#include <gtest/gtest.h>

#include "support/help_screen.h"

namespace melvo::testing {
namespace {

// Opens single topics with showHelpTopic on a scripted platform and checks the drawn cells, the
// one hot zone, and which input closes the window. The layout follows from the number of shown
// lines: text from row 3, the bar directly below it, then the border and, if a row is left, the
// shadow. As in the index tests, run() gives true once the call returns and false when the script
// ends while the window still waits. Input must therefore be queued before each run.
const std::string kSide(1, static_cast<char>(glyph::kVertical));

// Gives the 78 columns from 2 to 79. The line may have at most 76 characters; a longer one makes
// the blank count wrap and the string constructor throw.
std::string textRow(const std::string& line) {
  return kSide + line + std::string(76 - line.size(), ' ') + kSide;
}

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("LINE " + std::to_string(i));
  return lines;
}

TEST(HelpWindow, ThreeLineTopicDrawsFrameBarsAndShadow) {
  HelpScreen s;
  // The wanted topic stands between two others and has empty lines inside, so one picture shows
  // where its text starts, where it stops and what is skipped.
  s.melvoHelp({"lines before any marker", "**OTHER**", "NOT THIS", "**ABC**", "FIRST LINE", "", "SECOND LINE",
               "", "THIRD LINE", "**NEXT**", "NOT SHOWN"});
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "ABC"); }));
  EXPECT_EQ(s.platform.beeps(), 0);
  EXPECT_TRUE(s.platform.scriptDone());

  // Row 1: the top border, columns 2 to 79.
  EXPECT_EQ(s.row(1, 2, 79), glyphs(glyph::kTopLeft, glyph::kHorizontal, 76, glyph::kTopRight));
  EXPECT_TRUE(s.attrs(1, 2, 79, kHelpAttr));
  EXPECT_TRUE(s.untouched(1, 1, 1));
  EXPECT_TRUE(s.untouched(1, 80, 80));

  // Row 2: frame sides around the header bar.
  std::string header = " Help on ABC ";
  int headerColumn = centreColumn(static_cast<int>(header.size()));
  EXPECT_EQ(headerColumn, 34);
  // The bar is 76 wide: 31 blanks for columns 3 to 33, the 13 characters of the header, then 79 -
  // 34 - 13 = 32 blanks.
  EXPECT_EQ(s.row(2, 2, 79), kSide + std::string(headerColumn - 3, ' ') + header +
                                 std::string(79 - headerColumn - header.size(), ' ') + kSide);
  EXPECT_EQ(s.attr(2, 2), kHelpAttr);
  EXPECT_TRUE(s.attrs(2, 3, 78, kMenuAttr));
  EXPECT_EQ(s.attr(2, 79), kHelpAttr);

  // Rows 3 to 5: the three lines, the empty ones skipped.
  EXPECT_EQ(s.row(3, 2, 79), textRow("FIRST LINE"));
  EXPECT_EQ(s.row(4, 2, 79), textRow("SECOND LINE"));
  EXPECT_EQ(s.row(5, 2, 79), textRow("THIRD LINE"));
  for (int r = 3; r <= 5; ++r) EXPECT_TRUE(s.attrs(r, 2, 79, kHelpAttr)) << r;

  // Row 6: the bottom bar.
  EXPECT_EQ(s.row(6, 2, 79), kSide + std::string(22, ' ') + "<<Press any key to continue>>" +
                                 std::string(25, ' ') + kSide);
  EXPECT_EQ(s.attr(6, 2), kHelpAttr);
  EXPECT_TRUE(s.attrs(6, 3, 78, kMenuAttr));
  EXPECT_EQ(s.attr(6, 79), kHelpAttr);

  // Row 7: the bottom border.
  EXPECT_EQ(s.row(7, 2, 79), glyphs(glyph::kBottomLeft, glyph::kHorizontal, 76, glyph::kBottomRight));
  EXPECT_TRUE(s.attrs(7, 2, 79, kHelpAttr));

  // Shadow: row 8 from column 4, column 80 from row 2 to row 7.
  EXPECT_TRUE(s.untouched(8, 1, 3));
  // The shadow lies two columns right of the window and one row below it, so it would reach column
  // 81; the screen cuts it at 80 and leaves a single column on the right.
  EXPECT_TRUE(s.shadowed(8, 4, 80));
  for (int r = 2; r <= 7; ++r) {
    EXPECT_TRUE(s.shadowed(r, 80, 80)) << r;
    EXPECT_TRUE(s.untouched(r, 1, 1)) << r;
  }
  EXPECT_TRUE(s.untouched(9, 1, 80));

  // The table holds only the bottom bar's zone.
  const HotZone& bar = s.kit.zones[0];
  // In pixels, 0 to 640 spans the whole screen width, beyond the frame on both sides, and 40 to 47
  // is row 6, where the bar is.
  EXPECT_EQ(bar.xLeft, 0);
  EXPECT_EQ(bar.xRight, 640);
  EXPECT_EQ(bar.yTop, 40);
  EXPECT_EQ(bar.yBottom, 47);
  EXPECT_EQ(bar.button, 1);
  // Code 27 is the Escape key's, so a click on the bar reaches the window as a key would.
  EXPECT_EQ(bar.code, 27);
  EXPECT_EQ(bar.waitRelease, 1);
  for (int i = 1; i < kHotZones; ++i) EXPECT_EQ(s.kit.zones[i].code, 0) << i;
}

TEST(HelpWindow, TwentyOneLinesReachRowTwentyFiveWithoutShadow) {
  HelpScreen s;
  std::vector<std::string> lines = {"**LONG**"};
  for (const std::string& line : numberedLines(21)) lines.push_back(line);
  s.melvoHelp(lines);
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "LONG"); }));
  EXPECT_EQ(s.row(3, 2, 79), textRow("LINE 1"));
  EXPECT_EQ(s.row(23, 2, 79), textRow("LINE 21"));
  EXPECT_EQ(s.row(24, 25, 53), "<<Press any key to continue>>");
  EXPECT_EQ(s.row(25, 2, 79), glyphs(glyph::kBottomLeft, glyph::kHorizontal, 76, glyph::kBottomRight));
  // The bar is in row 24, and (24 - 1) * 8 = 184.
  EXPECT_EQ(s.kit.zones[0].yTop, 184);
  EXPECT_EQ(s.kit.zones[0].yBottom, 191);
  // A window that takes up all 25 rows drops the side shadow as well as the bottom one.
  for (int r = 1; r <= 25; ++r) EXPECT_TRUE(s.untouched(r, 80, 80)) << r;
}

TEST(HelpWindow, LinesBeyondTheWindowAreCut) {
  HelpScreen s;
  std::vector<std::string> lines = {"**TOO LONG**"};
  for (const std::string& line : numberedLines(23)) lines.push_back(line);
  // This is the 24th line, so it falls outside the 21 that fit; cutting at the right edge is
  // checked on a screen of its own below.
  lines.push_back(std::string(70, 'W') + "0123456789");
  s.melvoHelp(lines);
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "TOO LONG"); }));
  EXPECT_EQ(s.row(23, 2, 79), textRow("LINE 21"));
  EXPECT_EQ(s.row(24, 25, 53), "<<Press any key to continue>>");
  EXPECT_EQ(s.row(25, 2, 2), std::string(1, static_cast<char>(glyph::kBottomLeft)));

  HelpScreen wide;
  wide.melvoHelp({"**WIDE**", std::string(70, 'W') + "0123456789"});
  wide.platform.key("x");
  ASSERT_TRUE(wide.run([&] { showHelpTopic(wide.kit, HelpFile::Melvo, "WIDE"); }));
  // Of 80 characters 76 are kept: the 70 W's and the first six digits.
  EXPECT_EQ(wide.row(3, 2, 79), kSide + std::string(70, 'W') + "012345" + kSide);
}

TEST(HelpWindow, HeaderIsCentred) {
  struct Case {
    std::string topic;
    // The expected columns fit 40 minus half the header's length, with a half rounded to the even
    // number. "A" gives 11 characters, 5.5 becomes 6 and the column is 34; 23 characters give
    // 11.5, then 12, and column 28, the same as for 24.
    int column;
  };
  // " Help on " + topic + " ": 23 and 24 characters both start at 28.
  for (const Case& c : {Case{"CHANGE COLORS", 28}, Case{"CHANGE COLORSX", 28}, Case{"A", 34},
                        Case{"ALBUM ADD/RENAME", 27}, Case{std::string(66, 'H'), 2}}) {
    HelpScreen s;
    s.melvoHelp({"**" + c.topic + "**", "TEXT"});
    s.platform.key("x");
    ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, c.topic); })) << c.topic;
    std::string header = " Help on " + c.topic + " ";
    if (c.column == 2) {
      // The frame's side covers the header's first blank.
      EXPECT_EQ(s.row(2, 3, 77), header.substr(1)) << c.topic;
    } else {
      EXPECT_EQ(s.row(2, c.column, c.column + static_cast<int>(header.size()) - 1), header) << c.topic;
      EXPECT_EQ(s.row(2, 3, c.column - 1), std::string(c.column - 3, ' ')) << c.topic;
    }
    // The right side of the frame must survive even the widest header.
    EXPECT_EQ(s.row(2, 79, 79), kSide);
  }
}

TEST(HelpWindow, LastTopicRunsToTheEndOfTheFile) {
  HelpScreen s;
  // Written as raw text because the last line must have no line end, and it still has to be shown.
  s.drive.write("MELVO/MELVO.HLP", "**FIRST**\r\nONE\r\n**LAST**\r\nALPHA\r\n\r\nOMEGA");
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "LAST"); }));
  EXPECT_EQ(s.row(3, 2, 79), textRow("ALPHA"));
  EXPECT_EQ(s.row(4, 2, 79), textRow("OMEGA"));
  EXPECT_EQ(s.row(5, 25, 53), "<<Press any key to continue>>");
}

TEST(HelpWindow, ShortAsteriskLinesEndTheText) {
  // Two asterisks at the start of a line are enough to end the text, even where the line is no
  // complete marker and names no topic.
  for (std::string end : {"**", "**X", "**NEXT**"}) {
    HelpScreen s;
    s.melvoHelp({"**TOPIC**", "SHOWN", end, "NOT SHOWN"});
    s.platform.key("x");
    ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "TOPIC"); })) << end;
    EXPECT_EQ(s.row(3, 2, 79), textRow("SHOWN")) << end;
    EXPECT_EQ(s.row(4, 25, 53), "<<Press any key to continue>>") << end;
  }
}

TEST(HelpWindow, MarkerMatchesExactlyAndReadsTheProgramsOwnFile) {
  HelpScreen s;
  // Both files hold the same marker, so only the text shows which one was read. The variants with
  // a blank or in lower case must not count as the same topic.
  s.melvoHelp({"**ARTIST LIST**", "FROM MELVO", "** ARTIST LIST**", "**artist list**"});
  s.drive.write("MELVO/KATLOG.HLP", crlf({"**ARTIST LIST**", "FROM KATLOG"}));
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Katlog, "ARTIST LIST"); }));
  EXPECT_EQ(s.row(3, 2, 79), textRow("FROM KATLOG"));
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "ARTIST LIST"); }));
  EXPECT_EQ(s.row(3, 2, 79), textRow("FROM MELVO"));
  EXPECT_EQ(s.platform.beeps(), 0);
}

TEST(HelpWindow, WaitsForAKeyOrAClickOnTheBottomBar) {
  // A key of any kind ends it.
  for (int scan : {0, 59, 72}) {
    HelpScreen s;
    s.melvoHelp({"**T**", "ONE"});
    // Here 0 selects the plain Enter key; the other values are sent as extended codes.
    if (scan == 0)
      s.platform.key("\r");
    else
      s.platform.extended(scan);
    EXPECT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "T"); })) << scan;
    EXPECT_TRUE(s.platform.scriptDone());
  }

  // Clicks elsewhere, with the right button, or dragged off do nothing; a
  // left click anywhere on the bar ends it.
  HelpScreen s;
  s.melvoHelp({"**T**", "ONE"});
  // With one line of text the bar is in row 4: this click lands in the text and the next one on
  // the bottom border.
  s.platform.click(3, 10);
  s.platform.click(5, 30);
  s.platform.click(4, 30, 2);
  // Pressed on the bar but released a row above it, which does not count as a click because the
  // zone waits for the release.
  s.platform.press(4, 30);
  s.platform.move(3, 30);
  s.platform.release();
  EXPECT_FALSE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "T"); }));
  EXPECT_TRUE(s.platform.pointerShown);
  // Column 80 lies outside the frame but inside the bar's zone.
  s.platform.click(4, 80);
  EXPECT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "T"); }));
  EXPECT_TRUE(s.platform.scriptDone());
  EXPECT_EQ(s.platform.beeps(), 0);
}

TEST(HelpWindow, EditorsTakeAnyButtonOnTheBar) {
  HelpScreen s(ButtonRule::Any);
  s.melvoHelp({"**T**", "ONE"});
  // The right button, ignored in the test above, closes the window under this rule, here in column
  // 1, left of the frame.
  s.platform.click(4, 1, 2);
  EXPECT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "T"); }));
  EXPECT_TRUE(s.platform.scriptDone());
}

TEST(HelpWindow, NothingToShowBeepsAndLeavesTheScreen) {
  struct Case {
    const char* what;
    std::string file;  // "" for no help file
    std::string topic;
  };
  const std::string good = crlf({"**T**", "ONE", "**END**"});
  // A marker with no line after it counts as nothing to show, with or without a final line end,
  // and so do an empty name and a name in the wrong case.
  for (const Case& c : {Case{"empty topic", good, ""}, Case{"no help file", "", "T"},
                        Case{"no marker", good, "MISSING"}, Case{"marker as last line", good, "END"},
                        Case{"marker last without line end", "**T**\r\nONE\r\n**END**", "END"},
                        Case{"marker differs in case", good, "t"}}) {
    HelpScreen s;
    if (!c.file.empty()) s.drive.write("MELVO/MELVO.HLP", c.file);
    // The pointer is switched on first, so finding it hidden afterwards shows that the call hides
    // it even when it draws no window.
    s.kit.showPointer();
    s.platform.key("x");
    ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, c.topic); })) << c.what;
    EXPECT_EQ(s.platform.beeps(), 1) << c.what;
    EXPECT_FALSE(s.platform.pointerShown) << c.what;
    EXPECT_FALSE(s.platform.scriptDone()) << c.what << ": the key is left for the caller";
    for (int r = 1; r <= kRows; ++r) EXPECT_TRUE(s.untouched(r, 1, kColumns)) << c.what << " row " << r;
  }
}

TEST(HelpWindow, EmptyTopicTextStillShowsTheWindow) {
  HelpScreen s;
  // One empty line after the marker is enough to open the window, unlike a marker that ends the
  // file. No text row is drawn, so the bar moves up to row 3.
  s.melvoHelp({"**EMPTY**", "", "**NEXT**", "X"});
  s.platform.key("x");
  ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, HelpFile::Melvo, "EMPTY"); }));
  EXPECT_EQ(s.platform.beeps(), 0);
  EXPECT_EQ(s.row(3, 25, 53), "<<Press any key to continue>>");
  EXPECT_EQ(s.row(4, 2, 2), std::string(1, static_cast<char>(glyph::kBottomLeft)));
  EXPECT_TRUE(s.shadowed(5, 4, 80));
}

}  // namespace
}  // namespace melvo::testing
