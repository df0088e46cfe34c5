// The song list: its frame and divider, typing and replacing titles,
// deleting songs, the cursor keys, the divider and the clicks.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// Songs are listed on rows 8 to 24, so until the list scrolls the song with index i is on row 8 +
// i. The column helpers hold only while the divider stands at column 40; tests that move it read
// the columns directly.
struct SongListTest : EditorTest {
  // The artist SONGS open on its song list.
  void openSongs(const std::string& letterFile = kThreeAlbums) {
    drive.writeCatalog({{"S", letterFile}});
    fromAlbumEditor();
    key(kRight);
  }
  // The title and album columns of a list row at the opening divider.
  std::string title(int r) { return row(r, 3, 38); }
  // Columns 42 to 78 are 37 wide and the title's 3 to 38 are 36, hence the two widths given to
  // padded() below.
  std::string album(int r) { return row(r, 42, 78); }
  // Fills with blanks up to the width, but would also cut a longer text, since resize() works both
  // ways.
  static std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }
};

TEST_F(SongListTest, Frame) {
  openSongs();
  run();
  EXPECT_EQ(row(2), shade(2) + "\x18/\x19 select" + shade(2) + "F1 associate with default album" + shade(2) +
                        "F2 sort lists" + shade(2) + "DEL delete song" + shade(3));
  EXPECT_EQ(row(4), shade(3) + "ESC   quit" + shade(3) + "F3   shell to DOS" + shade(3) + "< >  move line" +
                        shade(3) + "F4   cancel" + shade(4) + "F5   help" + shade(3));
  // 3 shaded columns, 10 of "ESC   quit", 3 shaded, 17 of "F3   shell to DOS" and 3 more end at
  // 36, so "<" is at 37.
  EXPECT_EQ(attr(4, 37), makeAttribute(15, 0));  // "< >" in key colours
  EXPECT_EQ(row(3), "Song? " + std::string(74, ' '));
  EXPECT_EQ(attr(3, 1), makeAttribute(7, 0));
  EXPECT_EQ(row(7), "\xC7" + std::string(38, '\xC4') + "\xC2" + std::string(39, '\xC4') + "\xB6");
  EXPECT_EQ(row(25, 38, 42), "\xCD\xCD\xCF\xCD\xCD");
  EXPECT_EQ(row(8, 39, 41), " \xB3 ");
  EXPECT_EQ(row(24, 40, 40), "\xB3");
  EXPECT_EQ(attr(8, 40), makeAttribute(0, 7));
  EXPECT_EQ(title(8), padded("ALPHA", 36));
  EXPECT_EQ(album(8), padded("ONE", 37));
  EXPECT_EQ(row(9, 3, 80), padded("BETA", 37) + "\xB3 " + padded("TWO", 38) + "\xBA");
  // Three songs take rows 8 to 10. The blank line after the last one is where a new title goes,
  // and the list opens with the cursor there.
  EXPECT_EQ(attr(11, 3), kHighlight);  // the entry line
  EXPECT_EQ(platform.screen().cursorRow(), 3);
  EXPECT_EQ(platform.screen().cursorColumn(), 7);
}

TEST_F(SongListTest, TypedTitlesFillTheEntryLine) {
  openSongs();
  // The leading 1 is dropped, the letters become capitals, and the later blank and 2 are accepted.
  type("1delta 2");  // a digit cannot come first
  run();
  EXPECT_EQ(row(3, 1, 15), "Song? DELTA 2  ");
  // The field starts at column 7 and holds seven characters, so the cursor waits at 14.
  EXPECT_EQ(platform.screen().cursorColumn(), 14);

  EditorSession entered;
  entered.drive.writeCatalog({{"S", kThreeAlbums}});
  entered.fromAlbumEditor();
  entered.key(kRight);
  entered.enter("delta");
  entered.enter("epsilon");
  entered.run();
  EXPECT_EQ(entered.row(11, 3, 9), "DELTA  ");
  EXPECT_EQ(entered.row(11, 42, 45), "ONE ");  // the default album
  EXPECT_EQ(entered.row(12, 3, 9), "EPSILON");
  // Each title taken on the entry line moves that line down by one: from row 11 past DELTA and
  // EPSILON to 13.
  EXPECT_EQ(entered.attr(13, 3), kHighlight);
  EXPECT_EQ(entered.row(3, 1, 7), "Song?  ");
}

