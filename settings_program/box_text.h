// Pieces of the single-line boxes the settings screens are drawn with.
#pragma once

#include <string>
#include <vector>

#include "common/screen_kit.h"

namespace melvo {

// `count` times the code page 437 character `ch`.
std::string chars(unsigned char ch, int count = 1);
// A box edge: `left`, `inner` horizontal lines, `right`.
std::string boxEdge(unsigned char left, int inner, unsigned char right);
// A box row: a vertical line, the text padded with blanks to `inner`, a
// vertical line.
std::string boxRow(const std::string& text, int inner);

// A menu box in the current colour from row `top`: a title row, a rule
// and one row for each line.
void drawTitledBox(Kit& kit, int top, int left, int inner, const std::string& title,
                   const std::vector<std::string>& lines);

}  // namespace melvo
