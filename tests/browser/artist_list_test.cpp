// The list frame and the artist list (menu mode): window, keys, paging
// limits, clicks with either button and the repeating arrow zones.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

using scan::kF1, scan::kF2, scan::kHome, scan::kUp, scan::kPgUp, scan::kLeft, scan::kRight, scan::kEnd,
      scan::kDown, scan::kPgDn;

// A browser that opens on the artist list of `count` artists A0001, ...
struct ListRun : BrowserRun {
  // Input is queued on the platform after construction and played by run(), so a test can still
  // change the settings in between, as the one that starts with a lookup does.
  explicit ListRun(int count) {
    writeLetterA(drive, count);
    settings(2);
    skipMarker();
  }
};

TEST(ListFrame, TheArtistListFrameTitleTotalsLegendAndColours) {
  ListRun melvo(4);
  melvo.run();
  EXPECT_EQ(melvo.row(1), std::string(80, '\xB0'));
  EXPECT_EQ(melvo.row(2), "\xB0\xB0\xC9" + std::string(74, '\xCD') + "\xBB\xB0\xB0");
  // The inner width is 74: 30 blanks, the 11 characters of the title and 33 blanks. With the
  // border in column 3, the title begins in column 34, where the inverse attribute is checked
  // next.
  EXPECT_EQ(melvo.row(3), "\xB0\xB0\xBA" + std::string(30, ' ') + "Artist List" + std::string(33, ' ') +
                              "\xBA\xB0\xB0");
  EXPECT_EQ(melvo.attr(3, 34), makeAttribute(0, 7));
  EXPECT_EQ(melvo.row(4), "\xB0\xB0\xC7" + std::string(74, '\xC4') + "\xB6\xB0\xB0");
  EXPECT_EQ(melvo.row(23), "\xB0\xB0\xC8" + std::string(74, '\xCD') + "\xBC\xB0\xB0");
  EXPECT_EQ(melvo.attr(23, 3), makeAttribute(0, 7));
  EXPECT_EQ(melvo.attr(10, 4), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(10, 1), makeAttribute(7, 0));
  // The literals are split because a hex escape takes every hex digit after it: the E of ESC or
  // the F of F1 would be read as part of \xB0. The click tests depend on this layout: up arrow in
  // column 33, down arrow in 35, left arrow in 49, right arrow in 66, and the last letter of "show
  // albums" in 78.
  EXPECT_EQ(melvo.row(25),
            "\xB0\xB0" "ESC-Quit\xB0\xB0\xB0" "F1-Help\xB0\xB0\xB0" "F2-DOS\xB0\xB0\xB0"
            "\x18/\x19-move list\xB0\xB0\xB0\x1B-command mode\xB0\xB0\xB0\x1A-show albums\xB0\xB0");
  EXPECT_EQ(melvo.attr(25, 3), makeAttribute(15, 0));
  // Column 6 is the hyphen after ESC: the key name is bright, what follows it is not.
  EXPECT_EQ(melvo.attr(25, 6), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(25, 1), makeAttribute(7, 0));
  EXPECT_EQ(melvo.text(24, 1, 15), "\xB0\xB0 Total= 4    ");
  EXPECT_EQ(melvo.attr(24, 3), makeAttribute(0, 7));
  EXPECT_EQ(melvo.counter(), counterText(1));
}

TEST(ArtistList, TheWindowShowsNamesWithoutACommaForAnEmptySecondPart) {
  ListRun melvo(4);
  melvo.run();
  // The name field spans columns 5 to 56, 52 characters, so the 5 of A0001 leave 47 blanks.
  EXPECT_EQ(melvo.text(5, 5, 56), "A0001" + std::string(47, ' '));
  EXPECT_EQ(melvo.text(7, 5, 56), "A0003, SECOND" + std::string(39, ' '));
  EXPECT_EQ(melvo.text(9, 5, 77), std::string(73, ' '));  // the rest stays blank
  EXPECT_EQ(melvo.highlightedRow(), 5);
  // A0001 ends in column 9, so column 10 is the first one past the highlight.
  EXPECT_EQ(melvo.attr(5, 10), makeAttribute(7, 0));  // only the text is highlighted
}

struct MoveCase {
  const char* name;
  int count;
  std::vector<int> scans;  // extended keys
  int selected;             // 1-based, as the counter shows it
  int topEntry;             // 1-based entry on row 5
};

