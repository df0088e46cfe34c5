// The album scan reads only the blocks where the title may stand; over
// random letter files it must find exactly what reading every block the
// walker gives finds: NUL bytes, lone CR or LF line ends, quoted and
// padded titles, and blocks past the 150th.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "album_editor/album_scan.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "catalog/open_catalog.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kAlbum = "AB C";

// Every block of every file read in full.
std::vector<AlbumLine> everyBlockRead(const std::vector<std::string>& texts) {
  std::vector<AlbumLine> lines;
  auto record = std::make_unique<ArtistRecord>();
  for (const std::string& text : texts) {
    BlockWalker walker(text);
    BlockSpan block;
    while (walker.next(block)) {
      FieldReader body(walker.body(block), FieldReader::Text::Part);
      readBlockBody(body, *record);
      for (int j = 0; j <= record->lastAlbum; ++j) {
        if (record->albums[j] != kAlbum) continue;
        for (int i = 0; i < record->songCount; ++i)
          if (record->songs[i].album == j && !record->songs[i].title.empty())
            lines.push_back(AlbumLine{block.header.mainName, block.header.secondPart, record->songs[i].title});
      }
    }
  }
  return lines;
}

std::string randomFile(std::mt19937& random, int blocks) {
  const char* const ends[] = {"\r\n", "\n", "\r"};
  using namespace std::string_literals;
  const std::string albums[] = {"AB C"s, " AB C "s, "\"AB C\""s, "AB\0 C"s, "A\0B C"s, "XAB C"s, "AB CD"s,
                                "AB C,"s, "OTHER"s, "\tAB C"s, "\"AB C"s, "AB C\0"s};
  std::string text;
  auto line = [&](const std::string& bytes) { text += bytes + ends[random() % 3]; };
  for (int b = 0; b < blocks; ++b) {
    line("ARTIST " + std::to_string(b) + (random() % 400 == 0 ? std::string(1, '\0') : "") + ", X");
    int songs = static_cast<int>(random() % 3);
    for (int s = 0; s < songs; ++s) line("SONG " + std::to_string(s) + ",  " + std::to_string(random() % 3));
    line("**AL%**");
    for (int a = static_cast<int>(random() % 3); a >= 0; --a) {
      std::string title = albums[random() % 12];
      // NUL bytes in a few files only, so that most are read the fast way.
      if (title.find('\0') != std::string::npos && random() % 4 != 0) title = kAlbum;
      line(title);
    }
    if (random() % 6 != 0) line("");
  }
  return text;
}

TEST(AlbumScanWalk, FindsWhatReadingEveryBlockFinds) {
  std::mt19937 random(29);
  for (int round = 0; round < 60; ++round) {
    TestDrive drive;
    std::vector<std::string> texts;
    // Some files run past the 150 blocks that are read.
    for (int k = 0; k < 3; ++k)
      texts.push_back(randomFile(random, static_cast<int>(random() % 4 == 0 ? 150 + random() % 80 : 1 + random() % 60)));
    drive.writeCatalog({{"A", texts[0]}, {"B", texts[1]}, {"C", texts[2]}});
    ScriptedPlatform platform(drive.root());
    LetterTable letters;
    ASSERT_TRUE(readDfe(openCatalog(platform, "C:\\CATALOG"), letters));
    auto table = std::make_unique<AlbumTable>();
    int found = scanAlbum(platform, "C:\\CATALOG", letters, kAlbum, *table, nullptr);
    std::vector<AlbumLine> expected = everyBlockRead(texts);
    ASSERT_EQ(found, static_cast<int>(expected.size())) << "round " << round;
    for (int i = 0; i < found && i < kAlbumLines; ++i) {
      EXPECT_EQ(table->lines[i].mainName, expected[i].mainName) << "round " << round << " line " << i;
      EXPECT_EQ(table->lines[i].secondPart, expected[i].secondPart) << "round " << round << " line " << i;
      EXPECT_EQ(table->lines[i].song, expected[i].song) << "round " << round << " line " << i;
    }
  }
}

}  // namespace
}  // namespace melvo::testing
