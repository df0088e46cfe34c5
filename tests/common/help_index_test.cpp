// The topic index: its box, order, letters, zones, choices and re-reading.
#include <gtest/gtest.h>

#include "platform/scan_codes.h"
#include "support/help_screen.h"

namespace melvo::testing {
namespace {

// Runs the topic index on a scripted platform and checks what it leaves behind: screen rows, hot
// zones, beeps, file reads and unread input. In these tests run() gives true when the index
// returns to its caller and false when the script is spent while a screen still waits, so a false
// result is the usual way to stop and look at the screen. A later run() on the same HelpScreen
// starts the index afresh, with the drive and the input queued since then. Expected rows come from
// entryRow, and topicsFile builds help texts whose single line names its own topic.
const std::string kDSide(1, static_cast<char>(glyph::kDVertical));

// Builds the 41 columns from 20 to 60: five characters before the name, blanks up to 40, then the
// right border. "zebra" gets 30 blanks. A name may have at most 35 characters, since a longer one
// makes the blank count wrap and the string constructor throw.
std::string entryRow(char letter, const std::string& name) {
  std::string entry = kDSide + " " + letter + ". " + name;
  return entry + std::string(40 - entry.size(), ' ') + kDSide;
}

// Keeps the names in the order given, so a test can pass them unsorted and see the index sort
// them.
std::vector<std::string> topicsFile(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const std::string& name : names) {
    lines.push_back("**" + name + "**");
    lines.push_back("ABOUT " + name);
  }
  return lines;
}

std::vector<std::string> lettered(int count) {
  std::vector<std::string> names;
  // The letters stay within A to Z only for counts up to 26.
  for (int i = 0; i < count; ++i) names.push_back(std::string("TOPIC ") + static_cast<char>('A' + i));
  return names;
}

// The header of the topic window now on the screen.
std::string windowHeader(HelpScreen& s) {
  // Columns 3 to 78 lie between the frame's sides, so only the header bar is searched.
  std::string row = s.row(2, 3, 78);
  size_t first = row.find_first_not_of(' ');
  size_t last = row.find_last_not_of(' ');
  return first == std::string::npos ? "" : row.substr(first, last - first + 1);
}

TEST(HelpIndex, DrawsSortedTopicsInABoxOnTheDesktop) {
  HelpScreen s;
  // Five of these lines are markers. "**" and "**X*" are not, while "** **" just is, with a single
  // blank as its name, and is listed although no text follows it.
  s.melvoHelp({"text before", "**ARTIST LIST**", "ONE", "**", "**X*", "**ALBUM LIST**", "TWO", "**zebra**",
               "THREE", "**COMMAND MODE**", "FOUR", "** **"});
  s.platform.key("\x1b");
  ASSERT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(s.platform.beeps(), 0);

  std::string shade(80, static_cast<char>(glyph::kShade));
  // Row 12 is left out because it carries the shadow; 13 is the first row below it.
  for (int r : {1, 2, 13, 25}) {
    EXPECT_EQ(s.row(r), shade) << r;
    EXPECT_TRUE(s.attrs(r, 1, 80, kDesktopAttr)) << r;
  }
  EXPECT_EQ(s.row(3, 19, 61), std::string(1, static_cast<char>(glyph::kShade)) +
                                  glyphs(glyph::kDTopLeft, glyph::kDHorizontal, 39, glyph::kDTopRight) +
                                  static_cast<char>(glyph::kShade));
  EXPECT_EQ(s.row(4, 20, 60), kDSide + "   Select help topic    (ESC-cancel)   " + kDSide);
  EXPECT_EQ(s.row(5, 20, 60), glyphs(glyph::kJoinLeft, glyph::kHorizontal, 39, glyph::kJoinRight));
  // Character order: upper case before lower case, " " before letters.
  EXPECT_EQ(s.row(6, 20, 60), entryRow('A', " "));
  EXPECT_EQ(s.row(7, 20, 60), entryRow('B', "ALBUM LIST"));
  EXPECT_EQ(s.row(8, 20, 60), entryRow('C', "ARTIST LIST"));
  EXPECT_EQ(s.row(9, 20, 60), entryRow('D', "COMMAND MODE"));
  EXPECT_EQ(s.row(10, 20, 60), entryRow('E', "zebra"));
  EXPECT_EQ(s.row(11, 20, 60), glyphs(glyph::kDBottomLeft, glyph::kDHorizontal, 39, glyph::kDBottomRight));
  for (int r = 3; r <= 11; ++r) EXPECT_TRUE(s.attrs(r, 20, 60, kMenuAttr)) << r;

  // Shadow of 176 in slot 6: columns 61-62 from row 4 to 11, row 12 from 22.
  EXPECT_TRUE(s.attrs(3, 61, 62, kDesktopAttr));
  for (int r = 4; r <= 11; ++r) EXPECT_TRUE(s.attrs(r, 61, 62, kShadowAttr)) << r;
  // The shadow changes only the colours, so the desktop's shade characters are still there.
  EXPECT_EQ(s.row(12, 22, 62), std::string(41, static_cast<char>(glyph::kShade)));
  EXPECT_TRUE(s.attrs(12, 22, 62, kShadowAttr));
  EXPECT_TRUE(s.attrs(12, 20, 21, kDesktopAttr));
  EXPECT_TRUE(s.attrs(12, 63, 63, kDesktopAttr));

  // Zones: "(ESC-cancel)" then one per topic.
  auto zone = [&](int i) {
    const HotZone& z = s.kit.zones[i];
    return std::vector<int>{z.xLeft, z.yTop, z.xRight, z.yBottom, z.button, z.code, z.waitRelease};
  };
  // Zones are in pixels, eight to a column or row: 360 to 447 is columns 46 to 56, and 24 to 31 is
  // row 4. Code 27 is that of the Escape key, so a click here cancels as the key does.
  EXPECT_EQ(zone(0), (std::vector<int>{360, 24, 447, 31, 1, 27, 1}));
  // Pixels 152 to 479 are columns 20 to 60, both borders included. For k = 1 the rows are pixels
  // 40 to 47, which is screen row 6, with code 'A'.
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(zone(k), (std::vector<int>{152, 8 * (k + 4), 479, 8 * (k + 4) + 7, 1, 'A' + k - 1, 1})) << k;
  for (int k = 6; k < kHotZones; ++k) EXPECT_EQ(zone(k), (std::vector<int>(7, 0))) << k;
}

TEST(HelpIndex, LettersInEitherCaseChooseATopic) {
  for (std::string typed : {"b", "B"}) {
    HelpScreen s;
    s.platform.setShiftFlags(0);  // no CAPS LOCK: a lower-case letter arrives as typed
    // Sorted, MIKE comes second, so B must follow the list on the screen and not the order in the
    // file, where ZULU is first and ALPHA second.
    s.melvoHelp(topicsFile({"ZULU", "ALPHA", "MIKE"}));
    s.platform.type(typed);
    EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); })) << typed;
    EXPECT_EQ(windowHeader(s), "Help on MIKE") << typed;
    EXPECT_EQ(s.row(3, 3, 12), "ABOUT MIKE") << typed;
  }
}

