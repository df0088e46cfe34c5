#include "album_editor/album_store.h"

#include "album_editor/artist_songs.h"
#include "album_editor/stale_line.h"
#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "platform/platform.h"

namespace melvo {
namespace {

using Status = StoreOutcome::Status;

bool sameArtist(const SongPair& a, const SongPair& b) {
  return a.mainName == b.mainName && a.secondPart == b.secondPart;
}

bool rewrite(AlbumFiles files, const std::string& letter, const SongPair& pair,
             const std::string& replacement, CatalogChange* change) {
  return rewriteLetterFile(files.platform, files.filesPath, letter, pair.mainName, pair.secondPart,
                           replacement, change) == RewriteResult::Done;
}

// A block of its own for the pair: at the end of its letter file, or in a
// new letter file listed in DFE (`startedLetter` is then set).
StoreOutcome appendArtist(AlbumFiles files, const std::string& album, const SongPair& pair,
                          const FoundArtist& found, bool& startedLetter, CatalogChange& change) {
  std::string letter = letterOf(pair.mainName);
  std::string block = newArtistBlock(pair.mainName, pair.secondPart, pair.song, album);
  if (found.result == FindResult::NotFound && found.blocks >= kMaxArtistsPerLetter)
    return {Status::LetterFull, letter};
  bool listed = findLetter(files.letters, letter) >= 0;
  if (found.result == FindResult::NoFile && !listed) {
    if (files.letters.lastLetter + 1 >= kMaxLetters) return {Status::NoLetterSlot, letter};
    if (!startLetterFile(files.platform, files.filesPath, letter, block, &change))
      return {Status::WriteFailed, letter};
    startedLetter = true;
    return {Status::Stored, letter};
  }
  // The other blocks are copied as in every rewrite of the file.
  if (found.result == FindResult::NotFound &&
      !normalizeHeaders(files.platform, files.filesPath, letter, &change))
    return {Status::WriteFailed, letter};
  if (!appendBlock(files.platform, files.filesPath, letter, block, &change)) return {Status::WriteFailed, letter};
  return {Status::Stored, letter};
}

// Takes the pair's title out of its artist's block (nothing to do when
// the artist has no block).
Status takeOut(AlbumFiles files, const std::string& album, const SongPair& pair, CatalogChange* change) {
  std::string letter = letterOf(pair.mainName);
  ArtistRecord record;
  FoundArtist found = findArtist(files.platform, files.filesPath, letter, pair.mainName, pair.secondPart, record);
  if (found.unreadable) return Status::ReadFailed;
  if (found.result == FindResult::NotFound)
    return normalizeHeaders(files.platform, files.filesPath, letter, change) ? Status::Stored : Status::WriteFailed;
  if (found.result != FindResult::Found) return Status::Stored;
  if (found.overLimits) return Status::OverLimits;
  removeSong(record, pair.song, album);
  // The artist stays while it lists an album, though no song is left.
  return rewrite(files, letter, pair, hasSongsOrAlbums(record) ? formatAlbumBlock(record) : "", change)
             ? Status::Stored
             : Status::WriteFailed;
}

StoreOutcome overLimits(const SongPair& pair) {
  StoreOutcome outcome{Status::OverLimits, letterOf(pair.mainName)};
  outcome.artist = listName(pair.mainName, pair.secondPart);
  return outcome;
}

// storeChange's writes, all in `change`.
StoreOutcome storeInChange(AlbumFiles files, const std::string& album, const SongPair* old, const SongPair& pair,
                           CatalogChange& change) {
  std::string letter = letterOf(pair.mainName);
  // Another program's save since the scan is never undone unseen.
  if (old != nullptr && !standsOnAlbum(files, album, *old)) return {Status::Stale, letterOf(old->mainName)};
  ArtistRecord record;
  FoundArtist found = findArtist(files.platform, files.filesPath, letter, pair.mainName, pair.secondPart, record);
  if (found.unreadable) return {Status::ReadFailed, letter};
  // A block beyond the limits could not be written back whole: it stays.
  if (found.overLimits) return overLimits(pair);
  bool oldIsSameArtist = old != nullptr && sameArtist(*old, pair);

  StoreOutcome outcome{Status::Stored, letter};
  bool startedLetter = false;
  std::string movedFrom;
  if (found.result == FindResult::Found) {
    if (oldIsSameArtist) removeSong(record, old->song, album);
    movedFrom = otherAlbumOf(record, pair.song, album);
    removeSong(record, pair.song, album);
    if (!hasSongsOrAlbums(record)) {
      // Nothing is left to the artist: the block goes, and the artist
      // comes back as a new block at the end of the file (taken out
      // first, so the file never holds one block more than it may).
      if (!rewrite(files, letter, pair, "", &change)) return {Status::WriteFailed, letter};
      outcome = appendArtist(files, album, pair, found, startedLetter, change);
    } else {
      if (!hasRoomFor(record, album)) return {Status::NoRoom, letter};
      addSong(record, pair.song, album);
      if (!rewrite(files, letter, pair, formatAlbumBlock(record), &change)) return {Status::WriteFailed, letter};
    }
  } else {
    outcome = appendArtist(files, album, pair, found, startedLetter, change);
  }
  if (!outcome.stored()) return outcome;
  if (old != nullptr && !oldIsSameArtist) {
    Status takenOut = takeOut(files, album, *old, &change);
    if (takenOut == Status::OverLimits) return overLimits(*old);
    if (takenOut != Status::Stored) return {takenOut, letterOf(old->mainName)};
  }
  if (!change.commit()) return {Status::WriteFailed, letter};
  if (startedLetter) addNewLetter(files.letters, letter);
  outcome.movedFrom = movedFrom;
  outcome.newArtist = found.result != FindResult::Found;
  return outcome;
}

}  // namespace

std::string letterOf(const std::string& mainName) { return mainName.substr(0, 1); }

StoreOutcome storeChange(AlbumFiles files, const std::string& album, const SongPair* old,
                         const SongPair& pair) {
  // Every file the change writes changes with the others, or none does.
  CatalogChange change(files.platform, files.filesPath);
  if (!change.held()) return {change.undidChange() ? Status::Undone : Status::Busy, letterOf(pair.mainName)};
  StoreOutcome outcome = storeInChange(files, album, old, pair, change);
  if (outcome.status == Status::WriteFailed) outcome.unwritten = change.unwrittenFile();
  return outcome;
}

StoreOutcome removePair(AlbumFiles files, const std::string& album, const SongPair& pair) {
  CatalogLock lock(files.platform, files.filesPath);
  if (!lock.held()) return {lock.undidChange() ? Status::Undone : Status::Busy, letterOf(pair.mainName)};
  if (!standsOnAlbum(files, album, pair)) return {Status::Stale, letterOf(pair.mainName)};
  Status status = takeOut(files, album, pair, kNoChange);
  return status == Status::OverLimits ? overLimits(pair) : StoreOutcome{status, letterOf(pair.mainName)};
}

}  // namespace melvo
