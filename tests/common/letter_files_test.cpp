/*
 * Exercises the text form of artist blocks (a header line, song lines, a marker line, album lines,
 * an empty line) and the files that hold them. The first tests format records, read them back
 * through FieldReader and push past the limits on songs and albums. The later ones lay out a small
 * catalog on a TestDrive, reach it through a ScriptedPlatform, and compare scan tables, result
 * codes and exact file text. Order matters within a test, as later steps work on the files that
 * earlier steps left behind.
 */
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

// The closing empty string becomes the empty line that ends a block, so whole blocks can be joined
// by plain string concatenation in the tests below.
const std::string kBach = crlf({"BACH, JOHANN SEBASTIAN", "AIR,  0", "GIGUE,  1", "**AL%**", "SUITES",
                                "PARTITAS", ""});
// An artist without a second part still has the comma and space in the header, which is the form
// formatBlock gives.
const std::string kBrahms = crlf({"BRAHMS, ", "LULLABY,  0", "**AL%**", "SONGS", ""});
// No space follows the comma and no album follows the marker. The rewrite test needs this: a
// copied block comes back with the header "BELLS, THE" and the rest unchanged.
const std::string kBeatles = crlf({"BELLS,THE", "RING,  0", "**AL%**", ""});

// Fills the record's tables by index with no check, so callers must stay within the song and album
// limits. The counts follow two conventions: songCount is a number of songs, while lastAlbum is an
// index, so two albums give 1 and none give -1.
ArtistRecord record(const std::string& main, const std::string& second,
                    std::vector<std::pair<std::string, int>> songs, std::vector<std::string> albums) {
  ArtistRecord r;
  r.mainName = main;
  r.secondPart = second;
  for (size_t i = 0; i < songs.size(); ++i)
    r.songs[i] = Song{songs[i].first, static_cast<int16_t>(songs[i].second)};
  r.songCount = static_cast<int>(songs.size());
  for (size_t j = 0; j < albums.size(); ++j) r.albums[j] = albums[j];
  r.lastAlbum = static_cast<int>(albums.size()) - 1;
  return r;
}

// Album number 12 comes back as 12 although the record has one album: neither formatting nor
// reading fits the number to the album list. That is left to clampAlbumNumbers.
TEST(LetterFiles, FormatBlockAndReadItBack) {
  ArtistRecord r = record("BRAHMS", "", {{"LULLABY", 12}}, {"SONGS"});
  std::string block = formatBlock(r);
  EXPECT_EQ(block, crlf({"BRAHMS, ", "LULLABY,  12", "**AL%**", "SONGS", ""}));
  FieldReader reader(block);
  std::optional<BlockHeader> header = readHeader(reader);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->mainName, "BRAHMS");
  EXPECT_EQ(header->secondPart, "");
  ArtistRecord back;
  readBlockBody(reader, back);
  EXPECT_EQ(back.songCount, 1);
  EXPECT_EQ(back.songs[0].title, "LULLABY");
  EXPECT_EQ(back.songs[0].album, 12);
  EXPECT_EQ(back.lastAlbum, 0);
  EXPECT_TRUE(reader.atEnd());
}

// A record filled to both limits must survive the round trip, and the reader must then stand where
// the next block can be found. Album numbers run from 0 to 50, so song 200 carries 200 % 51 = 47.
TEST(LetterFiles, FullBlocksReadBack) {
  ArtistRecord full;
  full.mainName = "FULL";
  for (int i = 0; i < kMaxSongs; ++i) full.songs[i] = Song{"S" + std::to_string(1000 + i), static_cast<int16_t>(i % 51)};
  full.songCount = kMaxSongs;
  for (int j = 0; j < kMaxAlbums; ++j) full.albums[j] = "A" + std::to_string(100 + j);
  full.lastAlbum = 50;
  std::string text = formatBlock(full) + kBrahms;
  FieldReader reader(text);
  readHeader(reader);
  ArtistRecord back;
  readBlockBody(reader, back);
  EXPECT_EQ(back.songCount, 201);
  EXPECT_EQ(back.lastAlbum, 50);
  EXPECT_EQ(back.songs[200].album, 200 % 51);
  // With 51 albums the end line is still unread; the next block follows it.
  EXPECT_TRUE(reader.skipBlock());
  EXPECT_EQ(readHeader(reader)->mainName, "BRAHMS");

  // The record from the full block is reused on purpose. After a block of one song and no albums,
  // the empty albums[0] and songs[1] show that reading a body clears what the previous read left
  // in the tables.
  ArtistRecord none = record("NONE", "", {{"X", 0}}, {});
  FieldReader plain(formatBlock(none));
  readHeader(plain);
  readBlockBody(plain, back);
  EXPECT_EQ(back.lastAlbum, -1);
  EXPECT_EQ(back.albums[0], "");
  EXPECT_EQ(back.songs[1].title, "");
}

