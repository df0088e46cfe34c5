#include "editor/save_conflict.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "catalog/letter_formatting.h"

namespace melvo {
namespace {

// A song's album title; "" when the number names no album.
std::string albumOf(const ArtistRecord& record, const Song& song) {
  return song.album >= 0 && song.album < kMaxAlbums ? record.albums[song.album] : "";
}

// The album of the first song of this title; nothing when there is none.
std::optional<std::string> songAlbum(const ArtistRecord& record, const std::string& title) {
  for (const Song& song : record.songs)
    if (!song.title.empty() && song.title == title) return albumOf(record, song);
  return std::nullopt;
}

bool holdsAlbum(const ArtistRecord& record, const std::string& title) {
  return std::find(record.albums.begin(), record.albums.end(), title) != record.albums.end();
}

struct MergedSong {
  std::string title;
  std::string album;
};

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

int indexOf(const std::vector<std::string>& list, const std::string& text) {
  auto found = std::find(list.begin(), list.end(), text);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

bool changedSinceOpened(const OpenArtist& open, FindResult found, const ArtistRecord& now) {
  if (found != FindResult::Found) return false;
  if (!open.loadedFound) return true;
  return formatBlock(now) != formatBlock(open.loaded);
}

bool takeInOtherVersion(OpenArtist& open, const ArtistRecord& now, OtherChanges& taken) {
  // A new artist another program saved meanwhile: nothing was there.
  auto nothing = std::make_unique<ArtistRecord>();
  const ArtistRecord& base = open.loadedFound ? open.loaded : *nothing;
  ArtistRecord& mine = open.record;
  OtherChanges told;

  // Songs: where the user's song is as it was at the opening, the other
  // version decides; elsewhere the user's does.
  std::vector<MergedSong> songs;
  std::vector<std::string> titles;
  for (const Song& song : mine.songs) {
    if (song.title.empty() || contains(titles, song.title)) continue;
    titles.push_back(song.title);
    std::string album = albumOf(mine, song);
    std::optional<std::string> before = songAlbum(base, song.title);
    std::optional<std::string> theirs = songAlbum(now, song.title);
    if (before != album) {
      songs.push_back({song.title, album});
    } else if (!theirs) {
      told.songsOut.push_back(song.title);
    } else {
      if (*theirs != album) told.songsMoved.push_back(song.title);
      songs.push_back({song.title, *theirs});
    }
  }
  for (const Song& song : now.songs) {
    if (song.title.empty() || contains(titles, song.title)) continue;
    titles.push_back(song.title);
    // One the user took out stays out.
    if (songAlbum(base, song.title)) continue;
    told.songsIn.push_back(song.title);
    songs.push_back({song.title, albumOf(now, song)});
  }

  // Albums alike; an album a song is filed under always stays.
  auto used = [&songs](const std::string& album) {
    return std::any_of(songs.begin(), songs.end(), [&](const MergedSong& s) { return s.album == album; });
  };
  std::vector<std::string> albums;
  for (const std::string& album : mine.albums) {
    if (album.empty() || contains(albums, album)) continue;
    if (!holdsAlbum(base, album) || holdsAlbum(now, album) || used(album))
      albums.push_back(album);
    else
      told.albumsOut.push_back(album);
  }
  for (const std::string& album : now.albums) {
    if (album.empty() || contains(albums, album)) continue;
    // One the user took out stays out while no song needs it.
    if (holdsAlbum(base, album) && !used(album)) continue;
    told.albumsIn.push_back(album);
    albums.push_back(album);
  }
  for (const MergedSong& song : songs)
    if (!song.album.empty() && !contains(albums, song.album)) albums.push_back(song.album);
  if (songs.size() > static_cast<size_t>(kMaxSongs) || albums.size() > static_cast<size_t>(kMaxAlbums)) return false;

  // The defaults stay on their albums where those stay.
  std::string defaultAlbum = mine.albums[open.defaultAlbum];
  std::string rememberedDefault = mine.albums[open.rememberedDefault];
  for (int i = 0; i < kMaxSongs; ++i) {
    mine.songs[i] = i < static_cast<int>(songs.size())
                        ? Song{songs[i].title, static_cast<int16_t>(indexOf(albums, songs[i].album))}
                        : Song{};
  }
  mine.songCount = static_cast<int>(songs.size());
  for (int j = 0; j < kMaxAlbums; ++j) mine.albums[j] = j < static_cast<int>(albums.size()) ? albums[j] : "";
  mine.lastAlbum = static_cast<int>(albums.size()) - 1;
  open.defaultAlbum = indexOf(albums, defaultAlbum);
  open.rememberedDefault = indexOf(albums, rememberedDefault);
  open.cursor = std::min(open.cursor, std::min(entryLine(mine), kMaxSongs - 1));
  open.loaded = now;
  open.loadedFound = true;
  open.status = ArtistStatus::Existing;
  taken = std::move(told);
  return true;
}

}  // namespace melvo