TEST(ArtistList, KeysMoveTheSelectionAndTheWindowWithinTheirLimits) {
  // The window has 18 rows, 5 to 22, but End and PgDn put the selection on the 16th when they move
  // the window: End in a list of 40 gives top 40 - 15 = 25. PgDn goes from 1 to 16, which still
  // fits under top 1, then to 31 with top 16; a third would pass 40 and stops there. Going up past
  // the top makes the selection the new top, as in 25 - 15 = 10.
  const MoveCase cases[] = {
      {"down stops at the last artist", 4, {kDown, kDown, kDown, kDown, kDown}, 4, 1},
      {"up stops at the first", 4, {kDown, kUp, kUp}, 1, 1},
      {"down past the window scrolls by one", 30, std::vector<int>(18, kDown), 19, 2},
      {"up above the window pulls it up", 30,
       {kEnd, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp}, 14, 14},
      {"end with fewer than 16 keeps the top", 10, {kEnd}, 10, 1},
      {"end shows the last on the 16th row", 40, {kEnd}, 40, 25},
      {"home", 40, {kEnd, kHome}, 1, 1},
      {"page down by 15", 40, {kPgDn}, 16, 1},
      {"page down twice moves the window", 40, {kPgDn, kPgDn}, 31, 16},
      {"page down near the end lands on the last", 40, {kPgDn, kPgDn, kPgDn}, 40, 25},
      {"page up from 11 lands on 1", 40,
       {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kPgUp}, 1, 1},
      {"page up by 15", 40, {kEnd, kPgUp}, 25, 25},
      {"page up above the window top", 40, {kEnd, kPgUp, kPgUp}, 10, 10},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListRun melvo(c.count);
    for (int scan : c.scans) melvo.platform.extended(scan);
    melvo.run();
    EXPECT_EQ(melvo.counter(), counterText(c.selected));
    EXPECT_EQ(melvo.text(5, 5, 9), "A" + fourDigits(c.topEntry));
    // Row 5 holds the top entry, so artist 19 under top 2 is highlighted on row 22, the last of
    // the window.
    EXPECT_EQ(melvo.highlightedRow(), 5 + c.selected - c.topEntry);
  }
}

TEST(ArtistList, PageDownAbove1804JumpsToTheLastArtist) {
  // Each press adds 15, so 121 presses reach 1 + 121 * 15 = 1816. The last of them started from
  // 1801, still below the limit; the 122nd starts from 1816 and goes straight to 3000.
  for (int presses : {121, 122}) {
    BrowserRun melvo;
    melvo.settings(2);
    melvo.skipMarker();
    writeLongArtistList(melvo.drive, 3000);
    for (int i = 0; i < presses; ++i) melvo.platform.extended(kPgDn);
    melvo.run();
    EXPECT_EQ(melvo.text(24, 66, 78), counterText(presses == 121 ? 1816 : 3000));
  }
}

