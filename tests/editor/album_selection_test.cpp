// The album selection: its frame, tying the current song to an album,
// choosing the default album, cancelling, and the clicks.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

struct AlbumSelectionTest : EditorTest {
  // The album selection for BETA, the second song.
  void selectForBeta(const std::string& letterFile = kThreeAlbums) {
    drive.writeCatalog({{"S", letterFile}});
    fromAlbumEditor();
    // The first Right opens the song list, Home and Down reach BETA, and the second Right opens
    // the album selection for it.
    key(kRight);
    key(kHome);
    key(kDown);
    key(kRight);
  }
  // Five columns hold THREE in full; a shorter title comes back padded, as "TWO  ". The songs
  // start at row 8, so BETA is on row 9.
  std::string albumOf(int songRow) { return row(songRow, 42, 46); }
};

TEST_F(AlbumSelectionTest, Frame) {
  selectForBeta();
  run();
  // The title row is centred: 23 shaded cells, 32 characters and 25 shaded cells make up the 80
  // columns.
  EXPECT_EQ(row(1), shade(23) + "Select album.  Current song=BETA" + shade(25));
  EXPECT_EQ(row(2), shade(3) + "F1  make default album" + shade(2) + "INS  add album" + shade(2) +
                        "F2 rename album" + shade(2) + "DEL  delete album" + shade(3));
  EXPECT_EQ(row(3), shade(29) + "Default album is ONE" + shade(31));
  EXPECT_EQ(row(4), shade(7) + "ESC   quit" + shade(7) + "F3   shell to DOS" + shade(7) + "F4   Cancel" +
                        shade(7) + "F5  Help" + shade(6));
  EXPECT_EQ(centred(6, "SONGS"), "SONGS");
  EXPECT_EQ(row(8, 2, 80), " ONE" + std::string(74, ' ') + "\xBA");
  EXPECT_EQ(row(10, 3, 7), "THREE");
  EXPECT_EQ(attr(8, 3), kHighlight);
  // The highlight is only as long as the title, columns 3 to 5 for ONE, so column 6 already has
  // the plain attribute.
  EXPECT_EQ(attr(8, 6), makeAttribute(7, 0));
  EXPECT_EQ(attr(3, 31), kHighlight);
}

TEST_F(AlbumSelectionTest, ASongOfFiftyOneCharactersFillsTheTitleRowFromItsStart) {
  const std::string title = "A" + std::string(50, 'B');
  selectForBeta(crlf({"SONGS, ", "ALPHA,  0", title + ",  1", "**AL%**", "ONE", "TWO", ""}));
  run();
  // The 28 characters before the title and its 51 make 79, which leaves a single shaded cell at
  // the right and none at the left.
  EXPECT_EQ(row(1), "Select album.  Current song=" + title + shade(1));
  EXPECT_EQ(attr(1, 1), kHighlight);
}

TEST_F(AlbumSelectionTest, EnterTiesTheSongAndKeepsTheDefault) {
  selectForBeta();
  key(kDown);
  key(kDown);
  key(kDown);  // no album below THREE
  platform.key("\r");
  run();
  EXPECT_EQ(albumOf(9), "THREE");
  // Choosing an album for one song must not touch the default, which the song list shows on its
  // first row.
  EXPECT_EQ(centred(1, "Default album is ONE"), "Default album is ONE");
}

TEST_F(AlbumSelectionTest, LeftActsAsEnter) {
  selectForBeta();
  key(kUp);  // the cursor starts on the default album, ONE, and stays
  key(kDown);
  key(kDown);
  key(kLeft);
  run();
  EXPECT_EQ(albumOf(9), "THREE");
}

TEST_F(AlbumSelectionTest, F1MakesTheDefaultAlbumThatNewSongsGet) {
  selectForBeta();
  key(kDown);
  key(kDown);
  key(kF1);
  // F1 has tied BETA to THREE as well and gone back to the song list. End leads to the free line
  // after the last song, where DELTA is entered on row 11 and takes the new default.
  key(kEnd);
  enter("DELTA");
  run();
  EXPECT_EQ(albumOf(9), "THREE");
  EXPECT_EQ(centred(1, "Default album is THREE"), "Default album is THREE");
  EXPECT_EQ(albumOf(11), "THREE");
}

