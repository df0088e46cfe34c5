// Every change on the edit screen reaches the letter files at once; the
// files are checked byte for byte after each one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "album_run.h"
#include "kit/screen_kit.h"

namespace melvo::testing {
namespace {

// Runs one change at a time on the edit screen (a new song, a changed title or artist, a deletion)
// and compares the letter files and DFE with the exact text expected. A song line carries the
// zero-based number of its album in the artist's block, so taking an album out renumbers the songs
// behind it. A change of artist touches two blocks and possibly two files; if either part fails,
// both must end as they began. MixRun builds the catalog, its parameter replaces letter file B,
// and expectUntouched checks that a refused change left no trace.
const std::string kAbba = crlf({"ABBA, ", "DANCING QUEEN,  0", "SOS,  1", "**AL%**", "ARRIVAL", "MIX", ""});
const std::string kAsia = crlf({"ASIA, ", "HEAT OF THE MOMENT,  0", "**AL%**", "MIX", ""});
const std::string kBeatles =
    crlf({"BEATLES, THE", "HELP,  0", "YESTERDAY,  1", "**AL%**", "MIX", "RUBBER SOUL", ""});

// The album MIX: line 0 SOS (ABBA), line 1 HEAT OF THE MOMENT (ASIA),
// line 2 HELP (BEATLES, THE), line 3 the new line.
struct MixRun : AlbumRun {
  // Letter B can be replaced so that a test can bring a block or the whole file to its limit.
  MixRun(const std::string& letterB = kBeatles) { drive.writeCatalog({{"A", kAbba + kAsia}, {"B", letterB}}); }
  void start() { AlbumRun::start({"MIX"}); }
  std::string listed(int lineIndex) {
    return trimmed(row(8 + lineIndex, 3, 38)) + " | " + trimmed(row(8 + lineIndex, 42, 78));
  }
  // A test that replaced letter B has to pass the same text here, or the default would be
  // compared.
  void expectUntouched(const std::string& letterB = kBeatles) {
    EXPECT_EQ(file("CATALOG/A"), kAbba + kAsia);
    EXPECT_EQ(file("CATALOG/B"), letterB);
    EXPECT_EQ(file("CATALOG/DFE"), "A\r\nB\r\n");
  }
};

TEST(StoreTest, NewArtistInAnExistingLetterFile) {
  MixRun run;
  run.platform.type("rock lobster\r");
  run.platform.type("b52s\r");
  run.start();
  // The new block goes to the end of the file, not into alphabetical order. Its song line has one
  // blank before the number, unlike the lines already there.
  EXPECT_EQ(run.file("CATALOG/B"), kBeatles + crlf({"B52S, ", "ROCK LOBSTER, 0", "**AL%**", "MIX", ""}));
  EXPECT_EQ(run.file("CATALOG/A"), kAbba + kAsia);
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
  EXPECT_EQ(run.listed(3), "ROCK LOBSTER | B52S");
  // On the next new line, in the song field.
  EXPECT_EQ(run.attr(12, 3), makeAttribute(0, 7));
  EXPECT_EQ(run.attr(2, 3), makeAttribute(0, 7));
  EXPECT_FALSE(run.drive.exists("CATALOG/B.TMP"));
}

TEST(StoreTest, NewArtistAfterHeaderLinesWrittenByHand) {
  // Every copy of a block writes its header line in the normal form.
  const std::string byHand = crlf({"BEATLES,  THE", "HELP,  0", "YESTERDAY,  1", "**AL%**", "MIX",
                                   "RUBBER SOUL", "", "BLONDIE,", "CALL ME,  0", "**AL%**", "ATOMIC", ""});
  MixRun run(byHand);
  run.platform.type("rock lobster\rb52s\r");
  run.start();
  // Only the headers change, to "BEATLES, THE" and "BLONDIE, "; the song lines of the copied
  // blocks keep their text.
  EXPECT_EQ(run.file("CATALOG/B"),
            kBeatles + crlf({"BLONDIE, ", "CALL ME,  0", "**AL%**", "ATOMIC", "", "B52S, ", "ROCK LOBSTER, 0",
                             "**AL%**", "MIX", ""}));
  EXPECT_EQ(run.file("CATALOG/A"), kAbba + kAsia);
  EXPECT_FALSE(run.drive.exists("CATALOG/B.TMP"));
}

TEST(StoreTest, ArtistBlockWithoutSongsTakesTheSongInPlace) {
  // A block with albums and no song line (an import makes them): it
  // stays where it is, its album with it, and gains the song.
  const std::string songless = crlf({"BLONDIE, ", "**AL%**", "ATOMIC", ""});
  MixRun run(songless + kBeatles);
  run.platform.type("tune\rblondie\r");
  run.start();
  EXPECT_EQ(run.file("CATALOG/B"), crlf({"BLONDIE, ", "TUNE,  1 ", "**AL%**", "ATOMIC", "MIX", ""}) + kBeatles);
  EXPECT_EQ(run.listed(3), "TUNE | BLONDIE");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, SongTitleFirstThenTheArtistWithItsSecondPart) {
  MixRun run;
  run.platform.type("space oddity\r");
  run.start();
  // The title waits on row 2; the artist field is selected.
  EXPECT_EQ(run.row(2, 3, 22), "Song  =SPACE ODDITY ");
  EXPECT_EQ(run.attr(3, 3), makeAttribute(0, 7));
  // The song field is shown in normal colours again, as only one field is selected at a time.
  EXPECT_EQ(run.attr(2, 3), makeAttribute(7, 0));
  MixRun more;
  // The artist field accepts a comma, which separates the main name from the second part.
  more.platform.type("space oddity\rbowie, david\r");
  more.start();
  EXPECT_EQ(more.file("CATALOG/B"), kBeatles + crlf({"BOWIE, DAVID", "SPACE ODDITY, 0", "**AL%**", "MIX", ""}));
  EXPECT_EQ(more.listed(3), "SPACE ODDITY | BOWIE, DAVID");
  EXPECT_EQ(more.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, NewArtistWithANewLetterStartsItsFileAndDfeLine) {
  MixRun run;
  run.platform.type("la grange\rzz top\r");
  run.start();
  EXPECT_EQ(run.file("CATALOG/Z"), crlf({"ZZ TOP, ", "LA GRANGE, 0", "**AL%**", "MIX", ""}));
  // Z is added to DFE as well; without that line a later scan would not look into the new file.
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\nZ\r\n");
  EXPECT_EQ(run.listed(3), "LA GRANGE | ZZ TOP");
}

TEST(StoreTest, TitleFromAnotherAlbumMovesIntoThisOne) {
  MixRun run;
  // ABBA already has this title on ARRIVAL, number 0. Storing it for MIX changes the number to 1
  // and does not add a second line.
  run.platform.type("dancing queen\rabba\r");
  run.start();
  // ARRIVAL stays listed though no song is left in it.
  EXPECT_EQ(run.file("CATALOG/A"),
            crlf({"ABBA, ", "DANCING QUEEN,  1 ", "SOS,  1 ", "**AL%**", "ARRIVAL", "MIX", ""}) + kAsia);
  EXPECT_EQ(run.file("CATALOG/B"), kBeatles);
  EXPECT_EQ(run.listed(3), "DANCING QUEEN | ABBA");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, DeletingTheLastSongOfAnArtistTakesItsBlock) {
  MixRun run;
  run.key(kHome);
  run.key(kDown);
  run.key(kDel);
  run.start();
  // HEAT OF THE MOMENT was ASIA's only song, so the whole block goes and ABBA's stays as it was.
  EXPECT_EQ(run.file("CATALOG/A"), kAbba);
  EXPECT_EQ(run.file("CATALOG/B"), kBeatles);
  // The last line took the deleted one's place.
  EXPECT_EQ(run.listed(1), "HELP | BEATLES, THE");
  EXPECT_EQ(run.listed(2), " | ");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, DeletingTheLastSongOfTheAlbumTakesTheAlbumFromTheArtist) {
  MixRun run;
  // The cursor starts on the new line, so one step up selects HELP.
  run.key(kUp);
  run.key(kDel);
  run.start();
  // MIX was the first album: YESTERDAY's album is numbered one lower.
  EXPECT_EQ(run.file("CATALOG/B"), crlf({"BEATLES, THE", "YESTERDAY,  0 ", "**AL%**", "RUBBER SOUL", ""}));
  EXPECT_EQ(run.file("CATALOG/A"), kAbba + kAsia);
  EXPECT_EQ(run.listed(2), " | ");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, ChangingATitleReplacesItInTheArtistsBlock) {
  MixRun run;
  run.key(kHome);
  // Typing on a used line replaces its title; one Return is enough, because the artist is already
  // known.
  run.platform.type("mamma mia\r");
  run.start();
  // SOS is gone and MAMMA MIA has its number 1. DANCING QUEEN keeps its album but is written
  // again, with a blank at the end.
  EXPECT_EQ(run.file("CATALOG/A"),
            crlf({"ABBA, ", "DANCING QUEEN,  0 ", "MAMMA MIA,  1 ", "**AL%**", "ARRIVAL", "MIX", ""}) + kAsia);
  EXPECT_EQ(run.listed(0), "MAMMA MIA | ABBA");
  // The cursor went one line down.
  EXPECT_EQ(run.attr(9, 3), makeAttribute(0, 7));
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, ChangingTheOnlySongOfAnArtistWritesItsBlockAnew) {
  MixRun run;
  run.key(kHome);
  run.key(kDown);
  run.platform.type("only time\r");
  run.start();
  // Taking out the only song removes ASIA's block, so the new title starts a fresh one at the end
  // of the file. ASIA was last already, which leaves the order unchanged.
  EXPECT_EQ(run.file("CATALOG/A"), kAbba + crlf({"ASIA, ", "ONLY TIME, 0", "**AL%**", "MIX", ""}));
  EXPECT_EQ(run.listed(1), "ONLY TIME | ASIA");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST(StoreTest, ChangingTheArtistMovesTheSongToAnotherLetterFile) {
  MixRun run;
  run.key(kUp);
  // Moves from the song field to the artist field of the same line, so the title stays.
  run.key(kRight);
  run.platform.type("abba\r");
  run.start();
  // HELP gets number 1, MIX's place in ABBA's list, and goes between DANCING QUEEN and SOS. In its
  // old block it had number 0.
  EXPECT_EQ(run.file("CATALOG/A"),
            crlf({"ABBA, ", "DANCING QUEEN,  0 ", "HELP,  1 ", "SOS,  1 ", "**AL%**", "ARRIVAL", "MIX", ""}) +
                kAsia);
  // No song of the BEATLES is left on MIX, so the album is taken out and YESTERDAY goes from 1 to
  // 0.
  EXPECT_EQ(run.file("CATALOG/B"), crlf({"BEATLES, THE", "YESTERDAY,  0 ", "**AL%**", "RUBBER SOUL", ""}));
  EXPECT_EQ(run.listed(2), "HELP | ABBA");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\n");
}

// An artist block at one of its limits: 201 songs, or 51 albums without MIX.
std::string fullBeatles(bool songs) {
  std::vector<std::string> lines = {"BEATLES, THE"};
  // With songs true the block has 201 songs and one album; otherwise two songs and 51 albums, so
  // that either limit is met alone.
  int songCount = songs ? 201 : 2;
  for (int s = 0; s < songCount; ++s) lines.push_back("SONG " + std::to_string(s) + ",  0");
  lines.push_back("**AL%**");
  for (int j = 0; j < (songs ? 1 : 51); ++j) lines.push_back("ALBUM " + std::to_string(j));
  lines.push_back("");
  return crlf(lines);
}

TEST(StoreTest, RefusedChangeLeavesEveryFileAsItWas) {
  for (bool songs : {true, false}) {
    MixRun run(fullBeatles(songs));
    run.key(kHome);
    run.key(kRight);
    // SOS would become the 202nd song in one case and need MIX as the 52nd album in the other.
    run.platform.type("beatles, the\r");
    run.start();
    // ABBA must still have SOS: the old pair may not be lost when the new one is refused.
    run.expectUntouched(fullBeatles(songs));
    EXPECT_EQ(run.platform.beeps(), 1);
    EXPECT_EQ(run.listed(0), "SOS | ABBA");
    // The artist field stays selected on the same line.
    EXPECT_EQ(run.attr(3, 3), makeAttribute(0, 7));
    EXPECT_EQ(run.attr(8, 42), makeAttribute(0, 7));
  }
}

TEST(StoreTest, RefusedNewSongLeavesTheNewLineInTheSongField) {
  MixRun run(fullBeatles(true));
  run.platform.type("tune\rbeatles, the\r");
  run.start();
  run.expectUntouched(fullBeatles(true));
  EXPECT_EQ(run.platform.beeps(), 1);
  EXPECT_EQ(run.listed(3), " | ");
  EXPECT_EQ(run.attr(2, 3), makeAttribute(0, 7));
  // The refused title is thrown away and has to be typed again.
  EXPECT_EQ(run.row(2, 10, 14), "     ");
}

TEST(StoreTest, ArtistFiledUnderADigitCanStillBeChanged) {
  AlbumRun run;
  run.drive.writeCatalog({{"1", crlf({"10CC, ", "RUBBER BULLETS,  0", "**AL%**", "MIX", ""})}});
  run.key(kHome);
  // Only the title is typed. The rule that a main name begins with a letter is for typed artists
  // and must not stop a change to 10CC, which is already on file.
  run.platform.type("dreadlock holiday\r");
  run.start({"MIX"});
  EXPECT_EQ(run.file("CATALOG/1"), crlf({"10CC, ", "DREADLOCK HOLIDAY, 0", "**AL%**", "MIX", ""}));
  EXPECT_EQ(run.platform.beeps(), 0);
}

TEST(StoreTest, PairThatAnotherLineHasIsNotStored) {
  MixRun run;
  run.platform.type("sos\rabba\r");
  run.start();
  run.expectUntouched();
  EXPECT_EQ(run.platform.beeps(), 0);
  EXPECT_EQ(run.listed(3), " | ");
  // The title still waits for an artist.
  EXPECT_EQ(run.row(2, 10, 13), "SOS ");
  EXPECT_EQ(run.row(3, 10, 14), "     ");
}

// A blank at the end of a typed title is not part of it: the letter file
// would give the title back without it.
TEST(StoreTest, BlanksAtTheEndOfASongTitleAreNotStored) {
  MixRun same;
  same.platform.type("sos  \rabba\r");
  same.start();
  same.expectUntouched();
  EXPECT_EQ(same.listed(3), " | ");
  MixRun stored;
  stored.platform.type("rock lobster \rb52s\r");
  stored.start();
  EXPECT_EQ(stored.file("CATALOG/B"), kBeatles + crlf({"B52S, ", "ROCK LOBSTER, 0", "**AL%**", "MIX", ""}));
}

TEST(StoreTest, MainNameThatDoesNotBeginWithALetterIsRefused) {
  // Both names start with letters but have two blanks after ABC, and both are refused before a
  // file is touched.
  for (const char* artist : {"abc  1x\r", "abc  \r"}) {
    MixRun run;
    run.platform.type(std::string("tune\r") + artist);
    run.start();
    run.expectUntouched();
    EXPECT_EQ(run.platform.beeps(), 1);
    EXPECT_NE(run.row(11).find("An artist's main name must begin with a letter;"), std::string::npos);
  }
}

TEST(StoreTest, LetterFileOfOneHundredAndFiftyArtistsTakesNoNewOne) {
  std::string crowded = kBeatles;
  // The BEATLES and 149 bands make 150 artists. A block without songs counts too, which keeps the
  // text short.
  for (int a = 1; a < 150; ++a) crowded += crlf({"BAND" + std::to_string(a) + ", ", "**AL%**", ""});
  MixRun run(crowded);
  // BOWIE would be the 151st artist in B.
  run.platform.type("tune\rbowie\r");
  run.start();
  run.expectUntouched(crowded);
  EXPECT_NE(run.row(11).find("Letter file B already holds 150 artists;"), std::string::npos);
  EXPECT_NE(run.row(12).find("the song was not stored."), std::string::npos);
}

TEST(StoreTest, FailedWriteIsReportedAndChangesNothing) {
  MixRun run;
  run.platform.failWrite = [](const std::string& path) { return path.find("\\A.tmp") != std::string::npos; };
  run.key(kHome);
  run.platform.type("mamma mia\r");
  run.start();
  run.expectUntouched();
  EXPECT_NE(run.row(11).find("Letter file A could not be written;"), std::string::npos);
  // The temporary file of the failed write must be gone as well.
  EXPECT_FALSE(run.drive.exists("CATALOG/A.TMP"));
}

// A new letter refused because DFE is read-only names DFE, and leaves no
// journal behind to refuse the next store as another program's.
TEST(StoreTest, AReadOnlyDfeRefusesTheNewLetterAndBlocksNoOtherStore) {
  MixRun run;
  ASSERT_EQ(chmod((run.drive.root() + "/CATALOG/DFE").c_str(), 0444), 0);
  run.platform.type("tune\rzappa\r");
  run.start();
  EXPECT_NE(run.row(11).find("DFE could not be written;"), std::string::npos);
  run.expectUntouched();
  EXPECT_EQ(run.drive.list("CATALOG"), (std::vector<std::string>{"A", "B", "DFE"}));
  // The next store, here in the next start, goes through.
  ScriptedPlatform next(run.drive.root());
  next.idleLimit = 1;
  next.type("rock lobster\rb52s\r");
  try {
    runAlbumEditor(next, {"MIX"});
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(run.file("CATALOG/B"), kBeatles + crlf({"B52S, ", "ROCK LOBSTER, 0", "**AL%**", "MIX", ""}));
  EXPECT_EQ(run.drive.list("CATALOG"), (std::vector<std::string>{"A", "B", "DFE"}));
}

TEST(StoreTest, FailedRemovalOfTheOldPairChangesNothing) {
  MixRun run;
  // Moving HELP to ABBA writes A and then takes the old pair out of B; only the second step fails
  // here.
  run.platform.failWrite = [](const std::string& path) { return path.find("\\B.tmp") != std::string::npos; };
  run.key(kUp);
  run.key(kRight);
  run.platform.type("abba\r");
  run.start();
  // HELP went into A's block first; that is undone with the rest.
  run.expectUntouched();
  // The message names B, the file that failed, and not A, which was written and put back.
  EXPECT_NE(run.row(11).find("Letter file B could not be written;"), std::string::npos);
  EXPECT_NE(run.row(12).find("the song was not stored."), std::string::npos);
}

// A block a hand-edited file took past 201 songs or 51 albums is never
// written back: neither a song added to it nor a line deleted from it
// changes a byte; a notice says why.
TEST(StoreTest, ABlockOverTheLimitsStaysByteForByte) {
  struct Case {
    const char* fixture;
    const char* album;
    const char* listedSong;  // the first line of the album
  };
  for (const Case& c : {Case{"O-205-songs", "ALPHA", "SONG 003"}, Case{"O-55-albums", "ALBUM 01", "TUNE ONE"}}) {
    const std::string text = sourceFile(std::string("tests/fixtures/over-limits/") + c.fixture);
    const std::string over = std::string(c.fixture) == "O-205-songs" ? "OVERSONG" : "OVERALBUM";
    for (bool adding : {true, false}) {
      SCOPED_TRACE(std::string(c.fixture) + (adding ? ", adding" : ", deleting"));
      AlbumRun run;
      run.drive.writeCatalog({{"O", text}});
      if (adding) {
        run.platform.type("new song\r" + over + "\r");
      } else {
        run.key(kHome);
        run.key(kDel);
      }
      run.start({c.album});
      EXPECT_EQ(run.file("CATALOG/O"), text);
      // The block's songs are listed; the deleted one stays.
      if (!adding) {
        EXPECT_EQ(trimmed(run.row(8, 3, 38)), c.listedSong);
      }
      // The notice names the artist, then says why and what was not done.
      const std::string artist = std::string(c.fixture) == "O-205-songs" ? "OVERSONG" : "OVERALBUM";
      const std::string notDone = adding ? "the song was not stored." : "the line was not deleted.";
      bool told = false;
      for (int r = 11; r <= 13; ++r)
        told |= run.row(r).find("in letter file O is over the limits of 201 songs and 51 albums;") !=
                    std::string::npos &&
                run.row(r - 1).find(" " + artist + " ") != std::string::npos &&
                run.row(r + 1).find(notDone) != std::string::npos;
      EXPECT_TRUE(told);
    }
  }
}

// A letter file that is there but cannot be read is named after the scan,
// and a song for one of its artists is refused, the file untouched.
TEST(StoreTest, AnUnreadableLetterFileIsNamedAndNeverWritten) {
  MixRun run;
  run.platform.failRead = [](const std::string& path) { return path == "C:\\CATALOG\\B"; };
  run.platform.type(" ");  // past the notice
  run.platform.type("let it be\rbeatles\r");
  run.start();
  run.expectUntouched();
  EXPECT_FALSE(run.drive.exists("CATALOG/B.TMP"));
  bool told = false;
  for (int r = 11; r <= 13; ++r) told |= run.row(r).find("Letter file B could not be read;") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST(StoreTest, AnUnreadableLetterFileIsNamedAfterTheScan) {
  MixRun run;
  run.platform.failRead = [](const std::string& path) { return path == "C:\\CATALOG\\B"; };
  run.start();
  bool told = false;
  for (int r = 10; r <= 14; ++r)
    told |= run.row(r).find("I can't read the letter file C:\\CATALOG\\B--its artists are left out!") !=
            std::string::npos;
  EXPECT_TRUE(told);
  run.expectUntouched();
  // Past the notice: the songs of the other letter file, without HELP.
  MixRun after;
  after.platform.failRead = run.platform.failRead;
  after.platform.type(" ");
  after.start();
  EXPECT_EQ(after.listed(1), "HEAT OF THE MOMENT | ASIA");
  EXPECT_EQ(after.listed(2), " | ");
}


// Keeps rows 10 to 13 as the screen shows them at each pause: the notices
// that stand for a moment.
struct PausePeek : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  void pause(double seconds) override {
    std::vector<std::string> rows;
    for (int r = 10; r <= 13; ++r) rows.push_back(screen().rowText(r));
    seen.push_back({seconds, rows});
    ScriptedPlatform::pause(seconds);
  }
  struct Seen {
    double seconds;
    std::vector<std::string> rows;
  };
  std::vector<Seen> seen;
};

TEST(StoreTest, MovedSongAndNewArtistAreShownForAMoment) {
  const std::string longSong(52, 'S');
  const std::string longAlbum(50, 'L');
  struct Case {
    std::string typed;
    std::vector<std::string> notice;  // none when empty
  };
  const Case cases[] = {
      {"dancing queen\rabba\r", {"DANCING QUEEN moved from ARRIVAL"}},
      {"rock lobster\rb52s\r", {"New artist B52S added"}},
      {"space oddity\rbowie, david\r", {"New artist BOWIE, DAVID added"}},
      {"la grange\rzz top\r", {"New artist ZZ TOP added"}},
      {"waterloo\rabba\r", {}},
      {"help\rbeatles, the\r", {}},  // on this album already: the line is refused
      {longSong + "\rcat\r", {longSong + " moved from", longAlbum}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestDrive drive;
    drive.writeCatalog({{"A", kAbba + kAsia},
                        {"B", kBeatles},
                        {"C", crlf({"CAT, ", longSong + ",  0", "HIT,  1", "**AL%**", longAlbum, "MIX", ""})}});
    PausePeek platform(drive.root());
    platform.idleLimit = 1;
    platform.type(c.typed);
    try {
      runAlbumEditor(platform, {"MIX"});
    } catch (const ScriptEnded&) {
    }
    if (c.notice.empty()) {
      EXPECT_TRUE(platform.seen.empty());
      continue;
    }
    ASSERT_EQ(platform.seen.size(), 1u);
    EXPECT_EQ(platform.seen[0].seconds, 1.5);
    // A single frame around the lines, centred, as the other notices.
    size_t width = 0;
    for (const std::string& line : c.notice) width = std::max(width, line.size());
    size_t left = static_cast<size_t>(centreColumn(static_cast<int>(width) + 4)) - 1;
    const std::vector<std::string>& rows = platform.seen[0].rows;
    EXPECT_EQ(rows[0].substr(left, width + 4), "\xDA" + std::string(width + 2, '\xC4') + "\xBF");
    for (size_t i = 0; i < c.notice.size(); ++i)
      EXPECT_EQ(rows[1 + i].substr(left, width + 4), "\xB3 " + c.notice[i] + std::string(width - c.notice[i].size(), ' ') + " \xB3");
    EXPECT_EQ(rows[1 + c.notice.size()].substr(left, 1), "\xC0");
    // Gone afterwards: the list is whole again.
    EXPECT_EQ(platform.screen().rowText(11).find('\xC0'), std::string::npos);
    EXPECT_EQ(platform.screen().rowText(11, 40, 40), "\xB3");
  }
}

}  // namespace
}  // namespace melvo::testing
