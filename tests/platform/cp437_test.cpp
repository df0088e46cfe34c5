/*
 * Checks the CP437 mapping by byte, by glyph and as UTF-8 text, with literal pairs and a round
 * trip over the upper half.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

TEST(Cp437, GlyphsOfTheScreens) {
  struct Case {
    unsigned char byte;
    char32_t glyph;
  };
  for (Case c : {Case{0x00, 0x20}, Case{0x01, 0x263A}, Case{0x0E, 0x266B}, Case{0x18, 0x2191},
                 Case{0x1B, 0x2190}, Case{0x41, 0x41}, Case{0x7F, 0x2302}, Case{0x82, 0xE9},
                 Case{0xB0, 0x2591}, Case{0xB3, 0x2502}, Case{0xC9, 0x2554}, Case{0xDB, 0x2588},
                 Case{0xDC, 0x2584}, Case{0xE1, 0xDF}, Case{0xFE, 0x25A0}, Case{0xFF, 0x20}}) {
    EXPECT_EQ(cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
  }
}

TEST(Cp437, EveryUpperHalfByteComesBackFromItsGlyph) {
  // The loop stops at 0xFE because 0xFF is shown as an ordinary space, the same glyph as 0x20, and
  // so can't be told from it on the way back. The no-break space below is what gives 0xFF.
  for (int byte = 0x80; byte <= 0xFE; ++byte) {
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<unsigned char>(byte))), byte);
  }
  EXPECT_EQ(unicodeToCp437(0x00A0), 0xFF);
  EXPECT_EQ(unicodeToCp437(0x20AC), -1);  // euro
  EXPECT_EQ(unicodeToCp437(0x263A), -1);  // the glyph of a control byte is not typed as one
  EXPECT_EQ(unicodeToCp437('Q'), 'Q');
}

TEST(Cp437, Utf8Encoding) {
  EXPECT_EQ(cp437ToUtf8("A\xb0\x0e\xff"), "A\xe2\x96\x91\xe2\x99\xab ");
  std::string four;
  appendUtf8(four, 0x1F600);
  EXPECT_EQ(four, "\xf0\x9f\x98\x80");
  std::string two;
  appendUtf8(two, 0xE9);
  EXPECT_EQ(two, "\xc3\xa9");
}

}  // namespace
}  // namespace melvo