// Text that breaks off, lacks its marker, leaves a quote open or has an overlong field must still
// let the reader come to an end within the tables' bounds.
TEST(LetterFiles, DamagedBlocksEndTheReader) {
  const std::string damaged[] = {
      crlf({"NO MARKER", "A,  0", "B,  0"}),
      "HEADER ONLY",
      crlf({"X, ", "\"OPEN QUOTE", "**AL%**"}),
      std::string(300, 'S') + "\r\n",
  };
  // What readHeader returns is ignored, because the body read that follows has to cope whatever
  // became of the header. The song count differs from text to text, so just its upper bound is
  // checked.
  for (const std::string& text : damaged) {
    FieldReader reader(text);
    readHeader(reader);
    ArtistRecord r;
    readBlockBody(reader, r);
    EXPECT_LE(r.songCount, kMaxSongs);
  }
  // 300 songs and no marker: the song table fills at 201, and the surplus lines must not drive the
  // album index past 50.
  std::string many;
  for (int i = 0; i < 300; ++i) many += "SONG" + std::to_string(i) + ",  0\r\n";
  FieldReader reader("MANY, \r\n" + many);
  readHeader(reader);
  ArtistRecord r;
  readBlockBody(reader, r);
  EXPECT_EQ(r.songCount, 201);
  EXPECT_LE(r.lastAlbum, 50);
}

// Blocks past the limits (hand-edited files) are told apart; reading one
// keeps its first 201 songs and its albums as albums.
TEST(LetterFiles, BlocksOverTheLimits) {
  // Builds a block without its header line, since both blockWithinLimits and readBlockBody start
  // at the first song. The last empty string is the end line.
  auto body = [](int songs, int albums, bool marker = true) {
    std::vector<std::string> lines;
    for (int i = 0; i < songs; ++i) lines.push_back("S" + std::to_string(1000 + i) + ",  0");
    if (marker) lines.push_back("**AL%**");
    for (int j = 0; j < albums; ++j) lines.push_back("A" + std::to_string(100 + j));
    lines.push_back("");
    return crlf(lines);
  };
  struct Case {
    std::string body;
    bool within;
    int songs, lastAlbum;
  };
  // With 205 songs and 3 albums, the four surplus songs are passed over and the albums still load
  // as 0 to 2. With 300 songs and no marker, nothing is taken for an album, so lastAlbum stays -1.
  const Case cases[] = {
      {body(201, 51), true, 201, 50},  {body(202, 1), false, 201, 0},  {body(205, 3), false, 201, 2},
      {body(1, 52), false, 1, 50},     {body(3, 55), false, 3, 50},    {body(0, 0), true, 0, -1},
      {body(300, 0, false), false, 201, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blockWithinLimits(c.body), c.within) << c.songs << " songs, album " << c.lastAlbum;
    FieldReader reader(c.body);
    ArtistRecord r;
    readBlockBody(reader, r);
    EXPECT_EQ(r.songCount, c.songs);
    EXPECT_EQ(r.lastAlbum, c.lastAlbum);
    // Surplus songs are named S1201 and up, so finding A100 in the first album slot proves that
    // none of them slipped into the album table.
    EXPECT_EQ(r.albums[0], c.lastAlbum >= 0 ? "A100" : "");
  }
}

