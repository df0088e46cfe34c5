/*
 * Drives FieldScanner and FieldReader over the same generated texts, one random read at a time.
 * Each step first compares end of text, then the outcome of the same kind of read, so a scanner
 * that consumes too much or too little shows up at a later step. A second test fixes when the
 * scanner hands out a copied field.
 */
#include "browser/search_scanner.h"

#include <gtest/gtest.h>

#include <random>

#include "common/field_reader.h"
#include "common/letter_files.h"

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
