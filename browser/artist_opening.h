// Reading the current artist's block from its letter file.
#pragma once

#include <optional>

#include "browser/browser_state.h"

namespace melvo::browser {

// Reads the block of the artist at artistSelection into the record.
// Nothing on success; else the restart to go to (a missing letter file
// restarts with the beep, a missing block without it).
std::optional<Destination> loadSelectedArtist(BrowserState& state);

// The songs of the album at the album list's selection, in song order.
void buildAlbumSongs(BrowserState& state);

}  // namespace melvo::browser