// The names are written from Z down to A to show that the table is sorted. The 27th name is cut
// before the sort: were EXTRA sorted in first, it would land after E and push Z out of slot 25.
TEST(LetterFiles, DfeRules) {
  TestDrive drive;
  ScriptedPlatform platform(drive.root());
  LetterTable letters;
  std::string dfe;
  for (char c = 'Z'; c >= 'A'; --c) dfe += std::string(1, c) + "\r\n";
  drive.write("CATALOG/DFE", dfe + "EXTRA\r\n");
  ASSERT_TRUE(readDfe(melvo::openCatalog(platform, "C:\\CATALOG"), letters));
  EXPECT_EQ(letters.lastLetter, 25);
  EXPECT_EQ(letters.slots[0].name, "A");
  EXPECT_EQ(letters.slots[25].name, "Z");

  // Names that hold a path, a drive or dots are dropped, as is the empty line, which does not end
  // the reading: the A behind them is still found. Two names remain, so lastLetter is 1.
  drive.write("CATALOG/DFE", crlf({"B", "..\\CUSTOM.MLV", "", "..", "C:X", "A"}));
  ASSERT_TRUE(readDfe(melvo::openCatalog(platform, "C:\\CATALOG"), letters));
  EXPECT_EQ(letters.lastLetter, 1);
  EXPECT_EQ(letters.slots[0].name, "A");
  EXPECT_EQ(letters.slots[1].name, "B");

  // An empty DFE is a valid catalog with no letters, told apart from a missing one by the return
  // value.
  drive.write("CATALOG/DFE", "");
  ASSERT_TRUE(readDfe(melvo::openCatalog(platform, "C:\\CATALOG"), letters));
  EXPECT_EQ(letters.lastLetter, -1);
  drive.remove("CATALOG/DFE");
  EXPECT_FALSE(readDfe(melvo::openCatalog(platform, "C:\\CATALOG"), letters));
}

// File B holds BRAHMS, BACH with a second part, then BACH without one. Sorting looks at the main
// name alone; if it compared second parts as well, the empty one would come first. The four
// artists give a lastArtist of 3.
TEST(LetterFiles, ScanBuildsTheSortedListAndCounts) {
  TestDrive drive;
  drive.writeCatalog({{"B", kBrahms + kBach + crlf({"BACH, ", "X,  0", "**AL%**", ""})}, {"E", ""},
                      {"A", crlf({"ARNE, THOMAS", "**AL%**", ""})}});
  ScriptedPlatform platform(drive.root());
  ArtistList artists;
  LetterTable letters;
  ASSERT_EQ(scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), artists, letters), ScanResult::Done);
  ASSERT_EQ(artists.lastArtist, 3);
  EXPECT_EQ(artists.entries[0].mainName, "ARNE");
  EXPECT_EQ(artists.entries[1].secondPart, "JOHANN SEBASTIAN");  // equal names keep file order
  EXPECT_EQ(artists.entries[2].mainName, "BACH");
  EXPECT_EQ(artists.entries[2].secondPart, "");
  EXPECT_EQ(artists.entries[3].mainName, "BRAHMS");
  EXPECT_EQ(letters.lastLetter, 2);
  EXPECT_EQ(letters.slots[1].name, "B");
  EXPECT_EQ(letters.slots[1].count, 3);
  EXPECT_EQ(letters.slots[2].name, "E");
  EXPECT_EQ(letters.slots[2].count, 0);

  drive.remove("CATALOG/DFE");
  EXPECT_EQ(scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), artists, letters), ScanResult::NoDfe);
}

// The block limit holds for the scan too: of 160 blocks, 150 are listed and counted, which makes
// 149 the last index.
TEST(LetterFiles, ScanReadsAtMost150BlocksOfAFile) {
  TestDrive drive;
  std::string text;
  for (int i = 0; i < 160; ++i) text += crlf({"A" + std::to_string(1000 + i) + ", ", "**AL%**", ""});
  drive.writeCatalog({{"A", text}});
  ScriptedPlatform platform(drive.root());
  ArtistList artists;
  LetterTable letters;
  scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), artists, letters);
  EXPECT_EQ(artists.lastArtist, 149);
  EXPECT_EQ(letters.slots[0].count, 150);
}