TEST_F(SongListTest, ATitleAboveTheCursorIsNotTakenAgain) {
  openSongs();
  key(kUp);      // on GAMMA
  // ALPHA is already listed above, so it neither replaces GAMMA nor joins the list; only the typed
  // text is cleared.
  enter("ALPHA");
  run();
  EXPECT_EQ(title(10), padded("GAMMA", 36));
  EXPECT_EQ(attr(10, 3), kHighlight);  // nothing moved
  EXPECT_EQ(row(3, 1, 12), "Song?       ");
}

TEST_F(SongListTest, ATitleOnlyBelowTheCursorIsTaken) {
  openSongs();
  key(kHome);
  // The cursor is on ALPHA with GAMMA two rows below. A duplicate below the cursor does not count,
  // so GAMMA replaces ALPHA and is then listed twice.
  enter("GAMMA");
  run();
  EXPECT_EQ(title(8), padded("GAMMA", 36));
  EXPECT_EQ(title(10), padded("GAMMA", 36));
  EXPECT_EQ(attr(9, 3), kHighlight);
}

// An empty title would leave a gap that the save stops at, losing the
// songs after it: Enter without a title changes nothing.
TEST_F(SongListTest, EnterWithoutATitleKeepsTheSong) {
  openSongs();
  key(kHome);
  key(kDown);
  // Pressed on BETA with nothing typed. In the saved file BETA goes from album 1 to 2 and GAMMA
  // from 2 to 1 only because the albums are sorted to ONE, THREE, TWO.
  platform.key("\r");
  esc();
  type("Y");
  run();
  // Saved whole, the albums in their sorted order.
  EXPECT_EQ(drive.read("CATALOG/S"),
            crlf({"SONGS, ", "ALPHA,  0", "BETA,  2", "GAMMA,  1", "**AL%**", "ONE", "THREE", "TWO", ""}));
}

TEST_F(SongListTest, EnterOnASongReplacesItAndGivesItTheDefaultAlbum) {
  openSongs();
  key(kHome);
  key(kDown);  // BETA on TWO
  enter("ZETA");
  run();
  // Replacing does not sort: ZETA stays on BETA's row, ahead of GAMMA.
  EXPECT_EQ(title(9), padded("ZETA", 36));
  EXPECT_EQ(album(9), padded("ONE", 37));
}

TEST_F(SongListTest, DeleteClosesTheGap) {
  openSongs();
  key(kHome);
  key(kDel);
  run();
  EXPECT_EQ(title(8), padded("BETA", 36));
  EXPECT_EQ(title(9), padded("GAMMA", 36));
  // The row the last song left must be blanked too, or GAMMA would show twice.
  EXPECT_EQ(title(10), std::string(36, ' '));
  EXPECT_EQ(album(9), padded("THREE", 37));  // albums travel with their songs
  // The cursor keeps its row and is now on BETA, which moved up into it.
  EXPECT_EQ(attr(8, 3), kHighlight);
}

TEST_F(SongListTest, DeleteNeedsTwoSongsAndATitle) {
  openSongs(crlf({"SONGS, ", "ONLY,  0", "**AL%**", "ONE", ""}));
  key(kHome);
  key(kDel);
  run();
  EXPECT_EQ(title(8), padded("ONLY", 36));

  EditorSession entry;
  entry.drive.writeCatalog({{"S", kThreeAlbums}});
  entry.fromAlbumEditor();
  entry.key(kRight);
  entry.key(kDel);  // on the entry line
  entry.run();
  // With the cursor on the entry line there is no song to delete, and the last one, just above,
  // must not be taken instead.
  EXPECT_EQ(entry.row(10, 3, 7), "GAMMA");
}

TEST_F(SongListTest, F1GivesTheCurrentSongTheDefaultAlbum) {
  openSongs();
  key(kUp);
  key(kF1);
  run();
  EXPECT_EQ(album(10), padded("ONE", 37));
}

TEST_F(SongListTest, F2SortsAndTheCursorKeepsItsIndex) {
  // Everything is out of order: sorting makes the albums ONE, THREE, TWO, so GAMMA's number must
  // change from 2 to 1 for it to stay on THREE.
  openSongs(crlf({"SONGS, ", "GAMMA,  2", "BETA,  1", "ALPHA,  0", "**AL%**", "ONE", "TWO", "THREE", ""}));
  key(kHome);
  key(kF2);
  run();
  EXPECT_EQ(title(8), padded("ALPHA", 36));
  EXPECT_EQ(album(8), padded("ONE", 37));
  EXPECT_EQ(title(10), padded("GAMMA", 36));
  EXPECT_EQ(album(10), padded("THREE", 37));
  // The cursor stays on index 0, which held GAMMA before the sort and holds ALPHA after it.
  EXPECT_EQ(attr(8, 3), kHighlight);
}

