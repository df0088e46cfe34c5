// Two programs on one artist: a save first compares the block on disk with
// the block as it was when the artist was opened, so that a save made by
// another program meanwhile is never written over unseen.
#pragma once

#include <string>
#include <vector>

#include "catalog/letter_reading.h"
#include "editor/editor_state.h"

namespace melvo {

// Whether the block found now (`found`, `now`) differs from the one the
// open artist was loaded from (a new artist: whether one appeared).
bool changedSinceOpened(const OpenArtist& open, FindResult found, const ArtistRecord& now);

// What the other program's version brought into the open artist.
struct OtherChanges {
  std::vector<std::string> songsIn, songsOut, songsMoved, albumsIn, albumsOut;
};

// Takes the other program's changes into the open artist: what it added,
// removed or moved to another album comes in wherever the user left that
// song (or album) as it was when the artist was opened; what the user
// changed stays as the user has it. `now` becomes the block the next save
// compares with. False, and nothing changed, when the result would not fit
// (201 songs, 51 albums).
bool takeInOtherVersion(OpenArtist& open, const ArtistRecord& now, OtherChanges& taken);

}  // namespace melvo
