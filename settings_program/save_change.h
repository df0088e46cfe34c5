// Saving a confirmed change, and saying so on the screen when the file
// cannot be written.
#pragma once

#include "kit/screen_kit.h"

namespace melvo {

// Writes to \CUSTOM.MLV what kit.settings holds unlike the file as this
// program last read or wrote it (another program's save since then stays);
// kit.settings then holds the file's fields. When that fails, kit.settings
// goes back to `before`, a message box says the change was not saved, and
// the result is false; the caller redraws its screen.
bool saveChange(Kit& kit, const Settings& before);
// The settings as loaded at start: what a save compares with.
void noteSettingsRead(const Settings& settings);

}  // namespace melvo
