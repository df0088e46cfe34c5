/*
 * Runs the song, album and keyword searches directly on letter files, without the browser's
 * screens. A test first calls catalog(), which writes the files and loads the letter table that
 * the searches walk, then starts a search and compares the shared result store with what it
 * expects. Two hooks record the run: one notes the index of each file as the search comes to it,
 * the other counts keyboard checks and can ask for a stop. Larger catalogs pin the limits on
 * blocks, songs and results, which differ between the three searches.
 */
#include "browser/search_engine.h"

#include <gtest/gtest.h>

#include "catalog/letter_reading.h"
#include "search_fixture.h"

namespace melvo::browser {
namespace {

using testing::TestDrive;
using testing::block;
using testing::crlf;

// The same directory that the drive knows as CATALOG, so removing CATALOG/A there takes a letter
// file away from the searches.
const std::string kFiles = "C:\\CATALOG";

// Catalog fixtures on a drive; every search runs over its letter files.
struct Searching : ::testing::Test {
  // Must stay declared before platform, whose initialiser calls drive.root(); members are built in
  // declaration order.
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  LetterTable letters;
  // Shared by all searches of a test. A new search starts its list over, so results do not add up
  // from one call to the next.
  ResultStore results;
  // Indexes into the letter table, in the order the search came to the files. Nothing here clears
  // it between searches, so a test that runs several either clears it or expects the joined list.
  std::vector<int> opened;
  int stopAfter = -1;  // the keyboard check answers true after this many files
  // Compared for equality with stopAfter, so the stop is asked for at one check. It has to go back
  // to 0 before a second search can be stopped at the same point; with stopAfter at -1 the count,
  // which starts from 1, does not match.
  int checks = 0;
  SearchHooks hooks{[this](int f) { opened.push_back(f); },
                    [this] { return ++checks == stopAfter; }};

