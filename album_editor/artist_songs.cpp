/*
 * Edits one artist's record in memory, where a song names its album by index, so moving an album
 * means renumbering songs. The store code removes the title first, then asks for room, then adds
 * the song, which lets a song already in a full block be stored again.
 */
#include "album_editor/artist_songs.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "catalog/letter_reading.h"
#include "catalog/settings.h"

namespace melvo {

int albumPosition(const ArtistRecord& record, const std::string& album) {
  for (int j = 0; j <= record.lastAlbum; ++j)
    if (record.albums[j] == album) return j;
  return -1;
}

int removeSong(ArtistRecord& record, const std::string& title, const std::string& album) {
  // Kept songs slide down over the removed ones in order, and the slots left behind are blanked.
  int kept = 0;
  for (int i = 0; i < record.songCount; ++i)
    if (record.songs[i].title != title) record.songs[kept++] = record.songs[i];
  int removed = record.songCount - kept;
  for (int i = kept; i < record.songCount; ++i) record.songs[i] = Song{};
  record.songCount = kept;

  int position = albumPosition(record, album);
  if (position < 0) return removed;
  // Only the given album can leave the list; another album emptied by the removal stays listed.
  for (int i = 0; i < record.songCount; ++i)
    if (record.songs[i].album == position) return removed;
  for (int j = position; j < record.lastAlbum; ++j) record.albums[j] = record.albums[j + 1];
  record.albums[record.lastAlbum--].clear();
  // With position 1 gone, a song on album 2 now belongs to 1, while one on 0 stays.
  for (int i = 0; i < record.songCount; ++i)
    if (record.songs[i].album > position) --record.songs[i].album;
  return removed;
}

std::string otherAlbumOf(const ArtistRecord& record, const std::string& title, const std::string& album) {
  if (record.lastAlbum < 0) return "";
  for (int i = 0; i < record.songCount; ++i) {
    const Song& song = record.songs[i];
    if (song.title != title || song.album < 0) continue;
    // A number past the last album stands for the last one.
    const std::string& on = record.albums[std::min<int>(song.album, record.lastAlbum)];
    if (on != album) return on;
  }
  return "";
}

bool hasRoomFor(const ArtistRecord& record, const std::string& album) {
  if (record.songCount >= kMaxSongs) return false;
  return albumPosition(record, album) >= 0 || record.lastAlbum + 1 < kMaxAlbums;
}

namespace {

// Album titles in order; equal titles keep their order, and every song
// goes on pointing at its own album.
void sortAlbums(ArtistRecord& record) {
  int count = record.lastAlbum + 1;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return textLess(record.albums[a], record.albums[b]); });
  // The inverse of order: titles B, C, A give order 2, 0, 1, so a song on album 0 (B) moves to 1.
  std::vector<int> newPosition(count);
  std::vector<std::string> titles(count);
  for (int j = 0; j < count; ++j) {
    newPosition[order[j]] = j;
    titles[j] = record.albums[order[j]];
  }
  for (int j = 0; j < count; ++j) record.albums[j] = titles[j];
  for (int i = 0; i < record.songCount; ++i) {
    int16_t& number = record.songs[i].album;
    // A number outside the list is left as it is.
    if (number >= 0 && number < count) number = static_cast<int16_t>(newPosition[number]);
  }
}

}  // namespace

void addSong(ArtistRecord& record, const std::string& title, const std::string& album) {
  // The caller checks hasRoomFor first, as no limit is tested here.
  int position = albumPosition(record, album);
  bool newAlbum = position < 0;
  if (newAlbum) {
    position = ++record.lastAlbum;
    record.albums[position] = album;
  }
  record.songs[record.songCount++] = Song{title, static_cast<int16_t>(position)};
  // Sorting comes after the song is stored, so that its album number is renumbered with the
  // others.
  if (newAlbum) sortAlbums(record);
  std::stable_sort(record.songs.begin(), record.songs.begin() + record.songCount,
                   [](const Song& a, const Song& b) { return textLess(a.title, b.title); });
}

}  // namespace melvo
