// Opening an artist and its album list, song list by album and all-songs
// list: frames, the window with its one-step request, keys, clicks and the
// moves between the three lists.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "kit/screen_kit.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

using scan::kF1, scan::kF2, scan::kHome, scan::kUp, scan::kPgUp, scan::kLeft, scan::kRight, scan::kEnd,
      scan::kDown, scan::kPgDn;

// MANY: 51 albums ALB00-ALB50 and 60 songs S001-S060, song i on album
// (i-1) % 3. EMPTYALBUM: an album without songs. ODD: album numbers
// outside its album table.
void writeListCatalog(const TestDrive& drive) {
  // Songs are dealt round robin, so albums 0, 1 and 2 get 20 songs each and albums 3 to 50 stay
  // empty. substr(1) drops the first of four digits, turning "0007" into "S007".
  std::vector<SongLine> songs;
  for (int i = 1; i <= 60; ++i) songs.emplace_back("S" + fourDigits(i).substr(1), (i - 1) % 3);
  std::vector<std::string> albums;
  for (int j = 0; j <= 50; ++j) albums.push_back("ALB" + fourDigits(j).substr(2));
  // Two songs called AIR sit on different albums of BACH, which lets a test tell a search by title
  // from a search by position. ADAMS has no album table at all, and GAP has an empty title between
  // two real ones.
  drive.writeCatalog({
      {"B", block("BACH", "JOHANN SEBASTIAN",
                  {{"AIR", 0}, {"AIR", 1}, {"BRANDENBURG 1", 0}, {"BRANDENBURG 2", 0}, {"GIGUE", 1}},
                  {"BRANDENBURG", "SUITES"})},
      {"A", block("ADAMS", "", {"SHORT RIDE", "CHAIRMAN DANCES"}, {})},
      {"M", block("MANY", "", songs, albums)},
      {"E", block("EMPTYALBUM", "", {{"ONLY", 1}}, {"NOTHING HERE", "SOMETHING"})},
      {"O", block("ODD", "", {{"HIGH", 300}, {"LOW", -5}}, {"ONE"})},
      {"G", block("GAP", "", {{"FIRST", 0}, {"", 0}, {"THIRD", 0}}, {"HOLES"})},
  });
}

// The catalog, settings and marker are on the drive and the first input is queued before run()
// starts the program. A test appends its further keys and clicks, calls run(), and then reads the
// screen left when the script runs out.
struct ListsRun : BrowserRun {
  // Starts in command mode and types the name and ENTER (or "/S").
  explicit ListsRun(const std::string& typed) {
    writeListCatalog(drive);
    settings(1);
    skipMarker();
    platform.type(typed);
  }
  // Columns 4 to 77 are 74 cells, the same width that centred() builds, so blanks around the title
  // are compared too.
  std::string title() { return text(3, 4, 77); }
  // The 55 columns from 5 to 59. Expected texts are padded to that width, such as 11 letters and
  // 44 blanks for BRANDENBURG, so leftovers of an earlier entry would show.
  std::string listRow(int r) { return text(r, 5, 59); }
};

// Pads the text to the full 74 cells of title(): column - 4 blanks before it and 78 - column -
// size after it. The text must start at column 4 or later and end by column 77, or a blank count
// would go below zero.
std::string centred(const std::string& text) {
  int column = centreColumn(static_cast<int>(text.size()));
  return std::string(column - 4, ' ') + text + std::string(77 - column - text.size() + 1, ' ');
}

TEST(AlbumList, FrameTitleLegendEnterTextAndWindow) {
  ListsRun melvo("BACH\r");
  melvo.run();
  EXPECT_EQ(melvo.title(), centred("JOHANN SEBASTIAN BACH-albums"));
  EXPECT_EQ(melvo.listRow(5), "BRANDENBURG" + std::string(44, ' '));
  EXPECT_EQ(melvo.listRow(6), "SUITES" + std::string(49, ' '));
  EXPECT_EQ(melvo.highlightedRow(), 5);
  // The arrows and shades in the frame are single bytes of the DOS character set: B0 is a shade
  // block, 1B a left arrow and 1A a right arrow. The blanks after the number belong to the
  // expected field.
  EXPECT_EQ(melvo.text(24, 1, 15), "\xB0\xB0 Total= 2    ");
  EXPECT_EQ(melvo.text(24, 27, 53), "ENTER-scan for more artists");
  // The word ENTER fills columns 27 to 31 in bright white, and column 32 is the hyphen after it,
  // back in normal grey.
  EXPECT_EQ(melvo.attr(24, 27), makeAttribute(15, 0));
  EXPECT_EQ(melvo.attr(24, 32), makeAttribute(7, 0));
  EXPECT_EQ(melvo.counter(), counterText(1));
  EXPECT_EQ(melvo.text(25, 49, 80), "\x1B-artist list \xB0\xB0\xB0\x1A-show songs \xB0\xB0");
}