// A main name alone does not match an artist who has a second part. A letter with no file gives
// NoFile, so callers can tell it from a file that lacks the artist.
TEST(LetterFiles, LoadArtistFindsByBothNames) {
  TestDrive drive;
  drive.writeCatalog({{"B", kBrahms + kBach}});
  ScriptedPlatform platform(drive.root());
  ArtistRecord r;
  EXPECT_EQ(loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), "B", "BACH", "JOHANN SEBASTIAN", r), FindResult::Found);
  EXPECT_EQ(r.songCount, 2);
  EXPECT_EQ(r.albums[1], "PARTITAS");
  EXPECT_EQ(loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), "B", "BACH", "", r), FindResult::NotFound);
  EXPECT_EQ(loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), "Q", "Q", "", r), FindResult::NoFile);
}

// Covers replacing a block, deleting one with an empty replacement, and seeking one that is not
// there. Blocks that are not sought keep their place and order.
TEST(LetterFiles, RewriteReplacesOnlyTheBlockSought) {
  TestDrive drive;
  // Three fields do not split into a main name and a second part, so this header has to be copied
  // as it stands.
  std::string oddHeader = crlf({"BIG, BAND, EXTRA", "**AL%**", ""});
  drive.writeCatalog({{"B", kBach + kBeatles + oddHeader + kBrahms}});
  ScriptedPlatform platform(drive.root());
  std::string replacement = formatBlock(record("BACH", "JOHANN SEBASTIAN", {{"AIR", 0}}, {"ONE"}));
  ASSERT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "B", "BACH", "JOHANN SEBASTIAN", replacement, kNoChange),
            RewriteResult::Done);
  // The header of the other block is put in normal form; a header it cannot
  // take apart stays as it was.
  EXPECT_EQ(drive.read("CATALOG/B"),
            replacement + crlf({"BELLS, THE", "RING,  0", "**AL%**", ""}) + oddHeader + kBrahms);
  EXPECT_FALSE(drive.exists("CATALOG/B.TMP"));

  ASSERT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "B", "BRAHMS", "", "", kNoChange), RewriteResult::Done);
  EXPECT_EQ(drive.read("CATALOG/B"), replacement + crlf({"BELLS, THE", "RING,  0", "**AL%**", ""}) + oddHeader);

  // A search that finds nothing must leave the file byte for byte as it was, with no temporary
  // file beside it.
  std::string before = drive.read("CATALOG/B");
  EXPECT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "B", "NOBODY", "", "", kNoChange), RewriteResult::NotFound);
  EXPECT_EQ(drive.read("CATALOG/B"), before);
  EXPECT_FALSE(drive.exists("CATALOG/B.TMP"));
}

// Deleting the first of 155 blocks must leave the other 154 intact, although the search stops at
// 150. A1154 then stands 154th, still out of reach of loading and rewriting.
TEST(LetterFiles, RewriteKeepsBlocksPastThe150th) {
  TestDrive drive;
  std::string text;
  for (int i = 0; i < 155; ++i) text += crlf({"A" + std::to_string(1000 + i) + ", ", "S,  0", "**AL%**", ""});
  drive.writeCatalog({{"A", text}});
  ScriptedPlatform platform(drive.root());
  ASSERT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "A", "A1000", "", "", kNoChange), RewriteResult::Done);
  EXPECT_EQ(drive.read("CATALOG/A"), text.substr(crlf({"A1000, ", "S,  0", "**AL%**", ""}).size()));
  // A block past the 150th is never sought or loaded, but it is never lost either.
  ArtistRecord late;
  EXPECT_EQ(loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), "A", "A1154", "", late), FindResult::NotFound);
  EXPECT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "A", "A1154", "", "", kNoChange), RewriteResult::NotFound);
}

// The hook fails just the writes whose path contains ".tmp", so the new text never gets complete
// and the letter file must keep its old content.
TEST(LetterFiles, FailedWriteLeavesTheLetterFile) {
  TestDrive drive;
  drive.writeCatalog({{"B", kBach + kBrahms}});
  ScriptedPlatform platform(drive.root());
  platform.failWrite = [](const std::string& path) { return path.find(".tmp") != std::string::npos; };
  EXPECT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "B", "BRAHMS", "", "", kNoChange), RewriteResult::Failed);
  EXPECT_EQ(drive.read("CATALOG/B"), kBach + kBrahms);
}