TEST_F(AlbumSelectionTest, F4AfterMovingChangesNothing) {
  selectForBeta();
  key(kDown);
  key(kDown);
  key(kF4);
  run();
  // BETA keeps TWO although the cursor stood on THREE when F4 was pressed, and the highlight is
  // back on BETA in the song list.
  EXPECT_EQ(albumOf(9), "TWO  ");
  EXPECT_EQ(centred(1, "Default album is ONE"), "Default album is ONE");
  EXPECT_EQ(attr(9, 3), kHighlight);
}

TEST_F(AlbumSelectionTest, ClicksMoveTheCursorThenChoose) {
  selectForBeta();
  platform.click(10, 20);      // THREE under the cursor
  platform.click(10, 20, 2);   // a right click acts as F1
  run();
  EXPECT_EQ(albumOf(9), "THREE");
  EXPECT_EQ(centred(1, "Default album is THREE"), "Default album is THREE");

  // The left button needs a session of its own, as the right click has already changed the
  // default. Without a Down the song is ALPHA, on row 8.
  EditorSession left;
  left.drive.writeCatalog({{"S", kThreeAlbums}});
  left.fromAlbumEditor();
  for (int scan : {kRight, kHome, kRight}) left.key(scan);
  left.platform.click(10, 20);
  left.platform.click(10, 20);  // a left click acts as Enter
  left.platform.click(11, 20);  // (on the song list now: nothing below)
  left.run();
  EXPECT_EQ(left.row(8, 42, 46), "THREE");
  EXPECT_EQ(left.centred(1, "Default album is ONE"), "Default album is ONE");
}

TEST_F(AlbumSelectionTest, AClickBelowTheAlbumsDoesNothing) {
  selectForBeta();
  // The three albums fill rows 8 to 10. The click on row 12 must neither move the highlight nor
  // close the selection.
  platform.click(12, 20);
  run();
  EXPECT_EQ(row(1, 24, 55), "Select album.  Current song=BETA");
  EXPECT_EQ(attr(8, 3), kHighlight);
}

TEST_F(AlbumSelectionTest, TheCursorStartsOnTheDefaultAndTheListFollowsIt) {
  // The song is tied to album 20 counted from zero, which is A30, so a cursor starting on the
  // song's own album would not start on A10.
  std::vector<std::string> lines{"SONGS, ", "SONG,  20", "**AL%**"};
  for (int i = 0; i < 30; ++i) lines.push_back("A" + std::to_string(10 + i));
  lines.push_back("");
  drive.writeCatalog({{"S", crlf(lines)}});
  fromAlbumEditor();
  key(kRight);
  key(kHome);
  key(kRight);  // the cursor starts on A10, the default
  for (int i = 0; i < 20; ++i) key(kDown);
  key(kF1);     // A30 becomes the default
  // F1 went back to the song list; Right opens the selection again, now with the cursor on A30.
  key(kRight);
  run();
  // The list shows 17 albums, on rows 8 to 24. With A30 on the bottom row the top one is 30 - 16 =
  // 14.
  EXPECT_EQ(row(8, 3, 5), "A14");  // 16 rows above the cursor
  EXPECT_EQ(row(24, 3, 5), "A30");
  EXPECT_EQ(attr(24, 3), kHighlight);
}

TEST_F(AlbumSelectionTest, EscapeLeadsToQuitMode) {
  selectForBeta();
  esc();
  run();
  EXPECT_EQ(row(2, 35, 43), "Quit mode");
}

TEST_F(AlbumSelectionTest, HelpAndShellKeepTheCursor) {
  writeHelp();
  selectForBeta();
  key(kDown);
  key(kF3);
  key(kF5);
  // The script ends with the help still open. That F5 was answered at all shows that the selection
  // came back after the shell.
  run();
  EXPECT_TRUE(screenHas(" Help on ALBUM EDIT "));

  EditorSession after;
  after.writeHelp();
  after.drive.writeCatalog({{"S", kThreeAlbums}});
  after.fromAlbumEditor();
  for (int scan : {kRight, kHome, kDown, kRight, kDown, kF5}) after.key(scan);
  // The key closes the help, and the selection is drawn again with the highlight still on TWO, row
  // 9.
  after.type(" ");
  after.run();
  EXPECT_EQ(after.attr(9, 3), kHighlight);
  EXPECT_EQ(after.row(1, 24, 55), "Select album.  Current song=BETA");
}

}  // namespace
}  // namespace melvo::testing