TEST(SongListByAlbum, FrameShowsTheArtistAndTheCurrentAlbum) {
  ListsRun melvo("BACH\r");
  melvo.platform.extended(kRight);
  melvo.run();
  EXPECT_EQ(melvo.title(), centred("JOHANN SEBASTIAN BACH"));
  std::string album = "Current album is BRANDENBURG";
  // The album line has 28 characters and the read stops at column 53, so the texts can match only
  // if centreColumn() returns 26. This checks the position as well as the wording.
  EXPECT_EQ(melvo.text(24, centreColumn(static_cast<int>(album.size())), 53), album);
  EXPECT_EQ(melvo.attr(24, 30), makeAttribute(0, 7));
  // Album 0 holds AIR, BRANDENBURG 1 and BRANDENBURG 2, hence 3 here and the last of them on row
  // 7. The other AIR and GIGUE belong to SUITES.
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 3    ");
  EXPECT_EQ(melvo.listRow(5), "AIR" + std::string(52, ' '));
  EXPECT_EQ(melvo.listRow(7), "BRANDENBURG 2" + std::string(42, ' '));
  EXPECT_EQ(melvo.text(25, 49, 80), "\x1B-show albums \xB0\xB0\xB0\x1A-all songs  \xB0\xB0");
}

TEST(AllSongs, FrameAndTotal) {
  // "/S" acts without ENTER and opens all songs directly, skipping the album list.
  ListsRun melvo("BACH/S");
  melvo.run();
  EXPECT_EQ(melvo.title(), centred("JOHANN SEBASTIAN BACH-all songs"));
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 5    ");
  EXPECT_EQ(melvo.listRow(9), "GIGUE" + std::string(50, ' '));
  EXPECT_EQ(melvo.text(25, 49, 80), "\x1B-album list  \xB0\xB0\xB0\x1A-more artist\xB0\xB0");
}

TEST(AllSongs, AnArtistWithoutAlbumsOpensOnItsSongsAndLeftGoesToTheArtistList) {
  ListsRun melvo("ADAMS\r");
  melvo.run();
  EXPECT_EQ(melvo.title(), centred("ADAMS-all songs"));
  // A second run is needed because the screen can be read only where a script ends. The first
  // stops on the song list, this one goes a key further.
  ListsRun left("ADAMS\r");
  left.platform.extended(kLeft);
  left.run();
  EXPECT_TRUE(left.shows("Artist List"));
  EXPECT_EQ(left.counter(), counterText(1));  // ADAMS is the first artist
}

// One key sequence with the state it must end in. The list shows 18 entries, on rows 5 to 22, so
// topEntry and selected together fix the highlighted row.
struct MoveCase {
  const char* name;
  const char* typed;
  std::vector<int> scans;
  int selected;  // 1-based
  int topEntry;  // 1-based entry on row 5
};

TEST(ArtistLists, KeysLandExactlyOnTheirTargets) {
  // The furthest window starts 17 entries before the last: 43 for 60 songs, 34 for 51 albums, 3
  // for the 20 songs of ALB00. Eighteen downs select entry 19, one more than fits, so the window
  // starts at 2. In the case ending on 44, End and page up reach album 34, ten downs reach 44, and
  // the last page down leaves both selection and window alone.
  const MoveCase cases[] = {
      {"all: two downs", "MANY/S", {kDown, kDown}, 3, 1},
      {"all: end after downs", "MANY/S", {kDown, kDown, kEnd}, 60, 43},
      {"all: up after end", "MANY/S", {kEnd, kUp}, 59, 43},
      {"all: home after up", "MANY/S", {kEnd, kUp, kHome}, 1, 1},
      {"all: down past the window", "MANY/S", std::vector<int>(18, kDown), 19, 2},
      {"all: page down", "MANY/S", {kPgDn}, 18, 1},
      {"all: page down to the end", "MANY/S", {kPgDn, kPgDn, kPgDn, kPgDn}, 60, 43},
      {"all: page up", "MANY/S", {kEnd, kPgUp}, 43, 43},
      {"all: page up near the start", "MANY/S", {kDown, kPgUp}, 1, 1},
      {"albums: page down", "MANY\r", {kPgDn}, 18, 1},
      {"albums: page down past the table", "MANY\r", {kPgDn, kPgDn, kPgDn}, 51, 34},
      {"albums: page down does nothing from 44 on", "MANY\r",
       {kEnd, kPgUp, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kPgDn}, 44, 34},
      {"albums: page up at 18 goes to the first", "MANY\r", {kPgDn, kPgUp}, 1, 1},
      {"albums: down stops at the last", "BACH\r", {kDown, kDown, kDown}, 2, 1},
      {"song list: end is the album's last song", "MANY\r", {kRight, kEnd}, 20, 3},
      {"song list: page down", "MANY\r", {kRight, kPgDn}, 18, 1},
      {"song list: page down to the end", "MANY\r", {kRight, kPgDn, kPgDn}, 20, 3},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListsRun melvo(c.typed);
    // Keys are only queued here; the program consumes them during run().
    for (int scan : c.scans) melvo.platform.extended(scan);
    melvo.run();
    EXPECT_EQ(melvo.counter(), counterText(c.selected));
    // The counter does not show how far the window has scrolled, so the row is checked as well.
    // Entry 60 with 43 on top must be on row 5 + 60 - 43 = 22.
    EXPECT_EQ(melvo.highlightedRow(), 5 + c.selected - c.topEntry);
  }
}

