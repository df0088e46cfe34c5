// The result screens of the catalog-wide searches, over the state's
// results: the artists that sing a song, and the two-column screen of the
// album and keyword searches with its movable divider.
#pragma once

#include "browser/browser_state.h"

namespace melvo::browser {

Destination showArtistsBySong(BrowserState& state);
// `kind` SongsByAlbum or KeywordSearch (the keyword's forward actions).
Destination showResultColumns(BrowserState& state, ScreenKind kind, const char* helpTopic);

}  // namespace melvo::browser
