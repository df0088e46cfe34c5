/*
 * Opens the current artist: its block is read into the shared record, and the album list or the
 * list of all songs follows. The songs of one album are picked out of that record, so a block has
 * to be loaded before buildAlbumSongs runs.
 */
#include "browser/artist_opening.h"

#include "browser/screens.h"
#include "catalog/letter_reading.h"

namespace melvo::browser {

std::optional<Destination> loadSelectedArtist(BrowserState& state) {
  const ArtistEntry& artist = state.currentArtist();
  std::string letter = artist.mainName.substr(0, 1);
  switch (loadArtist(*state.catalog, letter, artist.mainName, artist.secondPart,
                     state.record)) {
    case FindResult::Found: return std::nullopt;
    case FindResult::NoFile: return Destination::restart(true);
    case FindResult::NotFound: break;
  }
  return Destination::restart(false);
}

void buildAlbumSongs(BrowserState& state) {
  state.albumSongs.fill("");
  state.lastAlbumSong = -1;
  for (int i = 0; i < state.record.songCount; ++i) {
    const Song& song = state.record.songs[i];
    // Each song holds its album's index, so selection 2 keeps the songs whose album is 2;
    // lastAlbumSong stays -1 when none match.
    if (song.album == state.albumList.selection) state.albumSongs[++state.lastAlbumSong] = song.title;
  }
}

Destination openArtist(BrowserState& state) {
  if (std::optional<Destination> restart = loadSelectedArtist(state)) return *restart;
  state.albumList.selection = 0;
  state.cameFromCommandMode = false;
  // An artist without albums goes to the songs even if only the name was typed.
  if (state.record.lastAlbum >= 0 && !state.songsWanted) return Destination::to(Destination::Kind::AlbumList);
  state.songsWanted = false;
  return Destination::allSongs();
}

}  // namespace melvo::browser