TEST(HelpIndex, OtherKeysAreIgnoredSilently) {
  HelpScreen s;
  s.platform.setShiftFlags(0);
  s.melvoHelp(topicsFile({"ALPHA", "BRAVO", "CHARLIE"}));
  // With three topics D is the first letter past the list, which tests the upper limit in both
  // cases.
  s.platform.type("Dd1 \r");
  s.platform.extended(scan::kF1);
  s.platform.extended(scan::kDown);
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_TRUE(s.platform.scriptDone());
  EXPECT_EQ(s.platform.beeps(), 0);
  EXPECT_EQ(s.row(4, 24, 40), "Select help topic");
  // One read shows that the ignored keys did not make the index load its file again.
  EXPECT_EQ(s.platform.reads, 1);
}

TEST(HelpIndex, ClickOnATopicRowChoosesIt) {
  HelpScreen s;
  s.melvoHelp(topicsFile({"ALPHA", "BRAVO", "CHARLIE"}));
  s.platform.click(8, 19);     // left of the box
  s.platform.click(8, 61);     // right of it
  s.platform.click(9, 30);     // the bottom border
  s.platform.click(8, 30, 2);  // right button
  // Column 60 is the right border, the last column of the row's zone.
  s.platform.click(8, 60);
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(windowHeader(s), "Help on CHARLIE");
  EXPECT_EQ(s.platform.beeps(), 0);
}

