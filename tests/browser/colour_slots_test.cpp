// Every slot pair of the start screens, with a colour line in which no two
// foreground slots and no two background slots share a value, so a slot
// taken for another shows.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

// Slot:            0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16
const char* kDistinctColours = "1, 2, 3, 4, 5, 6, 7, 8, 1, 9, 2, 10, 3, 11, 5, 12, 7";

// Writes the settings itself because settings() puts in the default colour line, where many slots
// share the values 0 and 7 and a mix-up would not show.
struct SlotRun : BrowserRun {
  SlotRun(int startupMode, const std::string& password = "") {
    writeSmallCatalog(drive);
    drive.writeSettings(
        {"C:\\CATALOG", "C:\\MELVO", password, " " + std::to_string(startupMode) + " ", kDistinctColours});
    skipMarker();
  }
};

// One screen cell with the attribute it must have; the text names the cell in a failure message.
struct CellCase {
  int row, column;
  unsigned char attr;
  const char* what;
};

// Checks the cells without stopping at a mismatch, so one run reports all the wrong ones, each
// with its description.
void expectCells(SlotRun& melvo, const std::vector<CellCase>& cells) {
  for (const CellCase& c : cells) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(melvo.attr(c.row, c.column), c.attr);
  }
}

// makeAttribute() takes the foreground first and then the background. The numbers are the values
// kDistinctColours gives to the slots: slot 1 holds 2, slot 6 holds 7, slot 7 holds 8 and slot 8
// holds 1.
const unsigned char kDesktop = makeAttribute(2, 0);  // slot 1 on black
const unsigned char kShadow = makeAttribute(7, 0);   // slot 6 on black
const unsigned char kMenuText = makeAttribute(8, 1); // slot 7 on slot 8

TEST(ColourSlots, CommandModeScreen) {
  SlotRun melvo(1);
  melvo.platform.type("AB");
  melvo.run();
  // Box cells have slot 2 on slot 3 (3 on 4), the formats slot 4 on slot 5 (5 on 6) and the key
  // legend slot 0 on slot 3 (1 on 4). Each shadow is set off from its box: on the right it starts
  // one row below the top edge, and below it starts two columns in, at column 9 for a box whose
  // edge is at column 7. The cells on both sides of those corners pin this down. "AB" fills
  // columns 15 and 16 of row 19, which puts the cursor mark in column 17.
  expectCells(melvo, {
                         {1, 1, kDesktop, "desktop row"},
                         {2, 6, kDesktop, "desktop beside the top edge"},
                         {2, 75, kDesktop, "no shadow beside the top edge"},
                         {2, 7, makeAttribute(3, 4), "top edge"},
                         {3, 8, makeAttribute(3, 4), "box interior"},
                         {3, 11, makeAttribute(5, 6), "formats text"},
                         {9, 70, makeAttribute(5, 6), "end of the last format"},
                         {3, 75, kShadow, "right shadow"},
                         {3, 77, kDesktop, "desktop right of the shadow"},
                         {12, 8, kDesktop, "desktop left of the bottom shadow"},
                         {12, 9, kShadow, "bottom shadow"},
                         {15, 75, kDesktop, "desktop beside the second box's top row"},
                         {16, 75, kShadow, "right shadow of the second box from its second row"},
                         {16, 11, makeAttribute(1, 4), "key legend"},
                         {17, 66, makeAttribute(1, 4), "end of the key legend"},
                         {18, 7, makeAttribute(3, 4), "divider join"},
                         {18, 40, makeAttribute(3, 4), "divider"},
                         {19, 15, makeAttribute(7, 0), "typed text"},
                         {19, 17, makeAttribute(23, 0), "cursor mark"},
                         {19, 18, makeAttribute(7, 0), "blanks after the mark"},
                         {22, 76, kShadow, "end of the bottom shadow"},
                     });
}

TEST(ColourSlots, OptionsMenu) {
  // Start-up mode 0 rests on the options menu, so no input is needed.
  SlotRun melvo(0);
  melvo.run();
  // The same shadow rule on a smaller box: the left edge is at column 29, so the bottom shadow
  // begins at column 31 and column 30 is still desktop.
  expectCells(melvo, {
                         {1, 1, kDesktop, "desktop"},
                         {7, 29, kMenuText, "top edge"},
                         {8, 33, kMenuText, "title"},
                         {15, 31, kMenuText, "last choice"},
                         {7, 51, kDesktop, "no shadow beside the top edge"},
                         {8, 51, kShadow, "right shadow"},
                         {17, 31, kShadow, "bottom shadow"},
                         {17, 30, kDesktop, "desktop left of the bottom shadow"},
                     });
}

