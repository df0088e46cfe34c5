// Where a search result leads forward: to its artist's song, or, for a
// keyword result, by its kind.
#pragma once

#include "browser/browser_state.h"

namespace melvo::browser {

// The result's artist opened on its all-songs list, on the first song
// titled state.songName (the list's selection kept when none is); a
// restart when the artist is no longer in the artist list.
Destination openResultOnSong(BrowserState& state, std::string mainName, std::string secondPart);

// A keyword result: the artist (by the lookup of its display name), the
// song in its artist's all-songs list, or all songs of the album title.
Destination forwardFromKeyword(BrowserState& state, SearchResult entry);

// Back from a result screen: the results are dropped, the artist list comes.
Destination backFromResults(ResultStore& results);

}  // namespace melvo::browser
