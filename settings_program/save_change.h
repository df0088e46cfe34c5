// Saving a confirmed change, and saying so on the screen when the file
// cannot be written.
#pragma once

#include "common/screen_kit.h"

namespace melvo {

// Writes kit.settings to \CUSTOM.MLV. When that fails, kit.settings goes
// back to `before`, a message box says the change was not saved, and the
// result is false; the caller redraws its screen.
bool saveChange(Kit& kit, const Settings& before);

}  // namespace melvo
