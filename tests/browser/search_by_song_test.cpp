// Artists by song: the result screen, its keys, and where it leads.
#include <memory>

#include "catalog/artist_list_file.h"
#include "platform/scan_codes.h"
#include "search_fixture.h"

namespace melvo::testing {
namespace {

// Plays the song search HELLO/A through the whole browser and checks text, colours and the screens
// it leads to. The constructor puts the letter files and the help text on the drive before a test
// body starts. The body queues keys and clicks, and run() then plays them until the script is
// spent, so expectations after run() see the last screen, while platform.seen() finds one shown on
// the way. With these files HELLO has four results on rows 5 to 8: ADAMS, BAND twice because the
// song is on two of its albums, and BELL.
struct ArtistsBySong : BrowserOnDrive {
  ArtistsBySong() {
    catalog({{"B", block("BAND, THE", {{"BYE", 0}, {"HELLO", 0}, {"HELLO", 1}}, {"ONE", "TWO"}) +
                       block("BELL, ", {{"HELLO", 0}}, {})},
             {"A", block("ADAMS, AMY", {{"HELLO", 0}, {"WORLD", 0}}, {"FIRST"})}});
    drive.write("MELVO/MELVO.HLP", crlf({"**ARTIST LIST BY SONG**", "Who sings it.", "**END**"}));
  }
  std::string counter() { return row(24, 66, 78); }
};

TEST_F(ArtistsBySong, ListsEveryMatchingSongLineUnderItsTitle) {
  search("HELLO/A");
  run();
  EXPECT_EQ("Artists that sing HELLO", titleRow());
  EXPECT_EQ("Artists", row(3, 29, 35));  // centred on the song name plus 17
  EXPECT_EQ(slotAttribute(0, 3), attr(3, 29));
  const char* names[] = {"ADAMS, AMY", "BAND, THE", "BAND, THE", "BELL"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(padded(names[i], 55), row(5 + i, 5, 59)) << i;
  EXPECT_EQ(std::string(55, ' '), row(9, 5, 59));
  // ADAMS, AMY has ten characters, so the highlight covers columns 5 to 14 and column 15 is back
  // in the normal colour.
  EXPECT_EQ(slotAttribute(15, 16), attr(5, 5));
  EXPECT_EQ(slotAttribute(15, 16), attr(5, 14));
  EXPECT_EQ(slotAttribute(4, 5), attr(5, 15));  // the highlight is not padded
  EXPECT_EQ(slotAttribute(4, 5), attr(6, 5));
  EXPECT_EQ(" Total= 4     ", row(24, 3, 16));
  EXPECT_EQ("Current=1    ", counter());
  EXPECT_EQ("-more artists", row(25, 50, 62));
  EXPECT_EQ("-more songs ", row(25, 67, 78));
}

TEST_F(ArtistsBySong, UpAndDownMoveOneRowWithinTheResults) {
  search("HELLO/A");
  platform.extended(scan::kUp);  // Up at the first row stays
  // Three of the five Downs reach the fourth and last result and the other two change nothing, so
  // one Up ends on 3. A position that ran on past the end would come back to 5 instead.
  for (int i = 0; i < 5; ++i) platform.extended(scan::kDown);
  platform.extended(scan::kUp);
  run();
  EXPECT_EQ("Current=3    ", counter());
  EXPECT_EQ(slotAttribute(15, 16), attr(7, 5));
  EXPECT_EQ(slotAttribute(4, 5), attr(8, 5));
  EXPECT_EQ(slotAttribute(4, 5), attr(5, 5));
}

TEST_F(ArtistsBySong, ClicksSelectARowAndAnEmptyRowSelectsTheFirst) {
  search("HELLO/A");
  platform.click(7, 10);
  // Row 12 lies below the four results, so this click brings the highlight back to the first one.
  platform.click(12, 10, 2);  // the right button selects as well
  run();
  // By the end the second click has moved the highlight, so the effect of the first is looked up
  // among the recorded screens.
  EXPECT_EQ(slotAttribute(15, 16), platform.seen("Current=3").at(7, 5).attr);
  EXPECT_EQ("Current=1    ", counter());
  EXPECT_EQ(slotAttribute(15, 16), attr(5, 5));
}

struct ArtistsBySongForward : ArtistsBySong, ::testing::WithParamInterface<Way> {};

TEST_P(ArtistsBySongForward, OpensTheArtistOnThatSong) {
  search("HELLO/A");
  platform.extended(scan::kDown);
  GetParam().press(platform);
  run();
  EXPECT_EQ("THE BAND-all songs", titleRow());
  // BAND's songs are BYE, HELLO, HELLO; the chosen result lands on the first HELLO, the second
  // song, on row 6.
  EXPECT_EQ("HELLO", row(6, 5, 9));
  EXPECT_EQ(slotAttribute(15, 16), attr(6, 5));
  EXPECT_EQ("Current=2    ", counter());
}

// The row passed here must be the one highlighted after the single Down, 5 + 1 = 6, because a
// click on another row selects it instead of opening it.
INSTANTIATE_TEST_SUITE_P(Ways, ArtistsBySongForward, ::testing::ValuesIn(forwardWays(6)), wayName);

struct ArtistsBySongBack : ArtistsBySong, ::testing::WithParamInterface<Way> {};

TEST_P(ArtistsBySongBack, GoesToTheArtistList) {
  search("HELLO/A");
  GetParam().press(platform);
  run();
  EXPECT_EQ("Artist List", titleRow());
}

// These ways click row 5, so the test must press them before anything moves the highlight off the
// first result.
INSTANTIATE_TEST_SUITE_P(Ways, ArtistsBySongBack, ::testing::ValuesIn(backWays()), wayName);

TEST_F(ArtistsBySong, EscapeReturnsToCommandMode) {
  search("HELLO/A");
  platform.extended(scan::kDown);
  platform.key("\x1b");
  run();
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

TEST_F(ArtistsBySong, HelpAndShellKeepTheSelection) {
  search("HELLO/A");
  platform.extended(scan::kDown);
  platform.extended(scan::kF1);
  platform.key(" ");  // closes the help window
  platform.extended(scan::kF2);
  run();
  platform.seen("Help on ARTIST LIST BY SONG");
  EXPECT_EQ(1, platform.count(Recorded::Kind::Shell));
  EXPECT_EQ("Artists that sing HELLO", titleRow());
  EXPECT_EQ("Current=2    ", counter());
  EXPECT_EQ(slotAttribute(15, 16), attr(6, 5));
}

TEST_F(ArtistsBySong, EscapeDuringASearchFromTheAllSongsListReturnsToIt) {
  platform.type("BAND/S");
  platform.extended(scan::kDown);
  platform.extended(scan::kDown);  // the second HELLO
  platform.extended(scan::kRight);  // -more artist: search for HELLO
  // No wait stands before this key, so the search's first keyboard check reads it. After a wait
  // the search would have ended and Escape would reach the result screen.
  platform.key("\x1b");
  run();
  EXPECT_EQ(1u, platform.barAtChecks.size());
  EXPECT_EQ("THE BAND-all songs", titleRow());
  EXPECT_EQ("Current=3    ", counter());
}

TEST_F(ArtistsBySong, AResultNoLongerInTheArtistListRestartsTheBrowser) {
  // The handed artist list lacks BELL, which the letter file still holds.
  auto artists = std::make_unique<ArtistList>();
  artists->entries[0] = {"ADAMS", "AMY"};
  artists->entries[1] = {"BAND", "THE"};
  artists->lastArtist = 1;
  LetterTable letters;
  letters.slots[0] = {"A", 1};
  letters.slots[1] = {"B", 1};
  letters.lastLetter = 1;
  drive.write("MELVO/ARTLSTMP.MLV", formatArtistListFile(*artists, letters));
  search("HELLO/A");
  // The search reads the letter files and still lists four results, so three Downs reach BELL,
  // which the handed list cannot resolve.
  for (int i = 0; i < 3; ++i) platform.extended(scan::kDown);
  platform.extended(scan::kRight);
  platform.idleLimit = 10;  // past the loading wait of the new start
  run();
  EXPECT_EQ(1, platform.beeps());
  EXPECT_EQ(2, platform.count(Recorded::Kind::MouseReset));  // started twice
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

}  // namespace
}  // namespace melvo::testing
