// Storing album changes in the letter files: a song of an artist joins or
// leaves the current album, at once, one letter file rewrite at a time.
#pragma once

#include <string>
#include <utility>

#include "catalog/catalog.h"

namespace melvo {

class Platform;

// One line of the album: the artist (main name, second part) and a song.
struct SongPair {
  std::string mainName;
  std::string secondPart;
  std::string song;
};

// Where the changes go: the files path and the letter table, which gains
// the letters of new letter files.
struct AlbumFiles {
  Platform& platform;
  const std::string& filesPath;
  LetterTable& letters;
};

struct StoreOutcome {
  enum class Status {
    Stored,
    NoRoom,       // 201 songs, or 51 albums without this one
    LetterFull,   // a new artist for a letter file of 150 artists
    NoLetterSlot, // a new letter file when DFE already lists 26
    OverLimits,   // the artist's block holds more than 201 songs or 51 albums
    ReadFailed,
    WriteFailed,
    Busy,         // another program held the catalog's lock
    Undone,       // a change another program cut short was undone first
    Stale,        // the line's pair no longer stands on the album on disk
  };
  StoreOutcome(Status status = Status::Stored, std::string letter = "")
      : status(status), letter(std::move(letter)) {}
  Status status;
  std::string letter;  // the letter file the status speaks of
  // WriteFailed: the file a refused write could not write ("" when the
  // refusal came before any file, or only `letter` was written).
  std::string unwritten;
  std::string artist;  // OverLimits: the list name of the artist whose block it is
  // Stored: the artist's album the song was taken off (empty when none),
  // and whether the artist had no block before.
  std::string movedFrom;
  bool newArtist = false;
  bool stored() const { return status == Status::Stored; }
};

// The letter file an artist is filed in.
std::string letterOf(const std::string& mainName);

// Stores `pair` in `album`, taking its title out of the artist's other
// albums, and takes `old` (when given) out of the album: all of it, or
// (refused, or a write failed) none of it.
StoreOutcome storeChange(AlbumFiles files, const std::string& album, const SongPair* old,
                         const SongPair& pair);

// Takes the pair's title out of the artist's songs.
StoreOutcome removePair(AlbumFiles files, const std::string& album, const SongPair& pair);

}  // namespace melvo
