// All songs by album: the two-column screen, its divider, keys and exits.

#include "platform/scan_codes.h"
#include "search_fixture.h"

namespace melvo::testing {
namespace {

// The title has 42 characters and the artist 49, so both are cut while the divider stands at its
// first column, 40. The title fits whole with the divider at 65, the artist with it at 25.
const std::string kLongTitle = "A VERY LONG SONG TITLE THAT GOES ON AND ON";
const std::string kLongArtist = "BELLAMY-WORTHINGTON-SMYTHE, BARTHOLOMEW ALEXANDER";

struct SongsByAlbum : BrowserOnDrive {
  SongsByAlbum() {
    // The number after a song is the index of its album in the block's list, so SHORT is on LIVE
    // and HITS matches four songs. B is given first here, yet the results begin with ADAMS from
    // file A.
    catalog({{"B", block("BAND, THE", {{"ALPHA", 0}, {"BETA", 0}}, {"HITS"}) +
                       block(kLongArtist, {{"GAMMA", 0}}, {"HITS"})},
             {"A", block("ADAMS, AMY", {{kLongTitle, 0}, {"SHORT", 1}}, {"HITS", "LIVE"})}});
    drive.write("MELVO/MELVO.HLP", crlf({"**ALL SONGS BY ALBUM**", "Every song of it.", "**END**"}));
  }
  std::string counter() { return row(24, 66, 78); }
  // The column of the divider on the list rows (0 when there is none).
  int dividerColumn() {
    // Row 10 lies below the four results, so no entry text can be mistaken for the divider. A
    // second divider makes the answer -1, which stays -1 because it is not zero.
    int found = 0;
    for (int column = 4; column <= 77; ++column)
      if (platform.screen().at(10, column).ch == 179) found = found ? -1 : column;
    return found;
  }
  // A press at a new cell stands for a move with the button held: drag(40, 36) goes through 39,
  // 38, 37 and 36. The last wait gives the final cell its time before the release.
  void drag(int fromColumn, int toColumn) {
    platform.press(10, fromColumn);
    for (int column = fromColumn; column != toColumn;) {
      column += toColumn > column ? 1 : -1;
      platform.wait(0.01);  // the pointer rests on each cell for a while
      platform.press(10, column);  // the button still held
    }
    platform.wait(0.01);
    platform.release();
  }
};

TEST_F(SongsByAlbum, ShowsSongsOnTheLeftAndTheirArtistsOnTheRight) {
  search("HITS/L");
  run();
  EXPECT_EQ("Album=HITS", titleRow());
  EXPECT_EQ(" Total= 4     ", row(24, 3, 16));
  EXPECT_EQ("Current=1    ", counter());
  // Left column: columns 5 to 39, a longer title cut to 34 and a blank.
  EXPECT_EQ(kLongTitle.substr(0, 34) + " ", row(5, 5, 39));
  EXPECT_EQ(padded("ALPHA", 35), row(6, 5, 39));
  EXPECT_EQ(padded(" ADAMS, AMY", 36), row(5, 41, 76));
  EXPECT_EQ(padded(" BAND, THE", 36), row(7, 41, 76));
  EXPECT_EQ((" " + kLongArtist).substr(0, 36), row(8, 41, 76));
  // Columns 5 to 76 are 72 cells; erasing index 35 takes out the divider at column 40 and leaves
  // 71 blanks.
  EXPECT_EQ(std::string(71, ' '), row(9, 5, 76).erase(35, 1));  // an empty entry
  // The divider and its joins.
  for (int r = 5; r <= 22; ++r) EXPECT_EQ(179, platform.screen().at(r, 40).ch) << r;
  EXPECT_EQ(std::string("\xc4\xc2\xc4"), row(4, 39, 41));
  EXPECT_EQ(std::string("\xcd\xcf\xcd"), row(23, 39, 41));
  EXPECT_EQ(slotAttribute(2, 3), attr(12, 40));
  EXPECT_EQ(slotAttribute(2, 3), attr(4, 40));
  // The highlight covers the cut title only.
  EXPECT_EQ(slotAttribute(15, 16), attr(5, 38));
  EXPECT_EQ(slotAttribute(4, 5), attr(5, 39));
  EXPECT_EQ(slotAttribute(4, 5), attr(5, 41));
}

TEST_F(SongsByAlbum, TheDividerMovesWithItsKeysBetweenColumns25And65) {
  search("HITS/L");
  // A key moves the divider one column, so 25 presses take it from 40 to 65 and the other five
  // must have no effect.
  for (int i = 0; i < 30; ++i) platform.key(">");
  run();
  EXPECT_EQ(65, dividerColumn());
  EXPECT_EQ(padded(kLongTitle, 60), row(5, 5, 64));
  EXPECT_EQ(" ADAMS, AMY", row(5, 66, 76));
  EXPECT_EQ(std::string("\xc4\xc2\xc4"), row(4, 64, 66));
}

TEST_F(SongsByAlbum, TheDividerStopsAtColumn25) {
  search("HITS/L");
  for (int i = 0; i < 30; ++i) platform.key("<");
  run();
  EXPECT_EQ(25, dividerColumn());
  EXPECT_EQ(kLongTitle.substr(0, 19) + " ", row(5, 5, 24));
  EXPECT_EQ(slotAttribute(4, 5), attr(5, 24));
  EXPECT_EQ(padded(" " + kLongArtist, 51), row(8, 26, 76));
  EXPECT_EQ(std::string("\xcd\xcf\xcd"), row(23, 24, 26));
  EXPECT_EQ(std::string(3, '\xcd'), row(23, 38, 40));  // nothing left where it stood
}

TEST_F(SongsByAlbum, TheDividerCanBeDraggedBothWays) {
  search("HITS/L");
  // The second drag starts where the first ended, so it works only if the divider and its zone
  // reached 36. The final screen shows just column 45, hence the look through the recorded screens
  // below.
  drag(40, 36);
  drag(36, 45);
  run();
  EXPECT_EQ(45, dividerColumn());
  bool reached36 = false;
  for (const ScreenBuffer& shown : platform.screens) reached36 = reached36 || shown.at(10, 36).ch == 179;
  EXPECT_TRUE(reached36);
}

TEST_F(SongsByAlbum, PressingBesideTheDividerDoesNotMoveIt) {
  search("HITS/L");
  platform.press(10, 39);
  platform.wait(0.01);
  platform.press(10, 38);
  platform.wait(0.01);
  platform.release();
  run();
  EXPECT_EQ(40, dividerColumn());
}

struct SongsByAlbumOverlay : SongsByAlbum, ::testing::WithParamInterface<int> {};

// Help (F1) or the shell (F2) and back: the divider where the user put it,
// and its zones with it.
TEST_P(SongsByAlbumOverlay, KeepsTheDividerAndItsZones) {
  search("HITS/L");
  for (int i = 0; i < 3; ++i) platform.key(">");
  platform.extended(GetParam());
  if (GetParam() == 59) platform.key(" ");
  // Three keys put the divider at 43. This press catches it only if the zone came back there too,
  // and not at 40.
  drag(43, 44);
  run();
  EXPECT_EQ(44, dividerColumn());
  EXPECT_EQ("Album=HITS", titleRow());
  if (GetParam() == 59) platform.seen("Help on ALL SONGS BY ALBUM");
  EXPECT_EQ(GetParam() == 60 ? 1 : 0, platform.count(Recorded::Kind::Shell));
}

INSTANTIATE_TEST_SUITE_P(HelpAndShell, SongsByAlbumOverlay, ::testing::Values(59, 60),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 59 ? "HelpF1" : "ShellF2"; });

TEST_F(SongsByAlbum, ClicksSelectARowAndAnEmptyRowSelectsTheLast) {
  search("HITS/L");
  // List rows start at 5, so row 7 is entry 3. Row 15 is below the four results and selects entry
  // 4.
  platform.click(7, 10);
  platform.click(15, 10);
  run();
  EXPECT_EQ(slotAttribute(15, 16), platform.seen("Current=3").at(7, 5).attr);
  EXPECT_EQ("Current=4    ", counter());
}

struct SongsByAlbumForward : SongsByAlbum, ::testing::WithParamInterface<Way> {};

// Two Downs select BETA, the third result, on row 7, the number handed to forwardWays below. BETA
// is the second song of BAND, THE, so the all-songs list opens on entry 2.
TEST_P(SongsByAlbumForward, OpensTheSongsArtistOnIt) {
  search("HITS/L");
  platform.extended(scan::kDown);
  platform.extended(scan::kDown);
  GetParam().press(platform);
  run();
  EXPECT_EQ("THE BAND-all songs", titleRow());
  EXPECT_EQ("Current=2    ", counter());
  EXPECT_EQ(slotAttribute(15, 16), attr(6, 5));
}

INSTANTIATE_TEST_SUITE_P(Ways, SongsByAlbumForward, ::testing::ValuesIn(forwardWays(7)), wayName);

struct SongsByAlbumBack : SongsByAlbum, ::testing::WithParamInterface<Way> {};

// These ways lead to the artist list although the search began in command mode; Esc on the same
// screen goes back to command mode.
TEST_P(SongsByAlbumBack, GoesToTheArtistList) {
  search("HITS/L");
  GetParam().press(platform);
  run();
  EXPECT_EQ("Artist List", titleRow());
}

INSTANTIATE_TEST_SUITE_P(Ways, SongsByAlbumBack, ::testing::ValuesIn(backWays()), wayName);

TEST_F(SongsByAlbum, EnterInTheAlbumListSearchesAndEscapeThereReturnsToIt) {
  platform.type("BAND");
  platform.key("\r");
  platform.key("\r");  // search for HITS
  platform.key("\x1b");
  run();
  // One check means the search stopped after the first of the two letter files, so the Esc was
  // taken during the search and not on a result screen.
  EXPECT_EQ(1u, platform.barAtChecks.size());
  EXPECT_EQ("THE BAND-albums", titleRow());
}

TEST_F(SongsByAlbum, EnterInTheAlbumListFindsEveryArtistWithTheTitle) {
  platform.type("ADAMS");
  platform.key("\r");
  platform.key("\r");
  run();
  EXPECT_EQ("Album=HITS", titleRow());
  // Just one of the four songs is by ADAMS, AMY: the search goes by the album's title, not by the
  // artist whose list it started from.
  EXPECT_EQ(" Total= 4     ", row(24, 3, 16));
}

TEST_F(SongsByAlbum, EscapeDuringASearchFromCommandModeReturnsThere) {
  platform.type("HITS/L");
  platform.key("\x1b");
  run();
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

TEST_F(SongsByAlbum, EscapeOnTheResultsReturnsToCommandMode) {
  search("HITS/L");
  platform.key("\x1b");
  run();
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

// Forty songs on one album, for the paging keys.
struct PagingSongs : BrowserOnDrive {
  PagingSongs() {
    std::vector<std::pair<std::string, int>> songs;
    for (int s = 1; s <= 40; ++s) songs.push_back({"TRACK " + std::to_string(s), 0});
    catalog({{"M", block("MANY, ", songs, {"BOX"})}});
    search("BOX/L");
  }
};

TEST_F(PagingSongs, PageHomeAndEndLandOnTheirEntries) {
  // A page is 17 entries and stops at the ends: 1, 18, 35, then 40 instead of 52, and back from 40
  // to 23, 6 and 1. The scans are 81 for PgDn, 73 for PgUp, 71 for Home and 79 for End.
  struct Step {
    int scan;
    const char* counter;
  } steps[] = {{81, "Current=18   "}, {81, "Current=35   "}, {81, "Current=40   "},
               {73, "Current=23   "}, {71, "Current=1    "},  {79, "Current=40   "},
               {73, "Current=23   "}, {73, "Current=6    "},  {73, "Current=1    "}};
  for (const Step& step : steps) {
    platform.extended(step.scan);
    platform.wait(1);
  }
  run();
  size_t next = 0;
  // The counters must turn up in this order, with other screens allowed between them. Testing next
  // first keeps the index inside the array once they have all been found.
  for (const ScreenBuffer& shown : platform.screens)
    if (next < std::size(steps) && shown.rowText(24, 66, 78) == steps[next].counter) ++next;
  EXPECT_EQ(std::size(steps), next);
  // After the last PgUp the first track heads the window.
  EXPECT_EQ(padded("TRACK 1", 35), row(5, 5, 39));
}

TEST_F(PagingSongs, TheWindowFollowsTheSelectionAndStopsAtTheEnds) {
  platform.extended(scan::kUp);  // Up on the first entry
  platform.extended(scan::kEnd);
  platform.extended(scan::kDown);  // Down on the last
  run();
  // The window's 18 rows end with entry 40, so the top one is 40 - 17 = 23. Up on the first entry
  // and Down on the last do not wrap round.
  EXPECT_EQ(padded("TRACK 23", 35), row(5, 5, 39));
  EXPECT_EQ("TRACK 40", row(22, 5, 12));
  EXPECT_EQ(slotAttribute(15, 16), attr(22, 5));
  EXPECT_EQ("Current=40   ", row(24, 66, 78));
}

// Songs by album keeps 500 entries; a further match beeps and ends the search.
struct FiveHundredSongs : BrowserOnDrive, ::testing::WithParamInterface<int> {};

// With 499 songs in F, G's one makes 500; with 500 in F, G's is the 501st.
TEST_P(FiveHundredSongs, FillTheResultsAndAFurtherOneBeeps) {
  int matches = GetParam();
  std::string file;
  // An artist gets at most 200 songs, so 499 becomes 200, 200 and 99. The loop counts matches down
  // to zero, which is why the parameter is read again below.
  for (int a = 0; matches > 0; ++a) {
    std::vector<std::pair<std::string, int>> songs;
    for (int s = 0; s < 200 && matches > 0; ++s, --matches) songs.push_back({"S" + std::to_string(s), 0});
    file += block("FULL" + std::to_string(a) + ", ", songs, {"BIG"});
  }
  catalog({{"F", file}, {"G", block("GONE, ", {{"LATE", 0}}, {"BIG"})}});
  search("BIG/L");
  platform.extended(scan::kEnd);
  run();
  bool overflow = GetParam() == 500;
  EXPECT_EQ(overflow ? 1 : 0, platform.beeps());
  EXPECT_EQ(" Total= 500   ", row(24, 3, 16));
  EXPECT_EQ("Current=500  ", row(24, 66, 78));
  // Results stay in the order of the files. With 500 in F the last one kept is S99 of the third
  // artist and LATE is left out; with 499, LATE is the 500th.
  EXPECT_EQ(overflow ? "S99 " : "LATE", row(22, 5, 8));
}

INSTANTIATE_TEST_SUITE_P(Counts, FiveHundredSongs, ::testing::Values(499, 500), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace melvo::testing
