// Two programs on one artist: a save first compares the block on disk with
// the block as it was when the artist was opened, so that a save made by
// another program meanwhile is never written over unseen.
#pragma once

#include "common/letter_files.h"
#include "editor/editor_state.h"

namespace melvo {

// Whether the block found now (`found`, `now`) differs from the one the
// open artist was loaded from (a new artist: whether one appeared).
bool changedSinceOpened(const OpenArtist& open, FindResult found, const ArtistRecord& now);

// Adds to the open artist what the other program added: the songs of `now`
// that the block did not hold when it was opened and the editor does not
// hold, each on its album (added when missing). The editor's own songs and
// deletions stay. `now` becomes the block the next save compares with once
// all of them are in; false while not all fit (201 songs, 51 albums).
bool takeInOtherVersion(OpenArtist& open, const ArtistRecord& now);

}  // namespace melvo
