#include "editor/save_conflict.h"

namespace melvo {
namespace {

bool holdsTitle(const ArtistRecord& record, const std::string& title) {
  for (const Song& song : record.songs)
    if (song.title == title) return true;
  return false;
}

}  // namespace

bool changedSinceOpened(const OpenArtist& open, FindResult found, const ArtistRecord& now) {
  if (found != FindResult::Found) return false;
  if (!open.loadedFound) return true;
  return formatBlock(now) != formatBlock(open.loaded);
}

bool takeInOtherVersion(OpenArtist& open, const ArtistRecord& now) {
  ArtistRecord& record = open.record;
  bool all = true;
  for (int i = 0; i < now.songCount; ++i) {
    const Song& song = now.songs[i];
    if (song.title.empty() || holdsTitle(open.loaded, song.title) || holdsTitle(record, song.title)) continue;
    int slot = entryLine(record);
    std::string album = song.album >= 0 && song.album <= now.lastAlbum ? now.albums[song.album] : "";
    int albums = albumCount(record);
    int number = 0;
    while (number < albums && record.albums[number] != album) ++number;
    if (slot >= kMaxSongs || (!album.empty() && number == albums && albums >= kMaxAlbums)) {
      all = false;
      continue;
    }
    if (album.empty()) {
      number = 0;
    } else if (number == albums) {
      record.albums[number] = album;
      record.lastAlbum = number;
    }
    record.songs[slot] = Song{song.title, static_cast<int16_t>(number)};
  }
  // Until all of them are in, the next save compares with the old block
  // again and takes in the rest.
  if (!all) return false;
  open.loaded = now;
  open.loadedFound = true;
  open.status = ArtistStatus::Existing;
  return true;
}

}  // namespace melvo