  void catalog(const std::vector<std::pair<std::string, std::string>>& files) {
    drive.writeCatalog(files);
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with
    // whatever the table holds.
    ASSERT_TRUE(readDfe(melvo::openCatalog(platform, kFiles), letters));
  }
  SearchEnd bySong(const std::string& name) {
    return findArtistsBySong(platform, kFiles, letters, name, results, hooks);
  }
  SearchEnd byAlbum(const std::string& name) {
    return findSongsByAlbum(platform, kFiles, letters, name, results, hooks);
  }
  SearchEnd keyword(const std::string& word) {
    return findKeyword(platform, kFiles, letters, word, results, hooks);
  }
  // One text of every entry in use.
  std::vector<std::string> column(std::string SearchResult::*field) const {
    std::vector<std::string> texts;
    // last is the index of the last entry in use, not a count, hence the <=; at -1, the empty
    // result, the loop does not run.
    for (int i = 0; i <= results.last; ++i) texts.push_back(results.entries[i].*field);
    return texts;
  }
  int count() const { return results.last + 1; }
};

using Strings = std::vector<std::string>;

TEST_F(Searching, BySongListsAnArtistOncePerLineAndComparesWholeTitles) {
  catalog({{"B", block("BAND, THE", {{"HELLO", 0}, {"HELLO", 1}, {"HELLO THERE", 0}}, {"ONE", "TWO"}) +
                     block("BELL, ", {{"HELL", 0}, {"HELLO", 0}}, {})},
           {"A", block("ADAMS, AMY", {{"HELLO ", 0}, {"HELLOO", 0}, {"hello", 0}}, {"HELLO"})}});
  EXPECT_EQ(SearchEnd::Done, bySong("HELLO"));
  // Letter files in table order (sorted), blocks and lines in file order;
  // the trailing blank of a field is not part of it.
  EXPECT_EQ((Strings{"ADAMS", "BAND", "BAND", "BELL"}), column(&SearchResult::mainName));
  EXPECT_EQ((Strings{"AMY", "THE", "THE", ""}), column(&SearchResult::secondPart));
  EXPECT_EQ(3, results.last);
  // Index 0 is file A although the test lists B first, because the table is sorted.
  EXPECT_EQ((std::vector<int>{0, 1}), opened);
}

// HELLO is here the artist, an album and the start of a longer title, and none of these counts as
// the song.
TEST_F(Searching, BySongNeitherPrefixesNorAlbumTitlesNorNamesMatch) {
  catalog({{"H", block("HELLO, ", {{"HELLO THERE", 0}, {"GOODBYE", 0}}, {"HELLO"})}});
  EXPECT_EQ(SearchEnd::Done, bySong("HELLO"));
  EXPECT_EQ(-1, results.last);
  EXPECT_EQ("", results.entries[0].mainName);
}

TEST_F(Searching, BySongKeepsFiveHundredAndOne) {
  std::vector<std::pair<std::string, int>> songs(201, {"SAME", 0});
  std::string file;
  for (int a = 0; a < 3; ++a) file += block("S" + std::to_string(a) + ", ", songs, {});
  catalog({{"S", file}});
  // Of 603 matches, S0 fills entries 0 to 200, S1 201 to 401 and S2 402 to 500. The rest are
  // dropped and the search still ends as Done, where the other two searches report Full.
  EXPECT_EQ(SearchEnd::Done, bySong("SAME"));
  EXPECT_EQ(501, count());
  EXPECT_EQ("S2", results.entries[500].mainName);
}

TEST_F(Searching, BySongReadsAtMostTwoHundredAndOneSongsAndOneHundredFiftyBlocks) {
  // Past 201 songs the rest of the block is album lines; past 150 blocks
  // the file is not read.
  std::vector<std::pair<std::string, int>> songs(201, {"FILLER", 0});
  songs.push_back({"LATE", 0});
  std::string file = block("X, ", songs, {});
  // X and these 149 blocks make 150, so XLAST is the 151st. LATE in block X is the 202nd song
  // line, so neither place yields a match.
  for (int a = 1; a < 150; ++a) file += block("X" + std::to_string(a) + ", ", {{"OTHER", 0}}, {});
  file += block("XLAST, ", {{"LATE", 0}}, {});
  catalog({{"X", file}});
  EXPECT_EQ(SearchEnd::Done, bySong("LATE"));
  EXPECT_EQ(0, count());
}

TEST_F(Searching, AFileThatCannotBeReadIsSkippedAndAFileThatEndsEarlyKeepsItsMatches) {
  catalog({{"A", block("ALPHA, ", {{"SONG", 0}}, {})},
           {"B", block("BETA, ", {{"SONG", 0}}, {}) + crlf({"BROKEN, ", "SONG,  0"})},
           {"C", block("GAMMA, ", {{"SONG", 0}}, {})}});
  // Removed after the table was loaded, so the search still comes to file 0 and reports it to the
  // hook before passing on to B and C. BROKEN has no album marker and ends with the file, yet its
  // song counts.
  drive.remove("CATALOG/A");
  EXPECT_EQ(SearchEnd::Done, bySong("SONG"));
  EXPECT_EQ((Strings{"BETA", "BROKEN", "GAMMA"}), column(&SearchResult::mainName));
  EXPECT_EQ((std::vector<int>{0, 1, 2}), opened);
}

TEST_F(Searching, TheKeyboardCheckComesAfterEachFileForSongsAndAlbums) {
  catalog({{"A", block("ALPHA, ", {{"SONG", 0}}, {"DISC"})},
           {"B", block("BETA, ", {{"SONG", 0}}, {"DISC"})}});
  stopAfter = 1;
  EXPECT_EQ(SearchEnd::Stopped, bySong("SONG"));
  EXPECT_EQ((Strings{"ALPHA"}), column(&SearchResult::mainName));
  // Without this reset the second search would count on from 2 and run to its end.
  checks = 0;
  EXPECT_EQ(SearchEnd::Stopped, byAlbum("DISC"));
  EXPECT_EQ((Strings{"ALPHA"}), column(&SearchResult::mainName));
  EXPECT_EQ((std::vector<int>{0, 0}), opened);
}

TEST_F(Searching, TheKeyboardCheckComesBeforeTheFileIsReadForKeywords) {
  catalog({{"A", block("ALPHA, ", {{"SONG", 0}}, {})}, {"B", block("BETA, ", {{"SONG", 0}}, {})}});
  // The first check comes before A is read and the second before B is read, so B is noted as
  // opened but adds nothing. A check after each file would have let BETA's song in as well.
  stopAfter = 2;
  EXPECT_EQ(SearchEnd::Stopped, keyword("SONG"));
  EXPECT_EQ((Strings{"SONG"}), column(&SearchResult::title));
  EXPECT_EQ((std::vector<int>{0, 1}), opened);
}

// BAND has LIVE as album 1 and again as album 2. The first gives ANT and DOG, the second CAT, so
// CAT comes before neither although it precedes DOG in the file. LIVE ON AIR is a different title.
TEST_F(Searching, ByAlbumListsTheSongsOfEveryAlbumOfThatTitle) {
  catalog({{"B", block("BAND, THE", {{"ANT", 1}, {"BEE", 0}, {"CAT", 2}, {"DOG", 1}},
                       {"FIRST", "LIVE", "LIVE"}) +
                     block("BELL, ", {{"ELK", 0}}, {"LIVE"})},
           {"A", block("ADAMS, ", {{"FOX", 0}}, {"LIVE ON AIR"})}});
  EXPECT_EQ(SearchEnd::Done, byAlbum("LIVE"));
  // Per album line, its songs in song order.
  EXPECT_EQ((Strings{"ANT", "DOG", "CAT", "ELK"}), column(&SearchResult::title));
  EXPECT_EQ((Strings{"BAND", "BAND", "BAND", "BELL"}), column(&SearchResult::mainName));
  EXPECT_EQ(3, results.last);
}

TEST_F(Searching, ByAlbumStopsWhenAFiveHundredAndFirstSongComes) {
  // Each artist brings 100 songs on HITS; a nonzero extra adds one more block, TX, with that many
  // songs.
  auto fileOf = [](int artists, int extra) {
    std::vector<std::pair<std::string, int>> songs(100, {"TRACK", 0});
    std::string file;
    for (int a = 0; a < artists; ++a) file += block("T" + std::to_string(a) + ", ", songs, {"HITS"});
    if (extra) file += block("TX, ", std::vector<std::pair<std::string, int>>(extra, {"TRACK", 0}), {"HITS"});
    return file;
  };
  catalog({{"T", fileOf(5, 0)}});
  EXPECT_EQ(SearchEnd::Done, byAlbum("HITS"));
  EXPECT_EQ(500, count());

  opened.clear();
  // T gives exactly 500 and is read to its end; the match in U is the 501st and makes the search
  // Full.
  catalog({{"T", fileOf(5, 0)}, {"U", block("U, ", {{"NO", 0}}, {"HITS"})}});
  EXPECT_EQ(SearchEnd::Full, byAlbum("HITS"));
  EXPECT_EQ(500, count());
  EXPECT_EQ((std::vector<int>{0, 1}), opened);

  opened.clear();
  // Here T alone has 4 * 100 + 101 = 501 matches. The last is not written, so entry 500 stays
  // empty.
  catalog({{"T", fileOf(4, 101)}, {"U", block("U, ", {{"NO", 0}}, {"HITS"})}});
  EXPECT_EQ(SearchEnd::Full, byAlbum("HITS"));
  EXPECT_EQ(500, count());
  EXPECT_EQ("TX", results.entries[499].mainName);
  EXPECT_EQ("", results.entries[500].title);
  EXPECT_EQ((std::vector<int>{0}), opened);  // U is not read after the store filled
}

TEST_F(Searching, ByAlbumReadsTitlesWithNulBytesAsTheReadersDo) {
  // The lengths 9 and 6 are needed because a string built from a bare literal would end at its
  // first NUL. The bytes are dropped on reading, so the lines match as SONG and ALBUM.
  std::string file = crlf({"NUL, ", std::string("SO\0NG,  0", 9), "**AL%**", std::string("AL\0BUM", 6), ""});
  catalog({{"N", file}});
  EXPECT_EQ(SearchEnd::Done, byAlbum("ALBUM"));
  EXPECT_EQ((Strings{"SONG"}), column(&SearchResult::title));
}

// The matched text goes into title, and the kind tag with the artist's display name into mainName.
// JOHN'S BEST is listed once although three artists have it, while JOHNNY appears for each of
// them. The lower-case john does not match.
TEST_F(Searching, KeywordFindsNamesSongsAndAlbumsInCatalogOrder) {
  catalog({{"S", block("SMITH, JOHN", {{"ON AND ON", 0}, {"JOHNNY", 0}}, {"JOHN'S BEST"}) +
                     block("STONE, ", {{"JOHNNY", 0}}, {"JOHN'S BEST"})},
           {"J", block("JONES, ", {{"JOHNNY", 0}, {"john", 0}}, {"JOHN'S BEST"})}});
  EXPECT_EQ(SearchEnd::Done, keyword("JOHN"));
  EXPECT_EQ((Strings{"JOHNNY", "JOHN'S BEST", "JOHN SMITH", "JOHNNY", "JOHNNY"}),
            column(&SearchResult::title));
  EXPECT_EQ((Strings{"(Song) JONES", "(Album)", "(Artist)", "(Song) JOHN SMITH", "(Song) STONE"}),
            column(&SearchResult::mainName));
  EXPECT_EQ((Strings{"", "", "", "", ""}), column(&SearchResult::secondPart));
  std::vector<int> kinds;
  for (int i = 0; i <= results.last; ++i) kinds.push_back(results.entries[i].kind);
  EXPECT_EQ((std::vector<int>{kSongMatch, kAlbumMatch, kArtistMatch, kSongMatch, kSongMatch}), kinds);
  EXPECT_EQ(4, results.last);
}

TEST_F(Searching, KeywordMaySpanTheBlankOfADisplayName) {
  catalog({{"S", block("SMITH, JOHN", {{"X", 0}}, {})}, {"T", block("TAYLOR, ", {{"N S", 0}}, {})}});
  EXPECT_EQ(SearchEnd::Done, keyword("HN SM"));
  // The stored line SMITH, JOHN does not contain HN SM, so the match has to come from the name
  // turned round to JOHN SMITH.
  EXPECT_EQ((Strings{"JOHN SMITH"}), column(&SearchResult::title));
  EXPECT_EQ(SearchEnd::Done, keyword("N S"));
  EXPECT_EQ((Strings{"JOHN SMITH", "N S"}), column(&SearchResult::title));
}

TEST_F(Searching, KeywordOverflowWritesTheFiveHundredAndFirstAndStops) {
  auto songsOf = [](int count) {
    std::vector<std::pair<std::string, int>> songs;
    for (int s = 0; s < count; ++s) songs.push_back({"HIT " + std::to_string(s), 0});
    return songs;
  };
  catalog({{"A", block("A1, ", songsOf(200), {}) + block("A2, ", songsOf(200), {}) +
                     block("A3, ", songsOf(100), {})},
           {"B", block("B1, ", {{"NOTHING", 0}}, {})}});
  EXPECT_EQ(SearchEnd::Done, keyword("HIT"));
  EXPECT_EQ(500, count());
  EXPECT_EQ("", results.entries[500].title);

  catalog({{"A", block("A1, ", songsOf(200), {}) + block("A2, ", songsOf(200), {}) +
                     block("A3, ", songsOf(101), {})},
           {"B", block("B1, ", {{"HIT", 0}}, {})}});
  opened.clear();
  EXPECT_EQ(SearchEnd::Full, keyword("HIT"));
  EXPECT_EQ(500, count());
  // 200 + 200 + 101 = 501 matches: the last, HIT 100 of A3, is written to entry 500 but not
  // counted. The album search leaves that entry empty, so code reading the store must go by last.
  EXPECT_EQ("HIT 100", results.entries[500].title);
  EXPECT_EQ((std::vector<int>{0}), opened);
}

TEST_F(Searching, KeywordIsComparedExactly) {
  catalog({{"L", block("LOWER, ", {{"love", 0}}, {"Love"})}});
  EXPECT_EQ(SearchEnd::Done, keyword("LOVE"));
  EXPECT_EQ(0, count());
}

// The song and album searches read a file's 150th block and not its
// 151st, and a block's 201st song.
TEST_F(Searching, BySongAndByAlbumReachTheHundredFiftiethBlockAndTheTwoHundredFirstSong) {
  std::string file;
  for (int a = 1; a <= 149; ++a) file += block("X" + std::to_string(1000 + a) + ", ", {{"OTHER", 0}}, {"ELSE"});
  std::vector<std::pair<std::string, int>> songs(200, {"FILLER", 1});
  // Song 201 of the block, and the one song on album 0, LATE; the 200 fillers are on ELSE. That is
  // why the album search returns LAST alone, and X1151, the 151st block, adds nothing to either
  // search.
  songs.push_back({"LAST", 0});
  file += block("X1150, ", songs, {"LATE", "ELSE"});
  file += block("X1151, ", {{"LAST", 0}}, {"LATE"});
  catalog({{"X", file}});
  EXPECT_EQ(SearchEnd::Done, bySong("LAST"));
  EXPECT_EQ((Strings{"X1150"}), column(&SearchResult::mainName));
  EXPECT_EQ(SearchEnd::Done, byAlbum("LATE"));
  EXPECT_EQ((Strings{"LAST"}), column(&SearchResult::title));
  EXPECT_EQ((Strings{"X1150"}), column(&SearchResult::mainName));
}

}  // namespace
}  // namespace melvo::browser
