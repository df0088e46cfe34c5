/*
 * Checks the box shown while a search reads the letter files, first by drawing it straight onto a
 * kit, then through whole browser runs on a small catalog. A run is scripted beforehand: typed
 * text starts the search, and waits place a key or click between two files. The platform records
 * the screen at file reads and the bar at keyboard checks, and the tests compare these records
 * with the expected lengths.
 */
#include "browser/search_box.h"

#include "platform/scan_codes.h"
#include "search_fixture.h"

namespace melvo::testing {
namespace {

std::string repeated(unsigned char ch, int count) { return std::string(count, static_cast<char>(ch)); }
// Taking unsigned char lets a brace list hold codes above 127, such as 218, which would be a
// narrowing error where char is signed.
std::string glyphs(std::initializer_list<unsigned char> list) { return std::string(list.begin(), list.end()); }

TEST(SearchBox, TheBarFillsInProportionToTheLetterFilesOpened) {
  // The lit cells are 28 * letter / lastLetter, rounded: 13 of 25 gives 14.56, so 15. Halves go to
  // the even number: 1 of 8 gives 3.5, so 4, and 3 of 8 gives 10.5, so 10. A single file has
  // lastLetter 0, which counts as a full bar and not as a division by zero.
  struct Case {
    int letter, lastLetter, lit;
  } cases[] = {{0, 0, 28}, {0, 2, 0},   {1, 2, 14},  {2, 2, 28}, {1, 25, 1},
               {12, 25, 13}, {13, 25, 15}, {25, 25, 28}, {1, 8, 4},  {3, 8, 10}};
  for (const Case& c : cases) {
    TestDrive drive;
    ScriptedPlatform platform(drive.root());
    Kit kit(platform, ButtonRule::Exact);
    browser::drawSearchBox(kit);
    browser::showProgress(kit, c.letter, c.lastLetter);
    int lit = 0;
    for (int column = 27; column <= 54; ++column)
      if (platform.screen().at(5, column).attr == makeAttribute(15, kit.slot(8))) ++lit;
    EXPECT_EQ(c.lit, lit) << c.letter << " of " << c.lastLetter;
    EXPECT_EQ(makeAttribute(7, kit.slot(8)), platform.screen().at(5, 27 + c.lit).attr);
  }
}

struct SearchBoxOnScreen : BrowserOnDrive {
  void threeLetters() {
    catalog({{"A", block("ADAMS, ", {{"ONE", 0}}, {"FIRST"})},
             {"B", block("BROWN, ", {{"TWO", 0}}, {"SECOND"})},
             {"C", block("CLARK, ", {{"THREE", 0}}, {"THIRD"})}});
  }
};

// The box is on the terminal before the first letter file is read, and
// the bar has grown before each next one is.
TEST_F(SearchBoxOnScreen, IsShownBeforeEachLetterFileIsRead) {
  threeLetters();
  platform.type("NOTHING/A");
  run();
  std::vector<std::string> shownAtRead;
  for (const FileWork& work : platform.fileWork) {
    std::string name = work.dosPath.substr(work.dosPath.rfind('\\') + 1);
    if (work.service != "read" || name.size() != 1 || !work.shows(4, 25, "\xB3 Searching, Please wait . . . \xB3"))
      continue;
    int lit = 0;
    for (int column = 27; column <= 54; ++column)
      if (work.presented.at(5, column).attr == makeAttribute(15, kSlotColour[8])) ++lit;
    shownAtRead.push_back(name + std::to_string(lit));
  }
  // The bar is redrawn after a file is read. After A it stands at 0 of 2 and is still empty, so B
  // is read at 0 too, and C at 14. Reads without the box on screen are skipped above, so a box
  // that came late would leave its file out of this list.
  EXPECT_EQ(shownAtRead, (std::vector<std::string>{"A0", "B0", "C14"}));
}

TEST_F(SearchBoxOnScreen, ShowsTheBoxWithItsShadowAndBarWhileSearching) {
  threeLetters();
  platform.type("NOTHING/A");
  run();
  const ScreenBuffer& box = platform.seen("Searching, Please wait");
  EXPECT_EQ(glyphs({218}) + repeated(196, 30) + glyphs({191}), box.rowText(3, 25, 56));
  EXPECT_EQ(glyphs({179}) + " Searching, Please wait . . . " + glyphs({179}), box.rowText(4, 25, 56));
  EXPECT_EQ(glyphs({179, ' '}) + repeated(220, 28) + glyphs({' ', 179}), box.rowText(5, 25, 56));
  EXPECT_EQ(glyphs({192}) + repeated(196, 30) + glyphs({217}), box.rowText(6, 25, 56));
  EXPECT_EQ(slotAttribute(7, 8), box.at(3, 25).attr);
  EXPECT_EQ(slotAttribute(7, 8), box.at(4, 40).attr);
  EXPECT_EQ(makeAttribute(7, kSlotColour[8]), box.at(5, 26).attr);
  EXPECT_EQ(makeAttribute(7, kSlotColour[8]), box.at(5, 54).attr);
  EXPECT_EQ(slotAttribute(7, 8), box.at(5, 56).attr);
  // The shadow keeps what was under it, in the shadow colour.
  unsigned char shadow = makeAttribute(kSlotColour[6], 0);
  EXPECT_EQ(shadow, box.at(4, 57).attr);
  EXPECT_EQ(shadow, box.at(6, 58).attr);
  EXPECT_EQ(shadow, box.at(7, 27).attr);
  EXPECT_EQ(shadow, box.at(7, 58).attr);
  // The box takes rows 3 to 6 and columns 25 to 56, and the shadow is set off by one row and two
  // columns. The cells beside the top edge and below the left edge therefore stay as they were.
  EXPECT_NE(shadow, box.at(3, 57).attr);
  EXPECT_NE(shadow, box.at(7, 26).attr);
  // Artists by song shows the text cursor while it searches.
  EXPECT_TRUE(box.cursorVisible());
}

TEST_F(SearchBoxOnScreen, TheBarAdvancesOncePerLetterFileAndASingleFileFillsIt) {
  threeLetters();
  platform.type("NOTHING/A");
  run();
  EXPECT_EQ((std::vector<int>{0, 14, 28}), platform.barAtChecks);

  // With one file its index and the last index are both 0, the full-bar case. The record carries
  // over from run to run, so it is cleared before the next search.
  catalog({{"A", block("ADAMS, ", {{"ONE", 0}}, {"FIRST"})}});
  platform.barAtChecks.clear();
  platform.type("NOTHING/L");
  run();
  EXPECT_EQ((std::vector<int>{28}), platform.barAtChecks);
}

TEST_F(SearchBoxOnScreen, NoMatchEndsWithTheMessageTheTonesAndCommandMode) {
  threeLetters();
  platform.type("NOTHING/K");
  run();
  const ScreenBuffer& ending = platform.seen("No matches found!");
  EXPECT_EQ("       No matches found!      ", ending.rowText(4, 26, 55));
  EXPECT_EQ(std::string(30, ' '), ending.rowText(5, 26, 55));
  EXPECT_EQ(slotAttribute(7, 8), ending.at(5, 30).attr);
  EXPECT_FALSE(ending.cursorVisible());
  EXPECT_EQ(1, fallingTones());
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
  EXPECT_EQ(std::string(1, 14) + std::string(49, ' '), row(19, 15, 64));  // the input line is empty
}

TEST_F(SearchBoxOnScreen, AKeyCutsTheNoMatchWaitShort) {
  threeLetters();
  platform.type("NOTHING/A");
  platform.wait(0.5);
  platform.type("X");  // read by the wait, not by command mode
  platform.type("Y");
  run();
  EXPECT_EQ("Y" + std::string(1, 14), row(19, 15, 16));
}

TEST_F(SearchBoxOnScreen, EscapeIsNoticedBetweenLetterFiles) {
  threeLetters();
  platform.type("ONE/A");
  // The first check finds no key yet, the second finds ESC.
  platform.wait(0.0005);
  platform.key("\x1b");
  run();
  // The song in A was already found, yet there is no third check and no tone: ESC drops what was
  // found and skips the no-match ending.
  EXPECT_EQ((std::vector<int>{0, 14}), platform.barAtChecks);
  EXPECT_EQ(0, fallingTones());
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

TEST_F(SearchBoxOnScreen, ALetterFileThatCannotBeReadIsPassedOver) {
  catalog({{"A", block("ADAMS, ", {{"ONE", 0}}, {})},
           {"B", block("BROWN, ", {{"ONE", 0}}, {})},
           {"C", block("CLARK, ", {{"ONE", 0}}, {})}});
  drive.remove("CATALOG/B");
  platform.type("ONE/A");
  run();
  // The bar follows a file's place in the list, not its success, so B still counts as a step.
  EXPECT_EQ((std::vector<int>{0, 14, 28}), platform.barAtChecks);
  EXPECT_EQ(" Total= 2     ", row(24, 3, 16));
  EXPECT_EQ("ADAMS", row(5, 5, 9));
  EXPECT_EQ("CLARK", row(6, 5, 9));
}

TEST_F(SearchBoxOnScreen, OtherKeysDuringTheSearchAreDropped) {
  // Two matches are needed: with a second row to go to, a Down that was kept would show Current=2.
  catalog({{"A", block("ADAMS, ", {{"ONE", 0}}, {})}, {"B", block("BROWN, ", {{"ONE", 0}}, {})}});
  platform.type("ONE/A");
  platform.extended(scan::kDown);  // Down, read by the check after the first file
  run();
  EXPECT_EQ("Artists that sing ONE", titleRow());
  EXPECT_EQ("Current=1    ", row(24, 66, 78));
}

// The search reads only the keyboard between its letter files: a click on
// the ESC zone of the result screen made then is gone.
TEST_F(SearchBoxOnScreen, AClickDuringTheSearchIsLost) {
  threeLetters();
  platform.type("ONE/A");
  platform.wait(0.0005);  // after the first check
  platform.click(25, 5);
  run();
  EXPECT_EQ((std::vector<int>{0, 14, 28}), platform.barAtChecks);
  EXPECT_EQ("Artists that sing ONE", titleRow());
}

}  // namespace
}  // namespace melvo::testing
