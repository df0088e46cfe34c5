/*
 * Turns a picked search result into the next Destination. However the artist is found, its index
 * goes to one helper that selects it, loads its record and looks there for state.songName, so that
 * name must be set first. Both forward functions take their input by value, because the result
 * store is emptied on the way.
 */
#include "browser/search_forward.h"

#include "browser/artist_lookup.h"
#include "browser/artist_opening.h"
#include "browser/search_engine.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;

// The artist at `index` becomes the selected one, is read in, and opens
// on its song.
Destination openOnSong(BrowserState& state, int index) {
  state.artistSelection = index;
  state.artistTop = index;
  state.results.clear();
  if (std::optional<Destination> restart = loadSelectedArtist(state)) return *restart;
  for (int i = 0; i < state.record.songCount; ++i)
    if (state.record.songs[i].title == state.songName) return Destination::allSongs(i);
  return Destination::allSongs();
}

}  // namespace

Destination openResultOnSong(BrowserState& state, std::string mainName, std::string secondPart) {
  const ArtistList& artists = state.artists;
  // lastArtist is an inclusive index, and the first entry with both names equal wins.
  for (int i = 0; i <= artists.lastArtist; ++i)
    if (artists.entries[i].mainName == mainName && artists.entries[i].secondPart == secondPart)
      return openOnSong(state, i);
  return Destination::restart(true);
}

Destination forwardFromKeyword(BrowserState& state, SearchResult entry) {
  switch (entry.kind) {
    case kArtistMatch:
      state.results.clear();
      if (lookupArtist(state, entry.title)) return Destination::to(Kind::OpenArtist);
      return Destination::to(Kind::CommandMode);
    // "(Song) " is seven characters, so "(Song) Name" is looked up as "Name"; a shorter tag would
    // make substr throw.
    case kSongMatch: {
      // The tag is "(Song) " and the artist's display name.
      std::optional<int> found = lookupArtist(state, entry.mainName.substr(7));
      if (!found) return Destination::to(Kind::CommandMode);
      state.songName = entry.title;
      return openOnSong(state, *found);
    }
    default:
      state.results.clear();
      // With this mark set, stopping the album search leads to command mode instead of an album
      // list.
      state.cameFromCommandMode = true;
      return Destination::search(Kind::SongsByAlbum, entry.title);
  }
}

Destination backFromResults(ResultStore& results) {
  results.clear();
  return Destination::artistList();
}

}  // namespace melvo::browser
