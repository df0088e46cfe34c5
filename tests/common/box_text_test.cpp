/*
 * Holds the helpers that build rows, edges and padded texts for boxes to the exact bytes they
 * give, all through one table of cases.
 */
#include "kit/box_text.h"

#include <gtest/gtest.h>

#include "kit/screen_kit.h"

namespace melvo {
namespace {

TEST(BoxText, RowsAreTheirGlyphsInOrder) {
  struct Case {
    // The expected literals are split after \xB3 where a letter follows, since A and B are hex
    // digits and would be taken into the escape.
    std::string made, expected, what;
  } cases[] = {
      {chars('x', 3), "xxx", "a run"},
      {chars('x', 0) + chars('x', -2), "", "no run below one"},
      {chars(glyph::kVertical), "\xB3", "one glyph"},
      {boxRow(glyph::kDTopLeft, glyph::kDHorizontal, 3, glyph::kDTopRight), "\xC9\xCD\xCD\xCD\xBB", "filled row"},
      {boxRow(glyph::kDVertical, " Y ", glyph::kDVertical), "\xBA Y \xBA", "row round a text"},
      {boxEdge(glyph::kBottomLeft, 2, glyph::kBottomRight), "\xC0\xC4\xC4\xD9", "single edge"},
      {sidedRow("AB", 4), "\xB3" "AB  \xB3", "text padded inside"},
      {sidedRow("ABCDE", 4), "\xB3" "ABCDE\xB3", "a longer text stays whole"},
      {padRight("AB", 4), "AB  ", "padded"},
      {padRight("ABCDE", 4), "ABCDE", "never cut"},
      {fitTo("AB", 4), "AB  ", "fitted short"},
      {fitTo("ABCDE", 4), "ABCD", "fitted long"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.expected) << c.what;
}

}  // namespace
}  // namespace melvo
