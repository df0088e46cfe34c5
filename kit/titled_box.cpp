/*
 * Stacks a title, a rule and the given lines into a single-line box, one putText per row.
 */
#include "kit/titled_box.h"

namespace melvo {

void drawTitledBox(Kit& kit, int top, int left, int inner, const std::string& title,
                   const std::vector<std::string>& lines) {
  kit.putText(top, left, boxEdge(glyph::kTopLeft, inner, glyph::kTopRight));
  kit.putText(top + 1, left, sidedRow(title, inner));
  kit.putText(top + 2, left, boxEdge(glyph::kRuleLeft, inner, glyph::kRuleRight));
  int row = top + 3;
  for (const std::string& line : lines) kit.putText(row++, left, sidedRow(line, inner));
  // row is now one past the last line; without lines the bottom edge lands at top + 3.
  kit.putText(row, left, boxEdge(glyph::kBottomLeft, inner, glyph::kBottomRight));
}

}  // namespace melvo