// A full list of 3,900: Up and Down act only below the last index, so at
// the 3,900th artist both do nothing; PgUp and the keys from there do.
TEST(ArtistList, TheFullListOf3900StopsAtItsLastArtist) {
  // 80 is the scan code of Down. End and PgUp lead to 3885, and fifteen steps down return to 3900
  // with the top still at 3885, which shows that Down can reach the last artist though it does
  // nothing once there.
  std::vector<int> upFromEnd = {kEnd, kPgUp};
  for (int i = 0; i < 15; ++i) upFromEnd.push_back(80);
  const MoveCase cases[] = {
      {"end", 3900, {kEnd}, 3900, 3885},
      {"up at the last does nothing", 3900, {kEnd, kUp}, 3900, 3885},
      {"down at the last does nothing", 3900, {kEnd, kDown}, 3900, 3885},
      {"page down at the last", 3900, {kEnd, kPgDn}, 3900, 3885},
      {"page up from the last", 3900, {kEnd, kPgUp}, 3885, 3885},
      {"up below the last", 3900, {kEnd, kPgUp, kUp}, 3884, 3884},
      {"down to the last", 3900, upFromEnd, 3900, 3885},
      {"home from the last", 3900, {kEnd, kHome}, 1, 1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserRun melvo;
    melvo.settings(2);
    melvo.skipMarker();
    writeLongArtistList(melvo.drive, c.count);
    for (int scan : c.scans) melvo.platform.extended(scan);
    melvo.run();
    EXPECT_EQ(melvo.counter(), counterText(c.selected));
    // The names of the long list begin with N, those of the short one with A.
    EXPECT_EQ(melvo.text(5, 5, 9), "N" + fourDigits(c.topEntry));
    EXPECT_EQ(melvo.highlightedRow(), 5 + c.selected - c.topEntry);
  }
}

TEST(ArtistList, MovingWithinTheWindowRestoresThePreviousRow) {
  ListRun melvo(5);
  melvo.platform.extended(kDown);
  melvo.platform.extended(kDown);
  melvo.platform.extended(kUp);
  melvo.run();
  // The highlight went over rows 5, 6 and 7 and back to 6, so the two rows it left must both have
  // their normal attribute again.
  EXPECT_EQ(melvo.highlightedRow(), 6);
  EXPECT_EQ(melvo.attr(5, 5), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(7, 5), makeAttribute(7, 0));
  EXPECT_EQ(melvo.counter(), counterText(2));
}

TEST(ArtistList, EachWindowDrawBeginsWithAQuarterSecondPause) {
  ListRun melvo(40);
  melvo.platform.extended(kDown);  // within the window: no redraw
  melvo.platform.extended(kPgDn);  // a redraw
  melvo.run();
  int pauses = 0;
  // Pauses of other lengths are left out of the count. 0.25 has an exact binary form, so comparing
  // with == is reliable.
  for (const Recorded& r : melvo.platform.record)
    if (r.kind == Recorded::Kind::Pause && r.seconds == 0.25) ++pauses;
  // One pause belongs to the first draw of the list and one to PgDn; the step down adds none.
  EXPECT_EQ(pauses, 2);
}

struct ClickCase {
  const char* name;
  int row, column, buttons;
  const char* shown;  // a text on the screen afterwards
  // 0 means the click opened the album list, so there is no artist counter to check.
  int selected;       // counter of the artist list when it stays
};

TEST(ArtistList, ClicksInTheListAreaWithEitherButton) {
  // The list area ends at column 23, which still counts, while 24 does not. Five artists fill rows
  // 5 to 9, so row 12 has no entry.
  const ClickCase cases[] = {
      {"left on the highlighted row opens", 5, 5, 1, "A0001-albums", 0},
      {"right on the highlighted row opens", 5, 23, 2, "A0001-albums", 0},
      {"left on another row moves the highlight", 7, 10, 1, "Artist List", 3},
      {"right on another row moves the highlight", 8, 10, 2, "Artist List", 4},
      {"an empty row is ignored", 12, 10, 1, "Artist List", 1},
      {"right of column 23 is no list click", 7, 24, 1, "Artist List", 1},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListRun melvo(5);
    melvo.platform.click(c.row, c.column, c.buttons);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
    if (c.selected > 0) {
      EXPECT_EQ(melvo.counter(), counterText(c.selected));
      // With five artists the window never scrolls, so artist n is on row 4 + n.
      EXPECT_EQ(melvo.highlightedRow(), 4 + c.selected);
    }
  }
}

TEST(ArtistList, LegendZonesAndKeysLeadOn) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*input)(ScriptedPlatform&);
    const char* shown;
  };
  // Each case sends a single input. The label zones include their last letter, and the left arrow
  // belongs to its zone while the right arrow does not.
  const Case cases[] = {
      {"ESC", [](ScriptedPlatform& p) { p.key("\x1b"); }, "Enter your search objective"},
      {"ESC zone", [](ScriptedPlatform& p) { p.click(25, 3); }, "Enter your search objective"},
      {"Left", [](ScriptedPlatform& p) { p.extended(kLeft); }, "Enter your search objective"},
      {"left label zone", [](ScriptedPlatform& p) { p.click(25, 50); }, "Enter your search objective"},
      {"left arrow itself", [](ScriptedPlatform& p) { p.click(25, 49); }, "Enter your search objective"},
      {"Right", [](ScriptedPlatform& p) { p.extended(kRight); }, "A0001-albums"},
      {"right label zone", [](ScriptedPlatform& p) { p.click(25, 78); }, "A0001-albums"},
      {"the right arrow is no zone", [](ScriptedPlatform& p) { p.click(25, 66); }, "Artist List"},
      {"ENTER does nothing", [](ScriptedPlatform& p) { p.key("\r"); }, "Artist List"},
      {"F1 zone", [](ScriptedPlatform& p) { p.click(25, 14); }, " Help on ARTIST LIST "},
      {"right button on a legend zone", [](ScriptedPlatform& p) { p.click(25, 3, 2); }, "Artist List"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListRun melvo(5);
    c.input(melvo.platform);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
  }
}

