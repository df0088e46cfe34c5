// The browser's screens. Each draws itself, runs its input loop and
// returns where the user goes next.
#pragma once

#include "browser/browser_state.h"

namespace melvo::browser {

// From the first step to the first screen (ends the program on a fatal
// start-up error).
Destination startBrowser(BrowserState& state);

Destination runOptionsMenu(BrowserState& state);
Destination runCommandMode(BrowserState& state);
Destination runArtistList(BrowserState& state, bool clearFirstDraw);
Destination openArtist(BrowserState& state);
Destination runAlbumList(BrowserState& state);
// `selection` >= 0: that entry of the album's songs, else the first.
Destination runSongListByAlbum(BrowserState& state, int selection);
// `selection` >= 0: that song, else the one selected last time.
Destination runAllSongs(BrowserState& state, int selection);

}  // namespace melvo::browser
