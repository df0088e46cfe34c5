// The data model's limits with data that reaches them: a letter file of
// 150 blocks and a 151st behind them, and blocks of 200 to 202 songs and
// 50 to 52 albums, read by each reader that stops there.
#include <gtest/gtest.h>

#include "catalog/block_view.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_writing.h"
#include "catalog/open_catalog.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

// "A001" to "A151": name order is file order.
std::string artistName(int n) {
  // Pads to three digits: 7 gives "A007". The number must stay below 1000, because with four
  // digits the unsigned subtraction would wrap to a huge length.
  std::string digits = std::to_string(n);
  return "A" + std::string(3 - digits.size(), '0') + digits;
}
// Repeats the artist's name in the song title, so a loaded record shows which block it came from.
std::string numberedBlock(int n) { return crlf({artistName(n) + ", ", "SONG " + artistName(n) + ",  0", "**AL%**", "ALBUM", ""}); }

// Both ends are included: blocks(1, 151) is 151 blocks, one more than the readers take.
std::string blocks(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += numberedBlock(n);
  return text;
}

// Returned by value, so a test can unpack both tables after the platform is gone.
struct Scanned {
  ArtistList artists;
  LetterTable letters;
};

// The scan's own result is dropped here; the tests judge it by the tables it filled.
Scanned scan(const TestDrive& drive) {
  ScriptedPlatform platform(drive.root());
  Scanned scanned;
  scanCatalog(openCatalog(platform, "C:\\CATALOG"), scanned.artists, scanned.letters);
  return scanned;
}

// After 150 blocks next() returns false though text remains, and rest() hands back that text
// unchanged. A rewrite can copy it through that way and lose nothing.
TEST(LimitEdges, TheWalkerTakesTheHundredFiftiethBlockAndLeavesTheNextAsTheRest) {
  BlockWalker walker(blocks(1, 151));
  BlockSpan span;
  int count = 0;
  std::string last;
  while (walker.next(span)) {
    ++count;
    last = span.header.mainName;
  }
  EXPECT_EQ(count, 150);
  EXPECT_EQ(last, "A150");
  EXPECT_EQ(walker.rest(), numberedBlock(151));

  // With exactly 150 blocks the walker also stops at 150, but the rest is empty, which tells a
  // full file from one that runs over.
  BlockWalker exactly(blocks(1, 150));
  count = 0;
  while (exactly.next(span)) ++count;
  EXPECT_EQ(count, 150);
  EXPECT_EQ(exactly.rest(), "");
}

TEST(LimitEdges, TheScanListsTheHundredFiftiethArtistAndNotTheNext) {
  TestDrive drive;
  drive.writeCatalog({{"A", blocks(1, 151)}, {"B", crlf({"BACH, ", "AIR,  0", "**AL%**", ""})}});
  auto [artists, letters] = scan(drive);
  // 150 artists from A and one from B end at index 150. Had A151 been taken, it would stand there
  // in place of BACH.
  ASSERT_EQ(artists.lastArtist, 150);
  EXPECT_EQ(artists.entries[149].mainName, "A150");
  EXPECT_EQ(artists.entries[150].mainName, "BACH");
  EXPECT_EQ(letters.slots[0].count, 150);
}

// Twenty-six full letters are the 3,900 the list holds: the last
// letter's 150th artist is its last entry.
TEST(LimitEdges, TheScanOfTwentySixFullLettersListsAll3900) {
  TestDrive drive;
  std::vector<std::pair<std::string, std::string>> files;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string text;
    // Numbers from 1001 to 1150 have the same width, so name order follows block order and Z1150
    // must come last, at index 26 * 150 - 1 = 3899.
    for (int n = 1; n <= 150; ++n) text += crlf({std::string(1, letter) + std::to_string(1000 + n) + ", ", "S,  0", "**AL%**", ""});
    files.emplace_back(std::string(1, letter), text);
  }
  drive.writeCatalog(files);
  auto [artists, letters] = scan(drive);
  ASSERT_EQ(artists.lastArtist, 3899);
  EXPECT_EQ(artists.entries[3899].mainName, "Z1150");
  EXPECT_EQ(letters.slots[25].count, 150);
}

