// The password that guards the settings and the catalog editor.
#pragma once

#include "browser/browser_state.h"

namespace melvo::browser {

// True when the typed text equals the stored password (at once when there
// is none); a wrong one sounds the alarm. ESC cancels without it.
bool askPassword(BrowserState& state);

}  // namespace melvo::browser
