// The change screens of the settings menu. Each is drawn over the menu,
// saves \CUSTOM.MLV when the user confirms a change, and returns to it.
#pragma once

#include "kit/screen_kit.h"

namespace melvo {

void changeStartupMode(Kit& kit);
void changePassword(Kit& kit);

enum class PathSetting { Programs, Files };
void changePath(Kit& kit, PathSetting which);

}  // namespace melvo
