// The album edit screen: layout and colours, movements, the divider, the
// fields, clicks, and the commands that leave it for a while.
#include <gtest/gtest.h>

#include "album_fixture.h"
#include "album_run.h"

namespace melvo::testing {
namespace {

unsigned char slotPair(int foregroundSlot, int backgroundSlot) {
  return makeAttribute(kColours[foregroundSlot], kColours[backgroundSlot]);
}

// The row whose song column starts in the highlight colour (0 when none).
int highlightedSongRow(AlbumRun& run) {
  for (int r = 8; r <= 24; ++r)
    if (run.attr(r, 3) == makeAttribute(0, 7)) return r;
  return 0;
}

// The album TEN: ten songs of ten artists, "SONG 0" by "ARTIST 0" and so on.
struct TenRun : AlbumRun {
  TenRun() {
    std::string letter;
    for (int i = 0; i < 10; ++i)
      letter += crlf({"ARTIST" + std::to_string(i) + ", ", "SONG " + std::to_string(i) + ",  0", "**AL%**", "TEN", ""});
    drive.writeCatalog({{"A", letter}});
  }
  void start() { AlbumRun::start({"TEN"}); }
  std::string song(int screenRow) { return trimmed(row(screenRow, 3, 38)); }
  // Where the highlight is: the row whose song column (or artist column)
  // starts in the highlight colour.
  int highlightedRow(int column = 3) {
    for (int r = 8; r <= 24; ++r)
      if (attr(r, column) == makeAttribute(0, 7)) return r;
    return 0;
  }
};

TEST(EditScreenTest, LayoutAndColours) {
  AlbumRun run;
  writeColourSettings(run.drive);
  writeSummerCatalog(run.drive);
  run.start({"SUMMER HITS"});
  const std::string shade10(10, '\xB0'), shade7(7, '\xB0');
  EXPECT_EQ(run.row(1), shade10 + "\x18/\x19  move list" + shade7 + "F2  rename album" + shade7 +
                            "\x1b/\x1a change fields" + std::string(9, '\xB0'));
  EXPECT_EQ(run.row(4), shade7 + "ESC   Quit" + std::string(5, '\xB0') + "F3   Shell to DOS" +
                            std::string(6, '\xB0') + "< >  move line" + std::string(5, '\xB0') +
                            "F5   help" + shade7);
  EXPECT_EQ(run.attr(1, 1), makeAttribute(kColours[1], 0));
  EXPECT_EQ(run.attr(1, 11), slotPair(11, 12));
  EXPECT_EQ(run.attr(1, 12), slotPair(9, 10));
  EXPECT_EQ(run.attr(1, 32), slotPair(11, 12));
  EXPECT_EQ(run.attr(1, 34), slotPair(9, 10));
  EXPECT_EQ(run.attr(4, 8), slotPair(11, 12));
  EXPECT_EQ(run.attr(4, 46), slotPair(11, 12));

  EXPECT_EQ(run.row(2, 1, 9), "\xB0\xB0Song  =");
  EXPECT_EQ(run.row(2, 79, 80), "\xB0\xB0");
  EXPECT_EQ(run.attr(2, 3), slotPair(15, 16));
  EXPECT_EQ(run.row(3, 3, 9), "Artist=");
  EXPECT_EQ(run.attr(3, 3), makeAttribute(7, 0));

  EXPECT_EQ(run.row(5), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(run.attr(5, 1), slotPair(2, 3));
  EXPECT_EQ(run.row(6), "\xBA" + std::string(32, ' ') + "SUMMER HITS" + std::string(35, ' ') + "\xBA");
  EXPECT_EQ(run.attr(6, 34), slotPair(0, 3));
  EXPECT_EQ(run.attr(6, 2), slotPair(0, 3));
  EXPECT_EQ(run.row(7), "\xC7" + std::string(37, '\xC4') + "\xC4\xC2\xC4" + std::string(38, '\xC4') + "\xB6");
  EXPECT_EQ(run.row(25), "\xC8" + std::string(37, '\xCD') + "\xCD\xCF\xCD" + std::string(38, '\xCD') + "\xBC");

  EXPECT_EQ(run.row(8), "\xBA HELP" + std::string(33, ' ') + "\xB3 BEATLES, THE" + std::string(26, ' ') + "\xBA");
  EXPECT_EQ(run.attr(8, 3), slotPair(4, 5));
  EXPECT_EQ(run.attr(8, 40), slotPair(2, 3));
  EXPECT_EQ(run.attr(8, 42), slotPair(4, 5));
  EXPECT_EQ(run.attr(8, 1), slotPair(2, 3));
  // The new line, highlighted in the song field.
  EXPECT_EQ(run.row(11, 3, 22), std::string(20, ' '));
  EXPECT_EQ(run.attr(11, 3), slotPair(15, 16));
  EXPECT_EQ(run.attr(11, 23), slotPair(4, 5));
}

TEST(EditScreenTest, DividerMovesWithinItsLimits) {
  TenRun run;
  for (int i = 0; i < 16; ++i) run.platform.type("<");
  run.start();
  EXPECT_EQ(run.row(8, 25, 28), "\xB3 AR");
  EXPECT_EQ(run.row(7, 23, 27), "\xC4\xC4\xC2\xC4\xC4");
  EXPECT_EQ(run.row(25, 24, 26), "\xCD\xCF\xCD");
  TenRun right;
  for (int i = 0; i < 26; ++i) right.platform.type(">");
  right.start();
  EXPECT_EQ(right.row(8, 64, 67), " \xB3 A");
  EXPECT_EQ(right.row(8, 65, 65), "\xB3");
  EXPECT_EQ(right.row(8, 67, 73), "ARTIST0");
}

TEST(EditScreenTest, LongTitlesAreCutAtTheDivider) {
  AlbumRun run;
  std::string title = "A VERY LONG SONG TITLE THAT GOES ON AND ON AND ON";
  run.drive.writeCatalog({{"L", crlf({"LONGFELLOW, HENRY WADSWORTH THE POET LAUREATE OF MANY", title + ",  0",
                                      "**AL%**", "X", ""})}});
  for (int i = 0; i < 15; ++i) run.platform.type("<");
  run.key(kHome);
  run.start({"X"});
  // D = 25: 21 characters of the title and a blank; the artist in 52.
  EXPECT_EQ(run.row(8, 3, 25), title.substr(0, 21) + " \xB3");
  EXPECT_EQ(run.row(8, 26, 79), " LONGFELLOW, HENRY WADSWORTH THE POET LAUREATE OF MAN ");
  EXPECT_EQ(run.attr(8, 3), makeAttribute(0, 7));
  EXPECT_EQ(run.attr(8, 23), makeAttribute(0, 7));
  EXPECT_EQ(run.attr(8, 24), makeAttribute(7, 0));
}

TEST(EditScreenTest, DraggingTheDividerOneColumnAStep) {
  TenRun run;
  run.platform.press(12, 40);
  for (int column = 39; column >= 36; --column) {
    run.platform.press(12, column);
    run.platform.wait(0.01);
  }
  run.platform.release();
  run.start();
  EXPECT_EQ(run.row(12, 36, 36), "\xB3");
  EXPECT_EQ(run.row(7, 35, 37), "\xC4\xC2\xC4");

  TenRun limit;
  limit.platform.press(12, 40);
  for (int column = 41; column <= 70; ++column) {
    limit.platform.press(12, column);
    limit.platform.wait(0.01);
  }
  limit.platform.release();
  limit.start();
  EXPECT_EQ(limit.row(12, 65, 65), "\xB3");
  // A press beside the divider without holding it first moves nothing.
  TenRun beside;
  beside.platform.click(12, 39);
  beside.start();
  EXPECT_EQ(beside.row(12, 40, 40), "\xB3");
}

TEST(EditScreenTest, DownInTheArtistFieldStopsAtTheLastSong) {
  TenRun run;
  run.key(kUp);
  run.key(kRight);
  run.key(kDown);
  run.start();
  EXPECT_EQ(run.highlightedRow(42), 17);
  // In the song field Down reaches the new line, and no further.
  TenRun song;
  song.key(kUp);
  song.key(kDown);
  song.key(kDown);
  song.start();
  EXPECT_EQ(song.highlightedRow(), 18);
}

TEST(EditScreenTest, UpHomePageUpAndEnd) {
  TenRun run;
  for (int i = 0; i < 12; ++i) run.key(kUp);
  run.start();
  EXPECT_EQ(run.highlightedRow(), 8);
  TenRun page;
  page.key(kPgUp);
  page.start();
  EXPECT_EQ(page.highlightedRow(), 8);
  TenRun end;
  end.key(kHome);
  end.key(kDown);
  end.key(kEnd);
  end.start();
  EXPECT_EQ(end.highlightedRow(), 18);
}

TEST(EditScreenTest, DeletingLineThreeOfTenBringsLineNineThere) {
  TenRun run;
  run.key(kHome);
  for (int i = 0; i < 3; ++i) run.key(kDown);
  run.key(kDel);
  run.start();
  EXPECT_EQ(run.song(11), "SONG 9");
  EXPECT_EQ(run.song(17), "");
  EXPECT_EQ(run.highlightedRow(), 11);
  TenRun end;
  end.key(kHome);
  for (int i = 0; i < 3; ++i) end.key(kDown);
  end.key(kDel);
  end.key(kEnd);
  end.start();
  EXPECT_EQ(end.highlightedRow(), 17);
}

TEST(EditScreenTest, PageDownNearTheEndOfTheTable) {
  std::string letter;
  for (int a = 0; a < 2; ++a) {
    letter += "ARTIST" + std::to_string(a) + ", \r\n";
    for (int s = 0; s < 151; ++s) letter += "SONG " + std::to_string(a * 200 + s) + ",  0\r\n";
    letter += "**AL%**\r\nBIG\r\n\r\n";
  }
  struct Case {
    int downs;       // after 16 pages from line 0 (line 272)
    int expectedRow; // where the highlight is after one more PgDn
    const char* song;
  };
  // From line 284 PgDn does nothing; from 283 it reaches line 300.
  for (const Case& c : {Case{12, 23, "SONG 333"}, Case{11, 24, "SONG 349"}}) {
    AlbumRun run;
    run.drive.writeCatalog({{"A", letter}});
    run.platform.type("\r");  // past the notice of 302 songs
    run.key(kHome);
    for (int i = 0; i < 16; ++i) run.key(kPgDn);
    for (int i = 0; i < c.downs; ++i) run.key(kDown);
    run.key(kPgDn);
    run.start({"BIG"});
    int highlighted = highlightedSongRow(run);
    EXPECT_EQ(highlighted, c.expectedRow) << c.downs;
    EXPECT_EQ(trimmed(run.row(highlighted, 3, 38)), c.song) << c.downs;
  }
}

TEST(EditScreenTest, ClicksChooseLinesAndFields) {
  TenRun run;
  run.platform.click(9, 50, 2);  // artist column of line 1, with the right button
  run.start();
  EXPECT_EQ(run.highlightedRow(42), 9);
  EXPECT_EQ(run.attr(3, 3), makeAttribute(0, 7));
  // A line without an artist, or below the new line, takes no click.
  TenRun empty;
  empty.platform.click(19, 50);
  empty.platform.click(20, 10);
  empty.start();
  EXPECT_EQ(empty.highlightedRow(), 18);
  EXPECT_EQ(empty.attr(2, 3), makeAttribute(0, 7));
  // The song column, then the arrows and labels of the menu rows.
  TenRun menu;
  menu.platform.click(10, 10);
  menu.platform.click(1, 11);  // up
  menu.platform.click(3, 5);   // artist label
  menu.start();
  EXPECT_EQ(menu.highlightedRow(42), 9);
  TenRun down;
  down.platform.click(10, 10);
  down.platform.click(1, 13);  // down
  down.platform.click(1, 57);  // right arrow: artist field
  down.platform.click(2, 4);   // song label: song field again
  down.start();
  EXPECT_EQ(down.highlightedRow(), 11);
}

TEST(EditScreenTest, ClickInTheOtherColumnKeepsTheTypedText) {
  // From the song field to the artist field, with a double-space mark.
  TenRun run;
  run.platform.type("abc  x");
  run.platform.click(9, 50);
  run.start();
  EXPECT_EQ(run.highlightedRow(42), 9);
  EXPECT_EQ(run.row(3, 10, 17), "ABC  X  ");
  EXPECT_EQ(run.platform.screen().cursorRow(), 3);
  EXPECT_EQ(run.platform.screen().cursorColumn(), 16);
  // Back to the song field: the text stays, but not with a comma in it.
  TenRun back;
  back.key(kUp);
  back.key(kRight);
  back.platform.type("xyz");
  back.platform.click(10, 10);
  back.start();
  EXPECT_EQ(back.highlightedRow(), 10);
  EXPECT_EQ(back.row(2, 10, 13), "XYZ ");
  TenRun comma;
  comma.key(kUp);
  comma.key(kRight);
  comma.platform.type("xyz, ab");
  comma.platform.click(10, 10);
  comma.start();
  EXPECT_EQ(comma.highlightedRow(), 10);
  EXPECT_EQ(comma.row(2, 10, 13), "    ");
}

TEST(EditScreenTest, ShellAndHelpDrawTheScreenAgain) {
  TenRun run;
  run.drive.write("MELVO/KATLOG.HLP", crlf({"**ALBUM EDITOR**", "Type a song, then its artist.", "**OTHER**"}));
  run.key(kF3);
  run.key(kF5);
  run.start();
  EXPECT_EQ(run.platform.count(Recorded::Kind::Shell), 1);
  EXPECT_EQ(run.row(2, 29, 50), " Help on ALBUM EDITOR ");
  EXPECT_EQ(run.row(3, 3, 31), "Type a song, then its artist.");
  TenRun back;
  back.drive.write("MELVO/KATLOG.HLP", crlf({"**ALBUM EDITOR**", "Type a song, then its artist."}));
  back.key(kF5);
  back.platform.type("q");
  back.start();
  EXPECT_EQ(back.row(5, 1, 1), "\xC9");
  EXPECT_EQ(back.song(8), "SONG 0");
  EXPECT_EQ(back.row(2, 10, 10), " ");
}

TEST(EditScreenTest, PendingSongStaysWithItsLine) {
  TenRun run;
  run.platform.type("tune\r");
  run.key(kUp);
  run.platform.type("artistx\r");
  run.start();
  // After moving away the title is dropped: the line keeps its own song.
  std::string letter = run.file("CATALOG/A");
  EXPECT_EQ(letter.find("TUNE"), std::string::npos);
  EXPECT_NE(letter.find(crlf({"ARTISTX, ", "SONG 9, 0", "**AL%**", "TEN", ""})), std::string::npos);
  EXPECT_EQ(run.song(17), "SONG 9");
  EXPECT_EQ(trimmed(run.row(17, 42, 78)), "ARTISTX");
}

TEST(EditScreenTest, EndInTheArtistFieldGoesBackToTheSongField) {
  TenRun run;
  run.key(kUp);
  run.key(kRight);
  run.key(kEnd);
  run.start();
  EXPECT_EQ(run.highlightedRow(), 18);
  EXPECT_EQ(run.attr(2, 3), makeAttribute(0, 7));
}

// Down keeps one line below the highlight in view; a jump may use the
// last row. Up scrolls only when the highlight leaves the top.
TEST(EditScreenTest, WindowFollowsTheHighlightAtItsEdges) {
  std::string letter = "ARTIST, \r\n";
  for (int s = 0; s < 40; ++s) letter += "SONG " + std::to_string(100 + s) + ",  0\r\n";
  letter += "**AL%**\r\nFORTY\r\n\r\n";
  struct Case {
    std::vector<int> keys;
    int expectedRow;
    const char* song;
  };
  const std::vector<int> sixteenDowns(16, kDown);
  std::vector<int> downsThenUps = sixteenDowns;
  downsThenUps.insert(downsThenUps.end(), 15, kUp);
  std::vector<int> downsThenUpsToTop = downsThenUps;
  downsThenUpsToTop.push_back(kUp);
  for (const Case& c : {Case{sixteenDowns, 23, "SONG 116"}, Case{{kPgDn}, 24, "SONG 117"},
                        Case{downsThenUps, 8, "SONG 101"}, Case{downsThenUpsToTop, 8, "SONG 100"},
                        Case{{kUp}, 8, "SONG 100"}, Case{{kEnd, kPgUp}, 8, "SONG 123"},
                        Case{{kEnd, kPgUp, kPgUp}, 8, "SONG 106"}, Case{{kPgDn, kPgDn, kPgUp}, 8, "SONG 117"},
                        Case{{kEnd, kDown}, 24, ""}, Case{{kEnd, kPgDn}, 24, ""}}) {
    AlbumRun run;
    run.drive.writeCatalog({{"A", letter}});
    run.key(kHome);
    for (int key : c.keys) run.key(key);
    run.start({"FORTY"});
    int highlighted = highlightedSongRow(run);
    EXPECT_EQ(highlighted, c.expectedRow) << c.song;
    EXPECT_EQ(trimmed(run.row(highlighted, 3, 38)), c.song) << c.song;
  }
}

}  // namespace
}  // namespace melvo::testing