TEST(HelpIndex, EscapeAndTheCancelZoneReturn) {
  {
    HelpScreen s;
    s.melvoHelp(topicsFile({"ALPHA"}));
    s.platform.key("\x1b");
    s.platform.key("A");
    EXPECT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
    EXPECT_FALSE(s.platform.scriptDone()) << "keys after Escape stay for the caller";
  }
  {
    HelpScreen s;
    s.melvoHelp(topicsFile({"ALPHA"}));
    s.platform.click(4, 45);  // the "(" lies outside the zone
    // Column 57 is one past the closing bracket, and row 5 below is the rule under the title.
    s.platform.click(4, 57);
    s.platform.click(5, 50);
    EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
    // Columns 46 and 56, the two ends of the zone, are clicked in separate runs because each click
    // ends its run.
    s.platform.click(4, 46);
    EXPECT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
    s.platform.click(4, 56);
    EXPECT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
    EXPECT_TRUE(s.platform.scriptDone());
  }
}

TEST(HelpIndex, ShowsTheTopicThenTheIndexAgain) {
  HelpScreen s;
  s.drive.write("MELVO/KATLOG.HLP", crlf(topicsFile({"SONG LIST", "ALBUM EDIT"})));
  // Each of the three keys answers a different wait: the index, the topic window, then the index
  // drawn again.
  s.platform.type("b");
  s.platform.key("x");  // dismisses the topic
  s.platform.key("\x1b");
  EXPECT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Katlog); }));
  EXPECT_EQ(s.row(6, 20, 60), entryRow('A', "ALBUM EDIT"));
  EXPECT_EQ(s.row(7, 20, 60), entryRow('B', "SONG LIST"));
  EXPECT_EQ(s.platform.reads, 3);  // index, topic, index again
}

TEST(HelpIndex, FileChangedWhileATopicIsShownIsReadAgain) {
  HelpScreen s;
  s.melvoHelp(topicsFile({"ALPHA", "BRAVO"}));
  // Read 1 is the index, read 2 the topic and read 3 the index after the topic, so the file
  // changes just before it is loaded again.
  s.platform.beforeRead = [&](int n) {
    if (n == 3) s.melvoHelp(topicsFile({"CHARLIE", "ALPHA", "BRAVO", "ALPHA"}));
  };
  s.platform.type("a");
  s.platform.key("x");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  // A name that occurs twice in the file is listed twice, under its own letter each time.
  EXPECT_EQ(s.row(6, 20, 60), entryRow('A', "ALPHA"));
  EXPECT_EQ(s.row(7, 20, 60), entryRow('B', "ALPHA"));
  EXPECT_EQ(s.row(8, 20, 60), entryRow('C', "BRAVO"));
  EXPECT_EQ(s.row(9, 20, 60), entryRow('D', "CHARLIE"));
  // Zone 0 is the cancel text, so the fourth topic has zone 4.
  EXPECT_EQ(s.kit.zones[4].code, 'D');

  // The new topic is there to be chosen.
  s.platform.type("d");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(windowHeader(s), "Help on CHARLIE");
}

TEST(HelpIndex, TwentyFirstTopicIsChosenByKeyOnly) {
  HelpScreen s;
  s.melvoHelp(topicsFile(lettered(22)));
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  // Twenty zones for topics A to T; the table has no room for U.
  EXPECT_EQ(s.kit.zones[20].code, 'T');
  // The twentieth topic falls in row 6 + 19 = 25, so the bottom border and topic U have no row
  // left on the screen.
  EXPECT_EQ(s.row(25, 20, 60), entryRow('T', "TOPIC T"));

  s.platform.type("V");  // the 22nd is not listed
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(s.row(4, 24, 40), "Select help topic");

  s.platform.type("U");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(windowHeader(s), "Help on TOPIC U");
}