TEST(ArtistList, F1AndF2RedrawTheWholeScreenAfterwards) {
  ListRun melvo(5);
  melvo.platform.extended(kDown);
  melvo.platform.extended(kF1);
  // This key closes the help; F2 is then read by the list itself.
  melvo.platform.key(" ");
  melvo.platform.extended(kF2);
  melvo.run();
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::Shell), 1);
  EXPECT_TRUE(melvo.shows("Artist List"));
  EXPECT_FALSE(melvo.shows("Help on"));
  // The selection made before the help and the shell survives both redraws.
  EXPECT_EQ(melvo.counter(), counterText(2));
  EXPECT_EQ(melvo.highlightedRow(), 6);
}

TEST(ArtistList, HoldingTheDownArrowZoneKeepsMoving) {
  ListRun melvo(30);
  // One step at once, then after a key's delay at its rate; every scroll
  // of the window takes its pause.
  melvo.platform.press(25, 35);
  // 29 steps lead from artist 1 to 30. The first 17 stay inside the 18 rows; the other 12 scroll,
  // and their quarter-second pauses alone take 3 seconds. The rest is for the delay and the
  // repeats, and holding on at the last artist changes nothing.
  melvo.platform.wait(6);
  melvo.platform.release();
  melvo.run();
  EXPECT_EQ(melvo.counter(), counterText(30));
}

// The down arrow zone held for a while steps as a held key does: one
// artist at once, the next only after the key's delay.
TEST(ArtistList, AShortHoldOnTheDownArrowZoneMovesOneArtist) {
  struct Case {
    double held;
    // The three holds enclose the delay: at 0.3 seconds only the first step has been made, at 0.45
    // exactly one repeat has followed.
    int current;
  } cases[] = {{0.1, 2}, {0.3, 2}, {0.45, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    ListRun melvo(30);
    melvo.platform.press(25, 35);
    melvo.platform.wait(c.held);
    melvo.platform.release();
    melvo.run();
    EXPECT_EQ(melvo.counter(), counterText(c.current));
  }
}

TEST(ArtistList, AClickOnTheUpArrowZoneMovesOneStep) {
  ListRun melvo(30);
  // Starting from artist 3 leaves room for a second step: if the click repeated, the counter would
  // show 1 and not 2.
  melvo.platform.extended(kDown);
  melvo.platform.extended(kDown);
  melvo.platform.press(25, 33);
  melvo.platform.release();
  melvo.run();
  EXPECT_EQ(melvo.counter(), counterText(2));  // seen on one poll: one step
}

TEST(ArtistList, ASelectionOutsideTheRememberedWindowMovesToItsTop) {
  ListRun melvo(40);
  // Replaces the setting made by the constructor, so the browser starts with the typed lookup
  // instead of the list.
  melvo.settings(1);
  melvo.platform.type("A0030\r");  // the lookup selects artist 30; its album list opens
  melvo.platform.key("\x1b");
  melvo.platform.extended(kF1);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Artist List"));
  // The lookup changes the selection but not the window, whose top is still 1. Artist 30 lies
  // outside entries 1 to 18, so the list falls back to its top entry instead of scrolling to 30.
  EXPECT_EQ(melvo.counter(), counterText(1));
  EXPECT_EQ(melvo.highlightedRow(), 5);
}

TEST(ArtistList, TheAlbumListsLeftComesBackToTheSameArtist) {
  ListRun melvo(40);
  melvo.platform.extended(kPgDn);
  melvo.platform.extended(kPgDn);  // artist 31, window top 16
  melvo.platform.extended(kRight);
  melvo.platform.extended(kLeft);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Artist List"));
  // Here the selection is kept, because artist 31 lies inside the window that starts at 16.
  EXPECT_EQ(melvo.counter(), counterText(31));
  EXPECT_EQ(melvo.text(5, 5, 9), "A0016");
}

TEST(ArtistList, AnEmptyListOpensNothing) {
  BrowserRun melvo;
  melvo.settings(2);
  melvo.skipMarker();
  melvo.platform.key(" ");  // the help on an empty catalog
  // Every way to open or move is tried with no entry to act on: the key, End, the legend zone and
  // the first list row.
  melvo.platform.extended(kRight);
  melvo.platform.extended(kEnd);
  melvo.platform.click(25, 78);
  melvo.platform.click(5, 5);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Artist List"));
  // The mouse is reset once when the browser starts, so a second reset would mean it had begun
  // again.
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 1);  // no restart
}

}  // namespace
}  // namespace melvo::testing
