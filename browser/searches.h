// The three catalog-wide searches and their result screens. Each runs its
// search box over every letter file, shows its result screen and returns
// where the user goes next; the dispatcher has already put the objective
// into the state (songName, albumName or keyword) before the call.
//
// What the searches may rely on:
// - the state's came-from-command-mode mark says where ESC during the
//   search leads: command mode when set; else the current artist's
//   all-songs list (artists by song) or album list (songs by album);
// - drawListFrame (list_frame.h) draws the frame of kinds 5, 7 and 8 with
//   their titles from the state, drawListWindow the window of 55-column
//   rows and showPositionCounter the counter;
// - lookupArtist (artist_lookup.h) is the artist lookup with its failure
//   sounds, returning the index found;
// - loadSelectedArtist (artist_opening.h) reads the artist at
//   artistSelection into the record, or gives the restart to go to;
// - results, resultWindow and divider of the state
//   belong to the result screens.
// Destinations they return: CommandMode, ArtistList, AllSongs(selection),
// AlbumList, OpenArtist, one of the searches again, or Restart(beep).
#pragma once

#include "browser/browser_state.h"

namespace melvo::browser {

Destination runArtistsBySong(BrowserState& state);  // the song name in state.songName
Destination runSongsByAlbum(BrowserState& state);   // the album name in state.albumName
Destination runKeywordSearch(BrowserState& state);  // the keyword in state.keyword

}  // namespace melvo::browser