// Loading and rewriting must draw the line at the same block; otherwise an artist could be shown
// but not saved. A151 is refused by both, yet its text survives the rewrite of A150.
TEST(LimitEdges, LookUpsFindTheHundredFiftiethBlockAndNeverTheNext) {
  TestDrive drive;
  const std::string text = blocks(1, 151);
  drive.writeCatalog({{"A", text}});
  ScriptedPlatform platform(drive.root());
  ArtistRecord record;
  ASSERT_EQ(loadArtist(openCatalog(platform, "C:\\CATALOG"), "A", "A150", "", record), FindResult::Found);
  EXPECT_EQ(record.songs[0].title, "SONG A150");
  EXPECT_EQ(loadArtist(openCatalog(platform, "C:\\CATALOG"), "A", "A151", "", record), FindResult::NotFound);

  EXPECT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "A", "A151", "", "", kNoChange), RewriteResult::NotFound);
  EXPECT_EQ(drive.read("CATALOG/A"), text);
  // The 150th is replaced; the 151st is copied through after it.
  std::string replacement = crlf({"A150, ", "NEW,  0", "**AL%**", "ALBUM", ""});
  ASSERT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "A", "A150", "", replacement, kNoChange), RewriteResult::Done);
  EXPECT_EQ(drive.read("CATALOG/A"), blocks(1, 149) + replacement + numberedBlock(151));
}

struct Counts {
  int songs;
  int albums;
};

// Makes a block body without a header. Album numbers run from 0 to 59, so some lie past the
// highest album index of 50 and the readers meet those too.
std::string bodyOf(Counts counts) {
  std::vector<std::string> lines;
  for (int s = 0; s < counts.songs; ++s) lines.push_back("SONG " + std::to_string(s) + ",  " + std::to_string(s % 60));
  lines.push_back("**AL%**");
  for (int j = 0; j < counts.albums; ++j) lines.push_back("ALBUM " + std::to_string(j));
  lines.push_back("");
  return crlf(lines);
}

// Takes its song and album counts from the instantiation below, so one test body covers each pair.
class BlockAtItsLimits : public ::testing::TestWithParam<Counts> {};

// The tools' fast view of a block takes what the reader takes, or gives up
// and leaves it to the reader; it never takes more.
TEST_P(BlockAtItsLimits, TheFastViewTakesWhatTheReaderTakes) {
  Counts counts = GetParam();
  std::string body = bodyOf(counts);
  FieldReader reader(body);
  ArtistRecord record;
  readBlockBody(reader, record);
  // The reader is the yardstick: it cuts 202 songs to 201 and 52 albums to 51. lastAlbum is an
  // index, hence the + 1 to compare it with a count.
  EXPECT_EQ(record.songCount, std::min(counts.songs, 201));
  EXPECT_EQ(record.lastAlbum + 1, std::min(counts.albums, 51));
  EXPECT_EQ(blockWithinLimits(body), counts.songs <= 201 && counts.albums <= 51);
  BlockView view;
  // Giving up is allowed just for a body over the limits. A refusal within them would still give
  // right results through the reader, so this check is what would show it.
  if (!readPlainBlockBody(body, view)) {
    EXPECT_FALSE(blockWithinLimits(body)) << "a plain block within the limits must be taken";
    return;
  }
  // Sizes are asserted first because back() needs a list that is not empty. Equal sizes and equal
  // last entries then show that both readers cut at the same place.
  ASSERT_EQ(static_cast<int>(view.songs.size()), record.songCount);
  ASSERT_EQ(static_cast<int>(view.albums.size()), record.lastAlbum + 1);
  EXPECT_EQ(view.songs.back().title, record.songs[record.songCount - 1].title);
  EXPECT_EQ(view.albums.back(), record.albums[record.lastAlbum]);
}

// The nine pairs combine one below, at and one above the song limit of 201 with the same three
// steps around the album limit of 51.
INSTANTIATE_TEST_SUITE_P(Counts, BlockAtItsLimits,
                         ::testing::Values(Counts{200, 50}, Counts{201, 50}, Counts{202, 50}, Counts{200, 51},
                                           Counts{201, 51}, Counts{202, 51}, Counts{200, 52}, Counts{201, 52},
                                           Counts{202, 52}),
                         [](const auto& info) {
                           // Gives names such as "201Songs51Albums". GoogleTest needs them to be
                           // unique and made of letters, digits or underscores.
                           return std::to_string(info.param.songs) + "Songs" + std::to_string(info.param.albums) +
                                  "Albums";
                         });

}  // namespace
}  // namespace melvo
