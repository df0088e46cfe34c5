/*
 * Holds the streaming LetterScan to the same result as BlockWalker, which reads a whole text at
 * once. Random and hand-picked texts are cut into pieces and fed to the scan, and the names found
 * must match the walker's wherever the cuts fall. The last tests go through the platform's
 * piecewise file reading, first alone and then under a full scanCatalog.
 */
#include "catalog/letter_scan.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/letter_reading.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

// The names as the block walker reads them over the whole text.
std::vector<ArtistEntry> namesByWalker(const std::string& text, int limit) {
  std::vector<ArtistEntry> names;
  BlockWalker walker(text);
  BlockSpan block;
  // The limit is tested before next(), so the walker does not read a block that would then be
  // dropped.
  while (static_cast<int>(names.size()) < limit && walker.next(block))
    names.push_back(ArtistEntry{block.header.mainName, block.header.secondPart});
  return names;
}

// The scan fed in pieces whose sizes follow `sizes` in turn.
std::vector<ArtistEntry> namesInPieces(const std::string& text, int limit, const std::vector<size_t>& sizes) {
  // The scan writes straight into this buffer through data(), so the vector must not be resized
  // until the scan is done.
  std::vector<ArtistEntry> out(static_cast<size_t>(limit) + 1);
  LetterScan scan(out.data(), limit);
  // Sizes are used in rotation and cut to what is left: 5 bytes with sizes 2 and 40 go in as 2 and
  // 3. A size must be at least 1, or the loop would not advance.
  for (size_t at = 0, turn = 0; at < text.size(); ++turn) {
    size_t size = std::min(sizes[turn % sizes.size()], text.size() - at);
    bool more = scan.take(std::string_view(text).substr(at, size));
    at += size;
    if (!more) break;
  }
  // Called after an early stop as well as at the end of the text, and before count() is read, so
  // that a block still open at the end can be settled.
  scan.finish();
  out.resize(static_cast<size_t>(scan.count()));
  return out;
}

// Joins the names into one string, such as "[BX|][A|P]", so a failed comparison prints both lists
// in full.
std::string shown(const std::vector<ArtistEntry>& names) {
  std::string text;
  for (const ArtistEntry& e : names) text += "[" + e.mainName + "|" + e.secondPart + "]";
  return text;
}

// Blocks with damage anywhere: lone CRs, LF-only line ends, empty lines
// where none belong, quotes, commas, NUL, 1Ah inside and at the end, a
// byte-order mark at the start or inside.
TEST(LetterScan, ReadsWhatTheWalkerReadsWhereverThePiecesEnd) {
  // The fixed seed makes each run use the same texts, so a failing round can be repeated.
  std::mt19937 random(3);
  const char* const bits[] = {"A", "B", ", ", "\r\n", "\n", "\r", "\"", "\x1a", "",
                              "SONG, 1\r\n", "**AL%**\r\n", "\r\n\r\n", " ", "\t", "\xEF\xBB\xBF", "\xEF"};
  const std::string nul(1, '\0');
  for (int round = 0; round < 6000; ++round) {
    std::string text;
    int parts = static_cast<int>(random() % 40);
    for (int i = 0; i < parts; ++i) {
      // Entry 8 of the table is an empty placeholder for NUL. A std::string built from a C string
      // ends at the first NUL, so that byte has to come from a string of its own.
      size_t pick = random() % 16;
      text += pick == 8 ? nul : std::string(bits[pick]);
    }
    // About one round in four sets a limit of 1 to 3, so that the scan also stops in the middle of
    // a text.
    int limit = random() % 4 == 0 ? 1 + static_cast<int>(random() % 3) : 150;
    std::vector<size_t> sizes;
    // Sizes reach 3 or 40 bytes. The short ones split CR from LF and cut through the three bytes
    // of a byte-order mark.
    for (int i = 0; i < 3; ++i) sizes.push_back(1 + random() % (random() % 2 ? 3 : 40));
    ASSERT_EQ(shown(namesByWalker(text, limit)), shown(namesInPieces(text, limit, sizes)))
        << "round " << round << " text " << ::testing::PrintToString(text);
  }
}

