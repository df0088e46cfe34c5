#include "editor/open_artist.h"

#include "catalog/artist_match.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "editor/frame.h"

namespace melvo {

std::string letterFullText(const std::string& letter) {
  return "You have too many " + letter + " artists to add another! (150 artists per letter max)";
}

Go openArtist(EditorState& state, bool picked) {
  Kit& kit = state.kit;
  OpenArtist& open = state.open;
  open = OpenArtist{};
  kit.colour(7, 0);
  ArtistEntry name = picked ? state.artists.entries[state.current] : state.typed.split();
  std::string letter = letterOf(name.mainName);
  if (!picked && !findArtistExact(state.artists, name.mainName, name.secondPart)) {
    // BJORK typed for the listed BJÖRK opens that artist, never a twin.
    if (std::optional<int> listed = findArtistFolded(state.artists, name.mainName, name.secondPart))
      name = state.artists.entries[*listed];
  }
  if (!picked) {
    // Only names under a letter A to Z can be filed.
    if (!fileableMainName(name.mainName)) {
      kit.beep();
      return Go::ArtistScreenKeepName;
    }
    if (countOfLetter(state.letters, letter) >= kMaxArtistsPerLetter) {
      kit.putChars(3, 1, ' ', kColumns);
      kit.putText(3, 1, letterFullText(letter));
      kit.pauseFor(kMessagePause);
      return Go::ArtistScreenKeepName;
    }
  }
  FoundArtist search = findArtist(*state.catalog, letter, name.mainName, name.secondPart, open.record);
  FindResult found = search.result;
  open.record.mainName = name.mainName;
  open.record.secondPart = name.secondPart;
  if (search.unreadable) {
    // Not a new artist: the letter file is there, but cannot be read.
    kit.putChars(3, 1, ' ', kColumns);
    warn(kit, 3, 1, "I can't read the letter file " + filePath(kit.settings.filesPath, letter) +
                        "--the artist was not opened!");
    return Go::ArtistScreenKeepName;
  }
  if (search.overLimits) {
    // Saving it from memory would drop the lines past the limits: it is
    // left in its letter file exactly as it is.
    drawFrame(state, ScreenKind::ArtistList, FrameDepth::PatternOnly);
    drawFrame(state, ScreenKind::ArtistList, FrameDepth::WorkArea);
    kit.slots(kSlotText, kSlotTextBack);
    kit.putText(9, 3, "This artist is over the limits of 201 songs and 51 albums--");
    warn(kit, 10, 3, "it was not opened and stays in its letter file as it is.");
    return picked ? Go::ArtistScreen : Go::ArtistScreenKeepName;
  }
  if (found == FindResult::Found) {
    open.status = ArtistStatus::Existing;
    open.loaded = open.record;
    open.loadedFound = true;
  } else if (!picked) {
    open.status = found == FindResult::NoFile ? ArtistStatus::NewWithNewLetter
                                              : ArtistStatus::NewInExistingLetter;
  } else {
    // The list named an artist its letter file no longer holds.
    drawFrame(state, ScreenKind::ArtistList, FrameDepth::PatternOnly);
    drawFrame(state, ScreenKind::ArtistList, FrameDepth::WorkArea);
    kit.slots(kSlotText, kSlotTextBack);
    warn(kit, 9, 3, "Selected artist was not found, re-loading list...");
    return Go::Rebuild;
  }
  clampAlbumNumbers(open.record);
  // A number below the first album (a file edited by hand) means the first.
  for (Song& song : open.record.songs)
    if (song.album < 0) song.album = 0;
  int entry = entryLine(open.record);
  open.cursor = entry < kMaxSongs ? entry : kMaxSongs - 1;
  // Without an album there is nothing to file songs under: ask for one.
  if (open.record.albums[open.defaultAlbum].empty()) return Go::AlbumSelection;
  return Go::SongList;
}

}  // namespace melvo
