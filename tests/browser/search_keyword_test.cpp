// The keyword search: its results on the two-column screen, the overflow
// message and the forward action of each kind.
#include "platform/scan_codes.h"
#include "search_fixture.h"

namespace melvo::testing {
namespace {

using scan::kF1, scan::kHome, scan::kPgUp, scan::kRight, scan::kEnd, scan::kDown, scan::kPgDn;

// Plays keyword searches through the whole browser and checks the two-column result screen, what
// Right does for an artist, a song or an album, and what happens at 500 matches. The small catalog
// built here gives JOHN four results in a fixed order: the artist JOHN ADAMS, his song, his album,
// then SMITH's song, and tests pick one by the number of Downs. ManyHits instead builds one letter
// file with a chosen number of matches for the overflow and paging tests. In both, the script is
// queued first and run() plays it.
struct KeywordSearch : BrowserOnDrive {
  KeywordSearch() {
    catalog({{"S", block("SMITH, ", {{"ANOTHER", 0}, {"JOHNNY B", 0}}, {"JOHN'S HITS"}) +
                       block("STONE, ", {{"X", 0}}, {"JOHN'S HITS"})},
             {"D", block("DE LA SOUL, THE GREAT", {{"Y", 0}}, {})},
             {"A", block("ADAMS, JOHN", {{"JOHNNY B", 0}}, {"JOHN'S HITS", "ZEBRA"})}});
    drive.write("MELVO/MELVO.HLP", crlf({"**KEY WORD SEARCH**", "Any part of a name.", "**END**"}));
  }
  std::string counter() { return row(24, 66, 78); }
};

TEST_F(KeywordSearch, ListsMatchesWithTheirKindTags) {
  search("JOHN/K");
  run();
  EXPECT_EQ("Keyword=JOHN", titleRow());
  EXPECT_EQ(" Total= 4     ", row(24, 3, 16));
  // Catalog order: the artist, its songs, its albums; an album title once.
  EXPECT_EQ(padded("JOHN ADAMS", 35), row(5, 5, 39));
  EXPECT_EQ(padded("JOHNNY B", 35), row(6, 5, 39));
  EXPECT_EQ(padded("JOHN'S HITS", 35), row(7, 5, 39));
  EXPECT_EQ(padded("JOHNNY B", 35), row(8, 5, 39));
  EXPECT_EQ(padded(" (Artist)", 36), row(5, 41, 76));
  EXPECT_EQ(padded(" (Song) JOHN ADAMS", 36), row(6, 41, 76));
  EXPECT_EQ(padded(" (Album)", 36), row(7, 41, 76));
  EXPECT_EQ(padded(" (Song) SMITH", 36), row(8, 41, 76));
  EXPECT_EQ(std::string(36, ' '), row(9, 41, 76));
  // Row 9 has no result, yet the divider between the two text columns is still drawn there.
  EXPECT_EQ(179, platform.screen().at(9, 40).ch);
}

TEST_F(KeywordSearch, AnArtistResultOpensTheArtist) {
  search("JOHN/K");
  platform.extended(kRight);
  run();
  EXPECT_EQ("JOHN ADAMS-albums", titleRow());
}

TEST_F(KeywordSearch, ASongResultLandsOnTheSongInItsArtistsSongs) {
  search("JOHN/K");
  // Three Downs reach the fourth result, SMITH's JOHNNY B. ADAMS has a song of the same title, so
  // the landing on SMITH's second song shows that the artist in the result decides.
  for (int i = 0; i < 3; ++i) platform.extended(kDown);
  platform.extended(kRight);
  run();
  EXPECT_EQ("SMITH-all songs", titleRow());
  EXPECT_EQ("Current=2    ", counter());
  EXPECT_EQ(slotAttribute(15, 16), attr(6, 5));
}

TEST_F(KeywordSearch, AnAlbumResultShowsAllSongsOfThatTitle) {
  search("JOHN/K");
  platform.extended(kDown);
  platform.extended(kDown);
  platform.extended(kRight);
  run();
  EXPECT_EQ("Album=JOHN'S HITS", titleRow());
  // The album is listed once as a keyword result but opens for all its artists: one song of ADAMS,
  // two of SMITH and one of STONE.
  EXPECT_EQ(" Total= 4     ", row(24, 3, 16));
  EXPECT_EQ(padded(" ADAMS, JOHN", 36), row(5, 41, 76));
}

TEST_F(KeywordSearch, EscapeDuringTheAlbumSearchOfAResultReturnsToCommandMode) {
  search("JOHN/K");
  platform.extended(kDown);
  platform.extended(kDown);
  platform.extended(kRight);
  // Queued without a wait, so the album search reads it at a keyboard check. It leads to command
  // mode and not back to the keyword results.
  platform.key("\x1b");
  run();
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

// The first blank gives THE and GREAT DE LA SOUL, the last gives THE GREAT DE LA and SOUL; the
// catalog has DE LA SOUL with THE GREAT.
TEST_F(KeywordSearch, AnArtistTheLookupCannotSplitBeepsAndGoesToCommandMode) {
  // "THE GREAT DE LA SOUL" splits neither at its first nor at its last blank.
  search("GREAT/K");
  platform.extended(kRight);
  run();
  EXPECT_EQ(1, platform.beeps());
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
  EXPECT_EQ(std::string(1, 14) + std::string(49, ' '), row(19, 15, 64));
}

TEST_F(KeywordSearch, AMatchAcrossTheBlankOfADisplayNameFindsTheArtist) {
  search("N A/K");
  run();
  EXPECT_EQ(padded("JOHN ADAMS", 35), row(5, 5, 39));
  EXPECT_EQ(" Total= 1     ", row(24, 3, 16));
}

TEST_F(KeywordSearch, EscapeDuringTheSearchReturnsToCommandMode) {
  // Typed without the wait that search() adds, so that Escape arrives while the letter files are
  // being read; the one recorded check shows that it stopped there.
  platform.type("JOHN/K");
  platform.key("\x1b");
  run();
  EXPECT_EQ(1u, platform.barAtChecks.size());
  EXPECT_NE(std::string::npos, row(3).find("Enter your search objective"));
}

TEST_F(KeywordSearch, HelpKeepsTheResults) {
  search("JOHN/K");
  platform.extended(kDown);
  platform.extended(kF1);
  platform.key(" ");
  run();
  platform.seen("Help on KEY WORD SEARCH");
  EXPECT_EQ("Keyword=JOHN", titleRow());
  EXPECT_EQ("Current=2    ", counter());
}

struct KeywordSearchBack : KeywordSearch, ::testing::WithParamInterface<Way> {};

TEST_P(KeywordSearchBack, GoesToTheArtistList) {
  search("JOHN/K");
  GetParam().press(platform);
  run();
  EXPECT_EQ("Artist List", titleRow());
}

INSTANTIATE_TEST_SUITE_P(Ways, KeywordSearchBack, ::testing::ValuesIn(backWays()), wayName);

// Matches in one letter file: "Overflow! (500 max)" comes at 500 and more.
struct ManyHits : BrowserOnDrive {
  // As many songs "HIT n" as asked for, 200 to an artist.
  void hits(int matches) {
    std::string file;
    // The inner loop also counts matches down, which ends both loops: 499 gives artists with 200,
    // 200 and 99 songs. At 200 a block stays within the 201 songs read from it, and the names
    // FULL0, FULL1 do not contain HIT themselves.
    for (int a = 0; matches > 0; ++a) {
      std::vector<std::pair<std::string, int>> songs;
      for (int s = 0; s < 200 && matches > 0; ++s, --matches) songs.push_back({"HIT " + std::to_string(s), 0});
      file += block("FULL" + std::to_string(a) + ", ", songs, {});
    }
    catalog({{"F", file}});
  }
};

struct KeywordOverflow : ManyHits, ::testing::WithParamInterface<int> {
  // This name hides the inherited hits(int), so the call has to be qualified.
  void hits() { ManyHits::hits(GetParam()); }
};

TEST_P(KeywordOverflow, ShowsTheMessageFromFiveHundredMatches) {
  hits();
  search("HIT/K");
  run();
  // The message already comes at exactly 500, when no match has been lost.
  bool overflow = GetParam() >= 500;
  if (overflow) {
    const ScreenBuffer& message = platform.seen("Overflow! (500 max)");
    EXPECT_EQ("Overflow! (500 max)", message.rowText(4, 31, 49));
    // Blanks out the 19 characters of the message, so what is compared is the two-cell margin in
    // columns 29 and 30.
    EXPECT_EQ(std::string(21, ' '), message.rowText(4, 29, 49).replace(2, 19, 19, ' '));
    EXPECT_EQ(std::string(18, ' '), message.rowText(5, 31, 48));
    EXPECT_EQ(slotAttribute(7, 8), message.at(4, 29).attr);
  }
  EXPECT_EQ(overflow ? 1 : 0, fallingTones());
  EXPECT_EQ(" Total= " + padded(std::to_string(std::min(GetParam(), 500)), 6), row(24, 3, 16));
}

// The match that found the store full is never shown: End stops at the
// 500th, as the total says.
TEST_P(KeywordOverflow, EndStopsAtTheLastCountedMatch) {
  hits();
  search("HIT/K");
  // Without the wait, End would be queued while the message is still up.
  platform.wait(3);  // past the overflow message
  platform.extended(kEnd);
  run();
  int last = std::min(GetParam(), 500);
  EXPECT_EQ("Current=" + padded(std::to_string(last), 5), row(24, 66, 78));
  // Numbering restarts with each artist: entry 499 is HIT 98, since 498 % 200 = 98, and entry 500
  // is HIT 99. End puts that entry on row 22.
  EXPECT_EQ(padded("HIT " + std::to_string((last - 1) % 200), 35), row(22, 5, 39));
  EXPECT_EQ(slotAttribute(15, 16), attr(22, 5));
}

INSTANTIATE_TEST_SUITE_P(Counts, KeywordOverflow, ::testing::Values(499, 500, 650), ::testing::PrintToStringParamName());

// PgDn moves 17 on only up to the 484th entry (from there at most to the
// 500th); further down it does nothing.
struct PageDowns {
  // Also becomes the suffix of the test name, so it may hold only letters and digits.
  const char* name;
  std::vector<int> scans;
  int current;  // the entry highlighted afterwards
};
// Found by googletest through the namespace of PageDowns; without it a failing case would be
// printed as raw bytes.
void PrintTo(const PageDowns& c, std::ostream* out) { *out << c.name; }

struct PageDownNearTheEnd : ManyHits, ::testing::WithParamInterface<PageDowns> {};

TEST_P(PageDownNearTheEnd, StopsMovingPastThe484thEntry) {
  // 650 matches leave entry 500 filled with the uncounted 501st, so a move that went one too far
  // would land on a real entry.
  hits(650);
  search("HIT/K");
  platform.wait(3);  // past the overflow message
  for (int scan : GetParam().scans) platform.extended(scan);
  run();
  EXPECT_EQ("Current=" + padded(std::to_string(GetParam().current), 5), row(24, 66, 78));
}

// Home makes entry 1 current and each effective page adds 17: 28 pages reach 477, which is still
// within 484, and the 29th reaches 494.
std::vector<int> homeThenPageDowns(int count) {
  std::vector<int> scans{kHome};
  scans.insert(scans.end(), count, 81);
  return scans;
}

// End and PgUp lead to 483, and PgDn returns to 500. One Down more makes 484, where 17 on would be
// 501 and is cut to 500; a second makes 485, where PgDn does nothing. The 30th page after Home is
// likewise refused at 494.
INSTANTIATE_TEST_SUITE_P(Keys, PageDownNearTheEnd,
                         ::testing::Values(PageDowns{"EndPgUpPgDn", {kEnd, kPgUp, kPgDn}, 500},
                                           PageDowns{"EndPgUpDownPgDn", {kEnd, kPgUp, kDown, kPgDn}, 500},
                                           PageDowns{"EndPgUpTwoDownsPgDn", {kEnd, kPgUp, kDown, kDown, kPgDn},
                                                     485},
                                           PageDowns{"EndDown", {kEnd, kDown}, 500},
                                           PageDowns{"HomeThen29PgDn", homeThenPageDowns(29), 494},
                                           PageDowns{"HomeThen30PgDn", homeThenPageDowns(30), 494}),
                         [](const ::testing::TestParamInfo<PageDowns>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melvo::testing