TEST(ColourSlots, PasswordPromptAndExitQuestion) {
  SlotRun prompt(0, "PW");
  // The 5 picks a menu choice that asks for the password. The P is then just the first letter of
  // "PW", so the prompt stays open with one star in it.
  prompt.platform.type("5P");
  prompt.run();
  expectCells(prompt, {
                          {10, 30, kMenuText, "prompt top edge"},
                          {11, 33, kMenuText, "prompt title"},
                          {13, 32, kMenuText, "star"},
                          {13, 47, kMenuText, "field end"},
                          {11, 50, kShadow, "prompt right shadow"},
                          {15, 32, kShadow, "prompt bottom shadow"},
                      });

  SlotRun question(1);
  // ESC on the empty command line brings up the exit question, drawn over the command mode screen.
  question.platform.key("\x1b");
  question.run();
  // Because the command screen stays visible around the question, the cell at row 15, column 30
  // has the colours of the second box's top edge. In the menu test the matching cell is desktop.
  expectCells(question, {
                            {12, 31, kMenuText, "question"},
                            {10, 29, kMenuText, "question top edge"},
                            {11, 51, kShadow, "question right shadow"},
                            {15, 52, kShadow, "question bottom shadow"},
                            {15, 30, makeAttribute(3, 4), "box edge left of the bottom shadow"},
                        });
}

// The list windows: entries in slot 4 on slot 5, the highlight in slot 15
// on slot 16, the counters in slot 0 on slot 3.
TEST(ColourSlots, ListWindows) {
  // One list window, reached by pressing Right the given number of times, with the entry that must
  // be highlighted in it and its row.
  struct WindowCase {
    int rights;  // Right presses from BACH, JOHANN SEBASTIAN in the artist list
    const char* title;
    int highlightRow;
    const char* highlighted;
  };
  // Each Right goes one list deeper: artists, albums, songs of BRANDENBURG, all songs. The artist
  // list highlights row 6 because BACH comes after ADAMS; the other lists open on their first
  // entry.
  const WindowCase cases[] = {
      {0, "Artist List", 6, "BACH, JOHANN SEBASTIAN"},
      {1, "JOHANN SEBASTIAN BACH-albums", 5, "BRANDENBURG"},
      {2, "JOHANN SEBASTIAN BACH", 5, "AIR"},
      {3, "JOHANN SEBASTIAN BACH-all songs", 5, "AIR"},
  };
  // In slot terms, 5 on 6 is slot 4 on slot 5, 12 on 7 is slot 15 on slot 16, and 1 on 4 is slot 0
  // on slot 3.
  const unsigned char text = makeAttribute(5, 6);
  const unsigned char highlight = makeAttribute(12, 7);
  const unsigned char counter = makeAttribute(1, 4);
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Start-up mode 2 opens the artist list directly, with ADAMS selected, and the Down below
    // moves on to BACH, JOHANN SEBASTIAN.
    SlotRun melvo(2);
    melvo.platform.extended(scan::kDown);
    for (int i = 0; i < c.rights; ++i) melvo.platform.extended(scan::kRight);
    melvo.run();
    // If the window is not the expected one, the cell checks would say nothing useful, so the test
    // ends here, along with the cases after it.
    ASSERT_TRUE(melvo.shows(c.title));
    int length = static_cast<int>(std::string(c.highlighted).size());
    // Entries start at column 5, so the last letter is at 4 + length. AIR covers columns 5 to 7,
    // and column 8 must already be back in the plain entry colours, as the highlight covers the
    // text and not the whole row.
    EXPECT_EQ(melvo.text(c.highlightRow, 5, 4 + length), c.highlighted);
    // Picks a neighbour that also holds an entry: row 6, or row 5 when the highlight is on 6. All
    // four lists have at least two entries.
    int plainRow = c.highlightRow == 5 ? 6 : 5;
    expectCells(melvo, {
                           {c.highlightRow, 5, highlight, "highlight start"},
                           {c.highlightRow, 4 + length, highlight, "highlight end"},
                           {c.highlightRow, 5 + length, text, "blanks after the highlight"},
                           {plainRow, 5, text, "another entry"},
                           {22, 77, text, "list area end"},
                           {24, 3, counter, "total"},
                           {24, 66, counter, "position counter"},
                           {24, 70, counter, "position number"},
                       });
  }
}

}  // namespace
}  // namespace melvo::testing