TEST_F(SongListTest, TitlesTakeFiftyOneCharacters) {
  openSongs();
  // One character too many: A and fifty Bs fill columns 7 to 57, and the C is refused with the
  // single beep.
  type("A" + std::string(50, 'B') + "C");
  run();
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(row(3, 7, 58), "A" + std::string(50, 'B') + " ");
}

TEST_F(SongListTest, AFullListOnlyClearsTheTypedTitle) {
  std::vector<std::string> lines{"SONGS, "};
  for (int i = 0; i < 201; ++i) lines.push_back("S" + std::to_string(100 + i) + ",  0");
  lines.insert(lines.end(), {"**AL%**", "ONE", ""});
  openSongs(crlf(lines));
  key(kHome);
  // 201 songs are the limit. The cursor is on S100, so even a title that would replace a song,
  // without making the list longer, is not taken.
  enter("NEW");
  run();
  EXPECT_EQ(title(8), padded("S100", 36));
  EXPECT_EQ(row(3, 1, 10), "Song?     ");
}

// The cursor keys over 30 songs: the highlighted song and the first row.
TEST(SongListMoves, CursorAndTop) {
  // The keys pressed after opening, then the song expected under the cursor and the one on row 8.
  // The entry line has index 30 and 17 rows are shown, so the list opens with S14 on top (14 + 16
  // = 30). A page is 15 songs: from 30 PgUp goes to S15, which is still in view, so the top stays
  // S14; the next reaches S00 and scrolls.
  struct Case {
    std::vector<int> scans;
    const char* current;  // "" for the entry line
    const char* top;
  } cases[] = {
      {{}, "", "S14"},
      {{kHome}, "S00", "S00"},
      {{kHome, kPgDn}, "S15", "S00"},
      {{kHome, kPgDn, kPgDn}, "", "S14"},
      {{kHome, kDown, kDown}, "S02", "S00"},
      {{kPgUp}, "S15", "S14"},
      {{kPgUp, kPgUp}, "S00", "S00"},
      {{kHome, kEnd}, "", "S14"},
      {{kHome, kUp}, "S00", "S00"},
      {{kDown}, "", "S14"},  // no moving past the entry line
  };
  std::vector<std::string> lines{"SONGS, "};
  // Two digits for each number keep the titles three characters long, the width that the checks
  // below read.
  for (int i = 0; i < 30; ++i) lines.push_back(std::string("S") + (i < 10 ? "0" : "") + std::to_string(i) + ",  0");
  lines.insert(lines.end(), {"**AL%**", "ONE", ""});
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"S", crlf(lines)}});
    s.fromAlbumEditor();
    s.key(kRight);
    for (int scan : c.scans) s.key(scan);
    s.run();
    EXPECT_EQ(s.row(8, 3, 5), c.top) << c.current;
    // All list rows are searched, so the count also catches a highlight that is missing or was
    // left behind on an old row.
    int found = 0;
    for (int r = 8; r <= 24; ++r)
      if (s.attr(r, 3) == kHighlight) {
        ++found;
        EXPECT_EQ(s.row(r, 3, 5), std::string(c.current).empty() ? "   " : c.current);
      }
    EXPECT_EQ(found, 1) << c.current;
  }
}