TEST(ArtistLists, TheSongListOfAnAlbumHoldsItsSongsInSongOrder) {
  ListsRun melvo("MANY\r");
  melvo.platform.extended(kDown);
  melvo.platform.extended(kRight);  // ALB01: S002, S005, ...
  melvo.run();
  EXPECT_EQ(melvo.text(5, 5, 8), "S002");
  EXPECT_EQ(melvo.text(6, 5, 8), "S005");
  // Songs 2, 5 and so on up to 59 have album number 1, which makes 20.
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 20   ");
}

TEST(ArtistLists, ASongOnTwoAlbumsMovesToItsOwnAlbumAndBackToItsFirstTitle) {
  // All songs, AIR of SUITES (the second song): Left shows SUITES with AIR.
  ListsRun left("BACH/S");
  // Entry 2 is the AIR with album number 1. Entry 1 has the same title but album number 0, so a
  // move that went by title alone would open BRANDENBURG.
  left.platform.extended(kDown);
  left.platform.extended(kLeft);
  left.run();
  EXPECT_TRUE(left.shows("Current album is SUITES"));
  EXPECT_EQ(left.counter(), counterText(1));
  EXPECT_EQ(left.text(5, 5, 7), "AIR");
  // Song list of SUITES, AIR: Right shows all songs on the first AIR.
  ListsRun right("BACH\r");
  // Down selects SUITES, the first Right opens its songs with AIR selected, and the second Right
  // goes on to all songs.
  right.platform.extended(kDown);
  right.platform.extended(kRight);
  right.platform.extended(kRight);
  right.run();
  EXPECT_TRUE(right.shows("JOHANN SEBASTIAN BACH-all songs"));
  // The AIR left behind is entry 2 of all songs, but the move looks for the title and stops at the
  // first match, entry 1.
  EXPECT_EQ(right.counter(), counterText(1));
}

