// The box at the bottom of the screen that the password and path screens
// share: its frame, its key-only entry field and its Y/N confirmation.
#pragma once

#include <optional>
#include <string>

#include "kit/screen_kit.h"

namespace melvo {

// Hides the pointer and draws the shadow; done once per screen.
void drawChangeBoxShadow(Kit& kit);
// Rows 19 to 22 from column 20, with `upper` and `lower` as rows 20 and 21.
void drawChangeBox(Kit& kit, const std::string& upper, const std::string& lower);

// Reads an entry from the keyboard alone (the mouse is not read while
// typing): Enter gives the text, Escape nothing. A key beyond `limit`
// characters beeps. Characters the settings file cannot hold as written
// (controls, the comma and the double quote, which would shift or swallow
// the fields after them) are not taken.
std::optional<std::string> readEntry(Kit& kit, int row, int column, int width, size_t limit,
                                     bool masked);

// Shows `text` and "Is this correct? (Y/N)" in the box; true on Y.
bool confirmed(Kit& kit, const std::string& text);

}  // namespace melvo