TEST_F(SongListTest, TheDividerStopsAt25And65AndCutsTheColumns) {
  const std::string longTitle = "A VERY LONG SONG TITLE THAT GOES ON AND ON";
  const std::string longAlbum = "AN ALBUM WITH A TITLE LONGER THAN TWELVE";
  openSongs(crlf({"SONGS, ", longTitle + ",  0", "**AL%**", longAlbum, ""}));
  // Twenty presses are more than the 15 columns from 40 to 25, so the divider has to stop at its
  // limit.
  type(std::string(20, '<'));
  run();
  EXPECT_EQ(row(8, 25, 25), "\xB3");
  EXPECT_EQ(row(7, 24, 26), "\xC4\xC2\xC4");
  EXPECT_EQ(row(25, 24, 26), "\xCD\xCF\xCD");
  // The title is cut to leave a blank before the divider: 25 - 4 = 21 characters, as 40 - 4 gives
  // the usual 36.
  EXPECT_EQ(row(8, 3, 24), longTitle.substr(0, 21) + " ");
  // The album starts two columns after the divider and ends at 78: 52 characters with the divider
  // at 25, and only 12 with it at 65.
  EXPECT_EQ(row(8, 26, 79), " " + padded(longAlbum, 52) + " ");
  EXPECT_EQ(row(8, 40, 40), " ");  // the old divider is gone

  EditorSession right;
  right.drive.writeCatalog({{"S", crlf({"SONGS, ", longTitle + ",  0", "**AL%**", longAlbum, ""})}});
  right.fromAlbumEditor();
  right.key(kRight);
  right.type(std::string(30, '>'));
  right.run();
  EXPECT_EQ(right.row(8, 65, 65), "\xB3");
  EXPECT_EQ(right.row(8, 3, 64), padded(longTitle, 62));
  EXPECT_EQ(right.row(8, 66, 79), " " + longAlbum.substr(0, 12) + " ");
}

TEST_F(SongListTest, TheDividerFollowsAHeldButton) {
  openSongs();
  // The press has to land on the divider itself, at column 40; it then follows the pointer until
  // the release.
  platform.press(12, 40);
  platform.move(12, 41);
  platform.move(12, 42);
  platform.move(12, 43);
  platform.release();
  platform.click(12, 42);  // a neighbour alone does not move it
  run();
  EXPECT_EQ(row(12, 43, 43), "\xB3");
  EXPECT_EQ(row(7, 42, 44), "\xC4\xC2\xC4");
}

TEST_F(SongListTest, AClickOnAnArrowMovesOneSong) {
  openSongs();
  platform.press(2, 3);  // up from the entry line, held as long as a click
  // Too short for the held arrow to repeat, so only the press itself moves the cursor.
  platform.wait(0.15);
  platform.release();
  run();
  EXPECT_EQ(attr(10, 3), kHighlight);
  EXPECT_EQ(title(10), padded("GAMMA", 36));

  EditorSession held;
  held.drive.writeCatalog({{"S", kThreeAlbums}});
  held.fromAlbumEditor();
  held.key(kRight);
  held.key(kHome);
  held.platform.press(2, 5);  // down, held for two repeats
  // The press and two repeats make three moves, from ALPHA on row 8 to the entry line on row 11.
  held.platform.wait(0.5);
  held.platform.release();
  held.run();
  EXPECT_EQ(held.attr(11, 3), kHighlight);  // the entry line
  EXPECT_EQ(held.attr(10, 3), makeAttribute(7, 0));
}

TEST_F(SongListTest, ClicksOnSongs) {
  openSongs();
  platform.click(9, 10);      // BETA becomes current
  platform.click(9, 10, 2);   // a right click: the next album
  platform.click(10, 10);     // GAMMA, on the last album
  platform.click(10, 10, 2);  // wraps to the first
  platform.click(12, 10);     // below the songs: nothing
  run();
  EXPECT_EQ(album(9), padded("THREE", 37));
  EXPECT_EQ(album(10), padded("ONE", 37));
  // GAMMA is still current, so the click on row 12, below the entry line, moved nothing.
  EXPECT_EQ(attr(10, 3), kHighlight);
}

TEST_F(SongListTest, ALeftClickOnTheCurrentSongOpensTheAlbumSelection) {
  openSongs();
  // The list opens on the entry line, so this click only makes BETA current; the next one finds it
  // current and opens the selection.
  platform.click(9, 10);
  platform.click(9, 10);
  run();
  EXPECT_EQ(row(1, 24, 55), "Select album.  Current song=BETA");
}

TEST_F(SongListTest, LeftAndEscapeLeadToQuitMode) {
  for (int way : {0, 1}) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    s.key(kRight);
    if (way == 0)
      s.key(kLeft);
    else
      s.esc();
    s.run();
    EXPECT_EQ(s.row(2, 35, 43), "Quit mode");
  }
}

TEST_F(SongListTest, ShellAndHelpRedrawTheList) {
  writeHelp();
  openSongs();
  key(kF3);
  // F5 is pressed after the return from the shell, so the help title also shows that the song list
  // was taking keys again.
  key(kF5);
  run();
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 1);
  EXPECT_TRUE(screenHas(" Help on SONG LIST "));
}

}  // namespace
}  // namespace melvo::testing
