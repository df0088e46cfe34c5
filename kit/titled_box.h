// Titled boxes: a menu or a prompt under a title row and a rule.
#pragma once

#include <string>
#include <vector>

#include "kit/box_text.h"
#include "kit/screen_kit.h"

namespace melvo {

// A menu box in the current colour from row `top`: a title row, a rule
// and one row for each line.
void drawTitledBox(Kit& kit, int top, int left, int inner, const std::string& title,
                   const std::vector<std::string>& lines);

}  // namespace melvo
