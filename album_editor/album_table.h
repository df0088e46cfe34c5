// The album being edited: its lines (artist and song) in the order the
// scan found them, the new line after the last one in use.
#pragma once

#include <array>
#include <string>

namespace melvo {

inline constexpr int kAlbumLines = 301;
inline constexpr int kLastAlbumLine = kAlbumLines - 1;

struct AlbumLine {
  std::string mainName;
  std::string secondPart;
  std::string song;
  bool hasArtist() const { return !mainName.empty(); }
  bool hasSong() const { return !song.empty(); }
};

struct AlbumTable {
  std::array<AlbumLine, kAlbumLines> lines{};
};

// The first line without a song (where a song is added); kAlbumLines when
// every line holds one.
int newLineIndex(const AlbumTable& table);
// The last line with an artist, -1 when the album is empty.
int lastLineInUse(const AlbumTable& table);

// How the screen shows an artist: "MAIN, SECOND" or "MAIN".
std::string artistShown(const AlbumLine& line);

}  // namespace melvo
