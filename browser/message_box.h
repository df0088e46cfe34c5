// A short notice in a box over the current screen, for failures the
// user must see (a program of the suite that is not there).
#pragma once

#include <string>

#include "browser/browser_state.h"

namespace melvo::browser {

// Beeps, shows the text and waits for a key or a click; the caller redraws.
void showNotice(BrowserState& state, const std::string& text);

}  // namespace melvo::browser
