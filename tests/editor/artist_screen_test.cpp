// The artist screen: its frame, the list and its moves, clicks, the typed
// name and the keys that lead elsewhere.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// Plain list text, the reverse of kHighlight (0 on 7). Finding it in a cell shows where the
// highlight stops, or that it has moved away.
const unsigned char kText = makeAttribute(7, 0);

TEST_F(EditorTest, ArtistScreenFrame) {
  // B is handed over before A, yet ABBA must stand on row 7 and BEATLES on row 8: the list goes by
  // name, not by the order given here.
  drive.writeCatalog({{"B", crlf({"BEATLES, THE", "HELP,  0", "**AL%**", "HELP", ""})},
                      {"A", crlf({"ABBA, ", "SOS,  0", "**AL%**", "ABBA", ""})}});
  fromAlbumEditor();
  // run() returns once the scripted input is used up and leaves the screen as it stood then. With
  // no keys queued, the checks read the artist screen as first drawn.
  run();
  // 26 shaded cells, 26 characters and 28 shaded cells make 80, so the prompt fills columns 27 to
  // 52. Later tests read that stretch to tell that this screen is up.
  EXPECT_EQ(row(1), shade(26) + "Enter artist name to edit." + shade(28));
  EXPECT_EQ(row(2), shade(5) + "\x18/\x19 move list" + shade(3) + "F1 options menu" + shade(3) +
                        "F2 rename artist" + shade(3) + "DEL delete artist" + shade(5));
  EXPECT_EQ(row(4), shade(7) + "ESC   quit" + shade(7) + "F3   shell to DOS" + shade(7) + "F4   Cancel" +
                        shade(7) + "F5  Help" + shade(6));
  // The blank stretch is the typing field, columns 3 to 78, which is why the cursor of an empty
  // name stands in column 3.
  EXPECT_EQ(row(3), shade(2) + std::string(76, ' ') + shade(2));
  EXPECT_EQ(row(5), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(row(6), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(row(25), "\xC8" + std::string(78, '\xCD') + "\xBC");
  EXPECT_EQ(row(7, 2, 80), " ABBA" + std::string(73, ' ') + "\xBA");
  EXPECT_EQ(row(8, 3, 14), "BEATLES, THE");
  EXPECT_EQ(attr(7, 3), kHighlight);
  EXPECT_EQ(attr(7, 6), kHighlight);
  EXPECT_EQ(attr(7, 7), kText);  // the highlight covers the name only
  EXPECT_EQ(attr(8, 3), kText);
  EXPECT_EQ(attr(1, 27), kHighlight);
  EXPECT_EQ(attr(2, 6), makeAttribute(15, 0));  // key colours
  EXPECT_EQ(attr(2, 7), makeAttribute(7, 0));   // label colours
  EXPECT_EQ(attr(5, 1), makeAttribute(0, 7));   // the frame
  EXPECT_TRUE(platform.screen().cursorVisible());
  EXPECT_EQ(platform.screen().cursorRow(), 3);
  EXPECT_EQ(platform.screen().cursorColumn(), 3);
}

// Keys moving through 40 artists A00..A39: the highlighted name and the
// name on the first row afterwards.
TEST(ArtistScreenMoves, HighlightAndListTop) {
  // The list has 18 rows, 7 to 24, so 17 downs reach A17 on the last row and the 18th scrolls A01
  // to the top. A page is 15 names: A00, A15, A30, then a stop at A39. End puts A24 on top and A39
  // on row 22, with no names left for rows 23 and 24.
  struct Case {
    std::vector<int> scans;
    const char* current;
    const char* top;
  } cases[] = {
      {{kDown}, "A01", "A00"},
      {std::vector<int>(17, kDown), "A17", "A00"},
      {std::vector<int>(18, kDown), "A18", "A01"},
      {{kEnd}, "A39", "A24"},
      {{kEnd, kUp}, "A38", "A24"},
      {{kEnd, kHome}, "A00", "A00"},
      {{kUp}, "A00", "A00"},
      {{kPgDn}, "A15", "A00"},
      {{kPgDn, kPgDn}, "A30", "A15"},
      {{kPgDn, kPgDn, kPgUp}, "A15", "A15"},
      {{kPgDn, kPgDn, kPgUp, kPgUp}, "A00", "A00"},
      {{kPgDn, kPgDn, kPgDn}, "A39", "A24"},
      {{kEnd, kPgDn}, "A39", "A24"},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"A", numberedArtists('A', 40)}});
    s.fromAlbumEditor();
    for (int scan : c.scans) s.key(scan);
    s.run();
    EXPECT_EQ(s.row(7, 3, 5), c.top) << c.current;
    // Counting over the whole list catches an old highlight left behind as well as a missing one.
    int found = 0;
    for (int r = 7; r <= 24; ++r)
      if (s.attr(r, 3) == kHighlight) {
        ++found;
        EXPECT_EQ(s.row(r, 3, 5), c.current);
        // These names fill columns 3 to 5, so column 6 is the first cell past the highlight.
        EXPECT_EQ(s.attr(r, 6), kText);
      }
    EXPECT_EQ(found, 1) << c.current;
  }
}

TEST_F(EditorTest, EndWithFiveArtistsShowsTheListFromItsStart) {
  drive.writeCatalog({{"A", numberedArtists('A', 5)}});
  fromAlbumEditor();
  key(kEnd);
  run();
  EXPECT_EQ(row(7, 3, 5), "A00");
  // The fifth name belongs on row 7 + 4 = 11. With so few names End must not scroll, as it does
  // with 40.
  EXPECT_EQ(attr(11, 3), kHighlight);
  EXPECT_EQ(row(11, 3, 5), "A04");
}

