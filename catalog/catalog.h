// The catalog in memory: one artist's block, the list of all artists and
// the table of letter files, with the limits of the data model.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace melvo {

inline constexpr int kMaxSongs = 201;
inline constexpr int kMaxAlbums = 51;
inline constexpr int kMaxLetters = 26;
inline constexpr int kMaxArtistsPerLetter = 150;
inline constexpr int kMaxArtists = 3900;
inline constexpr const char* kAlbumMarker = "**AL%**";
// The longest texts the programs take, in characters: an artist's name as
// typed ("MAIN, SECOND"), a song title, an album title, and the new name
// the album editor's rename screen takes for an album.
inline constexpr size_t kMaxArtistNameLength = 50;
inline constexpr size_t kMaxSongTitleLength = 51;
inline constexpr size_t kMaxAlbumTitleLength = 52;
inline constexpr size_t kMaxAlbumNewNameLength = 55;

struct Song {
  std::string title;
  int16_t album = 0;
};

// One artist block of a letter file.
struct ArtistRecord {
  std::string mainName;
  std::string secondPart;
  std::array<Song, kMaxSongs> songs{};
  int songCount = 0;
  std::array<std::string, kMaxAlbums> albums{};
  int lastAlbum = -1;
};

// An artist is a block with songs, albums or both; a block left with
// neither is the only one a change drops.
bool hasSongsOrAlbums(const ArtistRecord& record);

struct ArtistEntry {
  std::string mainName;
  std::string secondPart;
};

// All artists, ascending by main name.
struct ArtistList {
  std::array<ArtistEntry, kMaxArtists> entries{};
  int lastArtist = -1;
  // As a new list, without a second one made for it (it is large).
  void clear() {
    for (ArtistEntry& entry : entries) {
      entry.mainName.clear();
      entry.secondPart.clear();
    }
    lastArtist = -1;
  }
};

struct LetterSlot {
  std::string name;
  int16_t count = 0;
};

struct LetterTable {
  std::array<LetterSlot, kMaxLetters> slots{};
  int lastLetter = -1;
};

// "MAIN, SECOND" or "MAIN" alone: how lists show an artist.
std::string listName(const std::string& mainName, const std::string& secondPart);
// "SECOND MAIN" or "MAIN" alone: the name in natural order.
std::string displayName(const std::string& mainName, const std::string& secondPart);

// Byte-by-byte order, a prefix first.
inline bool textLess(const std::string& a, const std::string& b) {
  return a.compare(b) < 0;
}

// Ascending by main name; equal main names keep their order.
void sortArtistList(ArtistList& list);

// --- letter operations ---
int findLetter(const LetterTable& table, const std::string& name);  // -1 when absent
int countOfLetter(const LetterTable& table, const std::string& name);
void addOneToLetter(LetterTable& table, const std::string& name);
void removeOneFromLetter(LetterTable& table, const std::string& name);
// A new slot at the end with count 1; false when the table is full.
bool addNewLetter(LetterTable& table, const std::string& name);

}  // namespace melvo