// Both files are cut short, so appending has to supply the missing line ends first. Without that,
// the BRAHMS header would be read as another BACH album, and DFE would hold one name "BC".
TEST(LetterFiles, AppendAndStartALetter) {
  TestDrive drive;
  drive.writeCatalog({{"B", kBach.substr(0, kBach.size() - 2)}});  // last block lacks its end line
  drive.write("CATALOG/DFE", "B");                                  // and DFE its line end
  ScriptedPlatform platform(drive.root());
  ASSERT_TRUE(appendBlock(platform, "C:\\CATALOG", "B", kBrahms, kNoChange));
  EXPECT_EQ(drive.read("CATALOG/B"), kBach + kBrahms);
  ASSERT_TRUE(startLetterFile(platform, "C:\\CATALOG", "C", kBeatles, kNoChange));
  EXPECT_EQ(drive.read("CATALOG/C"), kBeatles);
  EXPECT_EQ(drive.read("CATALOG/DFE"), crlf({"B", "C"}));
  // C already ends with an empty line, so nothing is put between the two blocks.
  ASSERT_TRUE(appendBlock(platform, "C:\\CATALOG", "C", kBrahms, kNoChange));
  EXPECT_EQ(drive.read("CATALOG/C"), kBeatles + kBrahms);
}

TEST(LetterFiles, NoWritePassesTheLimitsOfALetterFileOrDfe) {
  // Whoever asks, a file of 150 blocks (listed in DFE or not) takes no more.
  std::string full;
  for (int i = 0; i < 150; ++i) full += crlf({"B" + std::to_string(100 + i) + ", ", "SONG,  0", "**AL%**", "A", ""});
  TestDrive drive;
  drive.writeCatalog({{"B", full}});
  // C exists on the drive but is not listed in DFE, so starting it as a new letter must count the
  // blocks already in it.
  drive.write("CATALOG/C", full);
  ScriptedPlatform platform(drive.root());
  EXPECT_FALSE(appendBlock(platform, "C:\\CATALOG", "B", kBrahms, kNoChange));
  EXPECT_FALSE(startLetterFile(platform, "C:\\CATALOG", "C", kBrahms, kNoChange));
  EXPECT_EQ(drive.read("CATALOG/B"), full);
  EXPECT_EQ(drive.read("CATALOG/C"), full);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "B\r\n");
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "C", "DFE"}));
  // Nor does a DFE of 26 names take a 27th.
  std::string dfe;
  // Leaving out Q gives 25 letters, and the name "1" below makes 26, so Q would be the 27th.
  for (char c = 'A'; c <= 'Z'; ++c)
    if (c != 'Q') dfe += std::string(1, c) + "\r\n";
  dfe += "1\r\n";
  drive.write("CATALOG/DFE", dfe);
  EXPECT_FALSE(startLetterFile(platform, "C:\\CATALOG", "Q", kBrahms, kNoChange));
  EXPECT_EQ(drive.read("CATALOG/DFE"), dfe);
  EXPECT_FALSE(drive.exists("CATALOG/Q"));
  drive.write("CATALOG/DFE", "B\r\n");
  // One fewer has room for one.
  drive.write("CATALOG/B", full.substr(full.find("B101, ")));
  EXPECT_TRUE(appendBlock(platform, "C:\\CATALOG", "B", kBrahms, kNoChange));
  EXPECT_EQ(drive.read("CATALOG/B"), full.substr(full.find("B101, ")) + kBrahms);
}

// With two albums the highest number allowed is 1, so 5 becomes 1 and 1 stays. Without albums
// lastAlbum is -1, yet the number becomes 0, not -1.
TEST(LetterFiles, ClampAlbumNumbers) {
  ArtistRecord r = record("X", "", {{"A", 5}, {"B", 1}, {"C", 0}}, {"ONE", "TWO"});
  clampAlbumNumbers(r);
  EXPECT_EQ(r.songs[0].album, 1);
  EXPECT_EQ(r.songs[1].album, 1);
  ArtistRecord none = record("X", "", {{"A", 3}}, {});
  clampAlbumNumbers(none);
  EXPECT_EQ(none.songs[0].album, 0);
}

}  // namespace
}  // namespace melvo