TEST_F(EditorTest, TheArrowsOfTheMenuBarMoveTheHighlight) {
  drive.writeCatalog({{"A", numberedArtists('A', 5)}});
  fromAlbumEditor();
  // Five shaded cells open row 2, so the up arrow is in column 6 and the down arrow in column 8.
  // Two steps down and one up end on A01, row 8.
  platform.click(2, 8);
  platform.click(2, 8);
  platform.click(2, 6);
  run();
  EXPECT_EQ(attr(8, 3), kHighlight);
}

// The arrows of the menu bar repeat while held, paced as a held key: one
// step at once, the next after 0.4 s, then one every 0.08 s.
TEST(ArtistScreenArrows, AHeldArrowStepsLikeAHeldKey) {
  // Steps fall at 0, 0.4, 0.48, 0.56, 0.64 and 0.72 s. Holding for 0.7 s gives five of them, hence
  // A05; 0.45 s gives two, so the up arrow takes A20 back to A18.
  struct Case {
    int downsFirst;
    int column;
    double held;
    const char* current;
  } cases[] = {
      {0, 8, 0, "A01"},    {0, 8, 0.2, "A01"},  {0, 8, 0.39, "A01"},
      {0, 8, 0.45, "A02"}, {0, 8, 0.7, "A05"},  {20, 6, 0.45, "A18"},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"A", numberedArtists('A', 40)}});
    s.fromAlbumEditor();
    for (int i = 0; i < c.downsFirst; ++i) s.key(kDown);
    s.platform.press(2, c.column);
    s.platform.wait(c.held);
    s.platform.release();
    s.run();
    // Stays empty if no row is highlighted, and the comparison then fails too.
    std::string highlighted;
    for (int r = 7; r <= 24; ++r)
      if (s.attr(r, 3) == kHighlight) highlighted = s.row(r, 3, 5);
    EXPECT_EQ(highlighted, c.current) << "column " << c.column << ", held " << c.held << " s";
  }
}

TEST_F(EditorTest, AClickMakesAnArtistCurrentAndASecondOpensIt) {
  drive.writeCatalog({{"A", numberedArtists('A', 5)}});
  fromAlbumEditor();
  // Row 9 is the third list row, A02. Column 20 lies well past the name, so the click counts there
  // although the highlight covers the name only.
  platform.click(9, 20);
  run();
  EXPECT_EQ(attr(9, 3), kHighlight);
  EXPECT_EQ(attr(7, 3), kText);

  EditorSession again;
  again.drive.writeCatalog({{"A", numberedArtists('A', 5)}});
  again.fromAlbumEditor();
  again.platform.click(9, 20);
  again.platform.click(9, 3, 2);  // any button will do in the editor
  again.run();
  EXPECT_EQ(again.row(6, 38, 41), " A02");  // the song list of A02
  EXPECT_EQ(again.row(8, 3, 6), "SONG");
}

TEST_F(EditorTest, AClickBelowTheLastArtistDoesNothing) {
  drive.writeCatalog({{"A", numberedArtists('A', 3)}});
  fromAlbumEditor();
  // Three names end on row 9, so row 10 is the first empty one. It is clicked twice because a
  // second click on an artist would open it.
  platform.click(10, 5);
  platform.click(10, 5);
  run();
  EXPECT_EQ(attr(7, 3), kHighlight);
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
}

TEST_F(EditorTest, TheTypedNameShowsUpperCaseWithItsSeparator) {
  fromAlbumEditor();
  // The blank before the comma is dropped and one is put after it. That makes 11 characters in
  // columns 3 to 13, with the cursor in 14; the refused comma leaves no trace.
  type("smith ,john");
  type(",");  // a second comma beeps
  run();
  EXPECT_EQ(row(3, 3, 15), "SMITH, JOHN  ");
  EXPECT_EQ(attr(3, 3), makeAttribute(7, 0));
  EXPECT_EQ(platform.screen().cursorColumn(), 14);
  EXPECT_EQ(platform.beeps(), 1);
}

TEST_F(EditorTest, F2WithoutANewNameShowsTheRenameHelp) {
  writeHelp();
  drive.writeCatalog({{"A", numberedArtists('A', 2)}});
  fromAlbumEditor();
  type("X");
  key(kF2);
  run();
  EXPECT_TRUE(screenHas(" Help on RENAME ARTIST "));
}

TEST_F(EditorTest, F5ShowsTheArtistListHelpThenTheScreenAgain) {
  writeHelp();
  drive.writeCatalog({{"A", numberedArtists('A', 2)}});
  fromAlbumEditor();
  type("AB");
  key(kF5);
  run();
  EXPECT_TRUE(screenHas(" Help on ARTIST LIST "));

  // The first session ends with the help still up. This one types a space to leave it, so the
  // screen underneath can be read.
  EditorSession after;
  after.writeHelp();
  after.fromAlbumEditor();
  after.type("AB");
  after.key(kF5);
  after.type(" ");
  after.run();
  EXPECT_EQ(after.row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(after.row(3, 3, 4), "AB");  // the typed name stays
}

TEST_F(EditorTest, F3ShellsAndRedrawsTheScreen) {
  drive.writeCatalog({{"A", numberedArtists('A', 2)}});
  fromAlbumEditor();
  key(kF3);
  run();
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 1);
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(7, 3, 5), "A00");
}

TEST_F(EditorTest, AnEmptyListOpensNothingFromTheList) {
  // No catalog is written, so Right, End and the click have no artist to act on, and row 7, where
  // the first would stand, stays blank.
  fromAlbumEditor();
  key(kRight);
  key(kEnd);
  platform.click(7, 5);
  run();
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(7), "\xBA" + std::string(78, ' ') + "\xBA");
}

}  // namespace
}  // namespace melvo::testing
