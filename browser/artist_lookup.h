// Turning a typed artist name into an index of the artist list.
#pragma once

#include <optional>
#include <string>

#include "browser/browser_state.h"

namespace melvo::browser {

// The whole name as main name, else the lists' form "MAIN, SECOND", else
// split at the first blank, else at the last blank (second part before it,
// main name after it); all of it exactly, then with accents folded. On
// failure it sounds the two falling tones (a name without a blank) or the
// beep, and gives nothing.
std::optional<int> lookupArtist(BrowserState& state, const std::string& name);

}  // namespace melvo::browser
