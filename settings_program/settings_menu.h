// The settings menu, shown at start and after every change screen.
#pragma once

#include "kit/screen_kit.h"

namespace melvo {

// Draws the menu and waits for a choice: '1' to '6', or Escape (27).
int settingsMenu(Kit& kit);

}  // namespace melvo