TEST(ArtistLists, TheMovesBetweenTheThreeLists) {
  struct Case {
    const char* name;
    std::vector<int> scans;
    const char* shown;
    int selected;
  };
  // SUITES holds AIR and GIGUE, so down, right, down selects GIGUE, which is entry 5 of all songs.
  // Going left twice from there passes through the songs of SUITES and ends on album 2. BACH is
  // artist 2, behind ADAMS.
  const Case cases[] = {
      {"album list right: the selected album's songs", {kDown, kRight}, "Current album is SUITES", 1},
      {"song list right: its song in all songs", {kDown, kRight, kDown, kRight}, "-all songs", 5},
      {"song list left: the album list on that album", {kDown, kRight, kLeft}, "-albums", 2},
      {"all songs left: the album list by way of the song list", {kDown, kRight, kDown, kRight, kLeft, kLeft},
       "-albums", 2},
      {"album list left: the artist list", {kLeft}, "Artist List", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListsRun melvo("BACH\r");
    for (int scan : c.scans) melvo.platform.extended(scan);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
    EXPECT_EQ(melvo.counter(), counterText(c.selected));
  }
}

TEST(ArtistLists, ClicksOnTheHighlightedRowGoForwardOrBackByButton) {
  struct Case {
    const char* name;
    int row, buttons;
    const char* shown;
    int selected;
  };
  // Button value 1 is left and 2 is right. The two albums occupy rows 5 and 6, with row 5
  // highlighted at the start, so row 9 is inside the list area but has no entry.
  const Case cases[] = {
      {"left on the highlight: forward", 5, 1, "Current album is BRANDENBURG", 1},
      {"right on the highlight: back", 5, 2, "Artist List", 2},
      {"left on another row selects it", 6, 1, "-albums", 2},
      {"right on another row selects it too", 6, 2, "-albums", 2},
      {"an empty row selects the first", 9, 1, "-albums", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListsRun melvo("BACH\r");
    melvo.platform.click(c.row, 10, c.buttons);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
    EXPECT_EQ(melvo.counter(), counterText(c.selected));
  }
}

TEST(ArtistLists, LegendZonesMoveAndLeave) {
  struct Case {
    const char* name;
    const char* typed;
    int scan;  // a key before the click, 0 for none
    int row, column;
    const char* shown;
  };
  // On row 25 the left label of all three lists starts at column 49 and the right one at column
  // 66, so columns 55 and 70 fall inside them. The blank after "Current=2" keeps a number such as
  // 20 from matching.
  const Case cases[] = {
      {"album list: right label", "BACH\r", 0, 25, 70, "Current album is BRANDENBURG"},
      {"album list: left label", "BACH\r", 0, 25, 55, "Artist List"},
      {"song list: right label", "BACH\r", kRight, 25, 70, "BACH-all songs"},
      {"song list: left label", "BACH\r", kRight, 25, 55, "BACH-albums"},
      {"all songs: left label", "BACH/S", 0, 25, 55, "Current album is BRANDENBURG"},
      {"album list: ESC zone", "BACH\r", 0, 25, 5, "Enter your search objective"},
      {"all songs: F1 zone", "BACH/S", 0, 25, 15, " Help on LIST ALL SONGS "},
      {"song list: down arrow zone", "BACH\r", kRight, 25, 35, "Current=2 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListsRun melvo(c.typed);
    // A scan of 0 means the click goes to the list that the typed text opened; kRight first moves
    // on to the song list.
    if (c.scan != 0) melvo.platform.extended(c.scan);
    melvo.platform.click(c.row, c.column);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
  }
}

TEST(ArtistLists, EscLeadsToCommandModeWithAnEmptyLine) {
  // The three inputs cover the album list, all songs reached by "/S", and all songs reached by
  // ENTER for an artist without albums.
  for (const char* typed : {"BACH\r", "BACH/S", "ADAMS\r"}) {
    SCOPED_TRACE(typed);
    ListsRun melvo(typed);
    melvo.platform.key("\x1b");
    melvo.run();
    EXPECT_TRUE(melvo.shows("Enter your search objective"));
    // The cursor mark stands right after the typed text, so finding it in column 15, where the
    // line begins, shows that nothing of the old input is left.
    EXPECT_EQ(melvo.text(19, 15, 15), "\x0E");
  }
}

TEST(ArtistLists, HelpAndShellKeepTheSelection) {
  struct Case {
    const char* name;
    std::vector<int> scans;
    const char* topic;
  };
  const Case cases[] = {
      {"album list", {kDown}, " Help on ALBUM LIST "},
      {"song list by album", {kRight, kDown, kDown}, " Help on SONG LIST BY ALBUM "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListsRun melvo("MANY\r");
    for (int scan : c.scans) melvo.platform.extended(scan);
    melvo.platform.extended(kF1);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.topic));

    // The first run rests on the help screen. This one repeats the keys, closes the help with a
    // blank, runs the shell once and ends back on the list.
    ListsRun after("MANY\r");
    for (int scan : c.scans) after.platform.extended(scan);
    after.platform.extended(kF1);
    after.platform.key(" ");
    after.platform.extended(kF2);
    after.run();
    EXPECT_EQ(after.platform.count(Recorded::Kind::Shell), 1);
    EXPECT_FALSE(after.shows("Help on"));
    // One key is the album list's single Down, giving entry 2. Three keys are Right and two Downs,
    // giving song 3.
    EXPECT_EQ(after.counter(), counterText(static_cast<int>(c.scans.size()) == 1 ? 2 : 3));
  }
}

TEST(ArtistLists, AnAlbumWithoutSongsShowsAnEmptyListThatStillMoves) {
  ListsRun melvo("EMPTYALBUM\r");
  melvo.platform.extended(kRight);
  melvo.run();
  EXPECT_TRUE(melvo.shows("Current album is NOTHING HERE"));
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 0    ");
  // The counter stays at 1 even though the list has no entry.
  EXPECT_EQ(melvo.counter(), counterText(1));

  ListsRun forward("EMPTYALBUM\r");
  forward.platform.extended(kRight);
  // Down and End have nothing to move to in an empty list, and Right must still work after them.
  forward.platform.extended(kDown);
  forward.platform.extended(kEnd);
  forward.platform.extended(kRight);
  forward.run();
  EXPECT_TRUE(forward.shows("EMPTYALBUM-all songs"));

  ListsRun back("EMPTYALBUM\r");
  back.platform.extended(kRight);
  back.platform.extended(kLeft);
  back.run();
  EXPECT_TRUE(back.shows("EMPTYALBUM-albums"));
}

TEST(ArtistLists, TheSongListOfAnAlbumCountsItsSongsUpToTheFirstEmptyTitle) {
  ListsRun melvo("GAP\r");
  melvo.platform.extended(kRight);
  melvo.platform.extended(kEnd);
  melvo.run();
  // All three songs belong to album 0, but the second title is empty, so the count stops after
  // FIRST. End goes by the real last song, THIRD, which is entry 3 on row 7.
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 1    ");
  EXPECT_EQ(melvo.counter(), counterText(3));  // End still reaches the last song
  EXPECT_EQ(melvo.highlightedRow(), 7);

  ListsRun all("GAP/S");
  all.run();
  // The total of all songs does not stop at the empty title.
  EXPECT_EQ(all.text(24, 3, 15), " Total= 3    ");
}

TEST(ArtistLists, AlbumNumbersOutsideTheTableDoNotBreakTheMoveToTheSongList) {
  // No down leaves HIGH selected with album number 300, one down selects LOW with -5. The table
  // has one album, so neither number can be used to index it.
  for (int downs : {0, 1}) {
    ListsRun melvo("ODD/S");
    for (int i = 0; i < downs; ++i) melvo.platform.extended(kDown);
    melvo.platform.extended(kLeft);
    melvo.run();
    EXPECT_TRUE(melvo.shows("Current album is"));
  }
}

TEST(ArtistLists, TheAllSongsSelectionSurvivesALaterVisit) {
  ListsRun melvo("BACH/S");
  melvo.platform.extended(kDown);
  melvo.platform.extended(kDown);
  melvo.platform.key("\x1b");
  // ESC has emptied the command line, so the same search can be typed again at once. The second
  // visit opens on song 3, where the first one ended.
  melvo.platform.type("BACH/S");
  melvo.run();
  EXPECT_EQ(melvo.counter(), counterText(3));
}

TEST(ArtistLists, AKeptSelectionBeyondAShorterListBecomesTheFirst) {
  ListsRun melvo("MANY/S");
  // End leaves 60 as the kept selection, while BACH has just 5 songs, so the number cannot be
  // carried over.
  melvo.platform.extended(kEnd);
  melvo.platform.key("\x1b");
  melvo.platform.type("BACH/S");
  melvo.run();
  EXPECT_EQ(melvo.counter(), counterText(1));
  EXPECT_EQ(melvo.highlightedRow(), 5);
}

TEST(ArtistLists, EveryWindowRedrawPausesAQuarterSecond) {
  ListsRun melvo("BACH\r");
  melvo.platform.extended(kDown);
  melvo.platform.extended(kDown);  // a request that cannot move still redraws
  melvo.run();
  int pauses = 0;
  for (const Recorded& r : melvo.platform.record)
    if (r.kind == Recorded::Kind::Pause && r.seconds == 0.25) ++pauses;
  // One pause for opening the list and one for each Down. BACH has two albums, so the second Down
  // has nowhere to go. The value 0.25 is exact in binary, so comparing it with == works.
  EXPECT_EQ(pauses, 3);
}

TEST(ArtistLists, TheCatalogSearchesStartFromTheLists) {
  struct Case {
    const char* name;
    const char* typed;
    std::vector<int> scans;
    bool clickEnter;
    const char* shown;
  };
  // The second "\r" of the first case is pressed in the album list, not on the command line. In
  // the last case two downs select BRANDENBURG 1, the third song, and Right searches for its
  // title.
  const Case cases[] = {
      {"album list ENTER", "BACH\r\r", {}, false, "Album=BRANDENBURG"},
      {"album list ENTER zone", "BACH\r", {kDown}, true, "Album=SUITES"},
      {"all songs forward", "BACH/S", {kDown, kDown, kRight}, false, "Artists that sing BRANDENBURG 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListsRun melvo(c.typed);
    for (int scan : c.scans) melvo.platform.extended(scan);
    // Row 24, column 30 lies inside the ENTER text, which covers columns 27 to 53.
    if (c.clickEnter) melvo.platform.click(24, 30);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
  }
}

}  // namespace
}  // namespace melvo::testing