// The index reads the first 201 names of the file and lists the first 21
// of them in order: a 202nd that would sort first is not among them.
TEST(HelpIndex, TwoHundredOneNamesAreReadAndTheFirstTwentyOneListed) {
  std::vector<std::string> names;
  // Padding to three digits makes character order equal number order. The file runs from N202 down
  // to N001, so the 201 names read end at N002, and N001 is the one left out.
  for (int n = 202; n >= 1; --n) names.push_back("N" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n));
  HelpScreen s;
  s.melvoHelp(topicsFile(names));
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(s.row(6, 20, 60), entryRow('A', "N002"));
  EXPECT_EQ(s.row(25, 20, 60), entryRow('T', "N021"));
  s.platform.type("U");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  // The list starts at N002, so its 21st entry, U, is N022.
  EXPECT_EQ(windowHeader(s), "Help on N022");
}

TEST(HelpIndex, LongNamesAreCutToTheBox) {
  HelpScreen s;
  std::string name = std::string(35, 'N') + "TAIL";
  s.melvoHelp(topicsFile({name}));
  s.platform.type("A");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  // The window shows the whole 39-character name, so the cut applies to the listed row and not to
  // the topic looked up.
  EXPECT_EQ(windowHeader(s), "Help on " + name);
  // The next run starts at the index, where X is no listed letter, so the key is ignored and the
  // list stays up for the check.
  s.platform.key("x");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  // Written out by hand: 35 characters fill the row up to the border and leave no blanks.
  EXPECT_EQ(s.row(6, 20, 60), kDSide + " A. " + std::string(35, 'N') + kDSide);
}

TEST(HelpIndex, NoTopicsGiveAnEmptyList) {
  HelpScreen s;
  s.melvoHelp({"JUST TEXT", "**", "***"});
  s.platform.type("A");
  // With no topics row 6 is the bottom border, and no zone covers it.
  s.platform.click(6, 30);
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(s.row(5, 20, 60), glyphs(glyph::kJoinLeft, glyph::kHorizontal, 39, glyph::kJoinRight));
  EXPECT_EQ(s.row(6, 20, 60), glyphs(glyph::kDBottomLeft, glyph::kDHorizontal, 39, glyph::kDBottomRight));
  EXPECT_EQ(s.platform.beeps(), 0);
  s.platform.click(4, 50);
  EXPECT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
}

TEST(HelpIndex, MissingFileBeepsAndReturns) {
  HelpScreen s;
  s.melvoHelp(topicsFile({"ALPHA"}));  // the melvo file; the katlog one is missing
  s.platform.key("A");
  EXPECT_TRUE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Katlog); }));
  EXPECT_EQ(s.platform.beeps(), 1);
  EXPECT_FALSE(s.platform.scriptDone());
  // Row 4 would hold the box title, so the missing file is noticed before the box is drawn.
  EXPECT_TRUE(s.untouched(4, 1, 80));

  // Removed while a topic is shown: back to the caller after the topic.
  HelpScreen t;
  t.melvoHelp(topicsFile({"ALPHA"}));
  t.platform.beforeRead = [&](int n) {
    if (n == 3) t.drive.remove("MELVO/MELVO.HLP");
  };
  // A opens the topic and x dismisses it; the third read then finds no file, and the index returns
  // without a further key.
  t.platform.type("Ax");
  EXPECT_TRUE(t.run([&] { chooseHelpTopic(t.kit, HelpFile::Melvo); }));
  EXPECT_EQ(t.platform.beeps(), 1);
  // The topic window is still on the screen, since the failed reload draws nothing over its
  // header.
  EXPECT_EQ(windowHeader(t), "Help on ALPHA");
}

TEST(HelpIndex, ChosenTopicWithNothingToShowBeepsAndTheIndexComesBack) {
  HelpScreen s;
  // LAST is listed because it has a marker, but the file ends there, so choosing it finds nothing
  // to show.
  s.melvoHelp({"**ALPHA**", "TEXT", "**LAST**"});
  s.platform.type("B");
  EXPECT_FALSE(s.run([&] { chooseHelpTopic(s.kit, HelpFile::Melvo); }));
  EXPECT_EQ(s.platform.beeps(), 1);
  EXPECT_EQ(s.row(7, 20, 60), entryRow('B', "LAST"));
  // The index, the failed topic and the index again; no key is needed between the beep and the new
  // list.
  EXPECT_EQ(s.platform.reads, 3);
}

}  // namespace
}  // namespace melvo::testing