TEST(LetterScan, EndsAndEndMarks) {
  // Feeding one byte at a time puts a piece boundary at each position, which suits these texts
  // that break off inside a line end or a byte-order mark.
  const std::vector<size_t> bytes{1};
  for (const std::string& text :
       {std::string(""), std::string("H"), std::string("H\r"), std::string("H\r\n\r"),
        std::string("H1\r\n\r\n\x1a\x1a"), std::string("H1\r\n\r\n\x1a\x1aX"), std::string("H1\n\nH2,P\n\x1a\n\nH3"),
        std::string("\r\n\r\nH2"), std::string("H1\rS\r\rH2\r\rH3"), std::string("\xEF\xBB\xBFH1, P"),
        std::string("\xEF\xBB"), std::string("\xEF\xBB\xBF\x1a"), std::string("\x1a\x1a\x1aH")}) {
    EXPECT_EQ(shown(namesByWalker(text, 150)), shown(namesInPieces(text, 150, bytes)))
        << ::testing::PrintToString(text);
  }
}

// The host's pieces, small here, together are the file.
struct SmallPieces : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  // With 4096 bytes to a piece, files of a few kilobytes already need several.
  bool readFileInPieces(const std::string& dosPath, const TakePiece& take) override {
    return readHostFileInPieces(dosPath, take, 4096);
  }
};

TEST(LetterScan, HostPiecesAreTheFile) {
  TestDrive drive;
  std::string text;
  // The text ends up a little over 12,388 bytes: three whole pieces of 4096 and a short fourth.
  for (int i = 0; text.size() < 3 * 4096 + 100; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  drive.write("CATALOG/A", text);
  SmallPieces platform(drive.root());
  std::string joined;
  int pieces = 0;
  EXPECT_TRUE(platform.readFileInPieces("C:\\CATALOG\\a", [&](std::string_view piece) {
    joined += piece;
    ++pieces;
    return true;
  }));
  EXPECT_EQ(text, joined);
  EXPECT_EQ(4, pieces);
  // A taker that wants no more stops the reading.
  pieces = 0;
  // Stopping early counts as success: the second call returns false, reading ends there, and the
  // result is still true. A missing file or a folder gives false.
  EXPECT_TRUE(platform.readFileInPieces("C:\\CATALOG\\A", [&](std::string_view) { return ++pieces < 2; }));
  EXPECT_EQ(2, pieces);
  EXPECT_FALSE(platform.readFileInPieces("C:\\CATALOG\\B", [](std::string_view) { return true; }));
  EXPECT_FALSE(platform.readFileInPieces("C:\\CATALOG", [](std::string_view) { return true; }));
}

// The whole scan through small pieces of the host's files.
TEST(LetterScan, CatalogScanInSmallPieces) {
  TestDrive drive;
  std::string a, b;
  // Names fall from ART999 to ART800, the reverse of sorted order. The first 150 blocks end at
  // ART850, which therefore heads the sorted list.
  for (int i = 0; i < 200; ++i) a += "ART" + std::to_string(999 - i) + ", P\r\nSONG " + std::to_string(i) + ", 0\r\n**AL%**\r\n\r\n";
  // The 1Ah behind the empty line must not count as another block, so B holds one artist.
  b = "BX, \r\n\r\n\x1a";
  drive.writeCatalog({{"A", a}, {"B", b}});
  SmallPieces platform(drive.root());
  struct Tables {
    ArtistList artists;
    LetterTable letters;
  };
  auto tables = std::make_unique<Tables>();
  ASSERT_EQ(ScanResult::Done, scanCatalog(openCatalog(platform, "C:\\CATALOG"), tables->artists, tables->letters));
  EXPECT_EQ(150, tables->letters.slots[0].count);
  EXPECT_EQ(1, tables->letters.slots[1].count);
  // 150 artists from A and one from B make 151, so the last index is 150.
  ASSERT_EQ(150, tables->artists.lastArtist);
  EXPECT_EQ("ART850", tables->artists.entries[0].mainName);
  EXPECT_EQ("P", tables->artists.entries[0].secondPart);
  EXPECT_EQ("BX", tables->artists.entries[150].mainName);
}

}  // namespace
}  // namespace melvo
