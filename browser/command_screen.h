// The command-mode screen: the two boxes with the formats and the key
// legend, their zones, and the input line with its cursor mark.
#pragma once

#include <string>

#include "kit/screen_kit.h"

namespace melvo::browser {

void drawCommandScreen(Kit& kit);
void drawInputLine(Kit& kit, const std::string& text);

inline constexpr int kInputRow = 19;
inline constexpr int kInputColumn = 15;

}  // namespace melvo::browser
