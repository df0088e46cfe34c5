#include "browser/search_scanner.h"

#include <gtest/gtest.h>

#include <random>

#include "catalog/block_body.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"

namespace melvo {
namespace {

// The scanner must read every text exactly as the suite's readers do, so
// it is run side by side with them over texts full of awkward bytes.
TEST(FieldScanner, ReadsLikeTheFieldReaderOnAwkwardTexts) {
  // The NUL is appended apart because a string built from a literal ends at the first NUL.
  const std::string alphabet = std::string("AB ,\"\r\n\t1-\x1a") + '\0';
  // The fixed seed gives the same texts and read order on each run, so a traced round and step can
  // be reproduced.
  std::mt19937 random(20240611);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    FieldReader reader(text);
    FieldScanner scanner(text);
    for (int step = 0; step < 20; ++step) {
      SCOPED_TRACE("text #" + std::to_string(round) + " step " + std::to_string(step));
      ASSERT_EQ(reader.atEnd(), scanner.atEnd());
      switch (random() % 3) {
        case 0: {
          std::optional<std::string> expected = reader.readField();
          std::string_view got;
          ASSERT_EQ(expected.has_value(), scanner.field(got));
          if (expected) {
            ASSERT_EQ(*expected, std::string(got));
          }
          break;
        }
        case 1: {
          std::optional<int16_t> expected = reader.readIntegerField();
          int16_t got = 0;
          ASSERT_EQ(expected.has_value(), scanner.integerField(got));
          if (expected) {
            ASSERT_EQ(*expected, got);
          }
          break;
        }
        default: {
          std::optional<BlockHeader> expected = readHeader(reader);
          std::string mainName, secondPart;
          ASSERT_EQ(expected.has_value(), scanner.header(mainName, secondPart));
          if (expected) {
            ASSERT_EQ(expected->mainName, mainName);
            ASSERT_EQ(expected->secondPart, secondPart);
          }
        }
      }
    }
  }
}

// Where each search's field-by-field reading of a block body ends: songs
// up to the marker (`limit` of them at most, the numbers read as numbers or
// as text), then album titles up to an empty one. npos when the text ran out.
size_t bodyEnd(std::string_view text, size_t from, int limit, bool numbers) {
  FieldScanner in(text);
  std::string mainName, secondPart;
  in.header(mainName, secondPart);
  if (in.position() != from) return std::string_view::npos;
  std::string_view field;
  int16_t number = 0;
  bool marker = false;
  for (int i = 0; i < limit && !marker; ++i) {
    if (!in.field(field)) return std::string_view::npos;
    marker = isAlbumMarker(field);
    if (!marker && !(numbers ? in.integerField(number) : in.field(field))) return std::string_view::npos;
  }
  if (!marker && limit == kMaxSongs && numbers && !in.field(field)) return std::string_view::npos;
  do {
    if (!in.field(field)) return std::string_view::npos;
  } while (!field.empty());
  return in.position();
}

// A block passed whole ends where every search's reading of it ends.
TEST(FieldScanner, PassesABlockOnlyWhereEveryReadingEndsIt) {
  const std::string odd = std::string(",\" \t\r\n*1") + '\0';
  std::mt19937 random(20261224);
  int passed = 0;
  for (int round = 0; round < 20000; ++round) {
    const char* ends[] = {"\r\n", "\n", "\r"};
    std::string end = ends[random() % 3];
    std::string text = "MAIN, SECOND" + end;
    // Past 201 songs the rest are read as album titles.
    int songs = static_cast<int>(round % 10 == 0 ? 199 + random() % 5 : random() % 8);
    for (int s = 0; s < songs; ++s) {
      std::string number = s + 1 == songs && songs > 8 && random() % 2 ? "" : std::to_string(random() % 60);
      text += "SONG " + std::string(1 + random() % 12, 'A') + ",  " + number + end;
    }
    text += std::string(kAlbumMarker) + end;
    int albums = static_cast<int>(random() % 4);
    for (int a = 0; a < albums; ++a) text += "ALBUM " + std::string(1 + random() % 9, 'B') + end;
    text += end + "NEXT, " + end + std::string(80, 'X');
    for (int d = static_cast<int>(random() % 3); d > 0; --d) {
      // Within the block, near its end when it is long.
      size_t low = text.size() > 600 ? text.size() - 500 : 14;
      size_t at = low + random() % (text.size() - 90 - low);
      if (random() % 2) {
        text[at] = odd[random() % odd.size()];
      } else {
        text.insert(at, 1, odd[random() % odd.size()]);
      }
    }
    FieldScanner in(text);
    std::string mainName, secondPart;
    in.header(mainName, secondPart);
    size_t from = in.position();
    if (!in.skipBlockBefore(text.size())) continue;
    ++passed;
    SCOPED_TRACE("block #" + std::to_string(round) + ": " + text);
    EXPECT_EQ(bodyEnd(text, from, 1 << 20, true), in.position());
    EXPECT_EQ(bodyEnd(text, from, kMaxSongs, true), in.position());
    EXPECT_EQ(bodyEnd(text, from, kMaxSongs, false), in.position());
  }
  EXPECT_GT(passed, 1000);
}

// Nothing is passed at or after the limit: the block holds the place.
TEST(FieldScanner, KeepsABlockThatReachesTheLimit) {
  std::string text = "MAIN, \r\nSONG ONE,  0\r\n**AL%**\r\nALBUM ONE\r\n\r\n" + std::string(100, 'X');
  FieldScanner in(text);
  std::string mainName, secondPart;
  in.header(mainName, secondPart);
  size_t from = in.position();
  EXPECT_FALSE(in.skipBlockBefore(text.find("ONE")));
  EXPECT_EQ(from, in.position());
  EXPECT_TRUE(in.skipBlockBefore(text.size()));
  EXPECT_EQ(text.find('X'), in.position());
}

// "AB", NUL, "C" is read as "ABC", which is not contiguous in the text, so a view needs a copy.
// "DE" is contiguous and needs none.
TEST(FieldScanner, TellsWhenAFieldWasCopied) {
  std::string text = std::string("AB") + '\0' + "C  ,DE\r\n";
  FieldScanner scanner(text);
  std::string_view field;
  ASSERT_TRUE(scanner.field(field));
  EXPECT_EQ("ABC", field);
  EXPECT_TRUE(scanner.lastFieldCopied());
  ASSERT_TRUE(scanner.field(field));
  EXPECT_EQ("DE", field);
  EXPECT_FALSE(scanner.lastFieldCopied());
  EXPECT_TRUE(scanner.atEnd());
}

}  // namespace
}  // namespace melvo
