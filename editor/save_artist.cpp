#include "editor/save_artist.h"

#include <memory>
#include <new>

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "editor/save_conflict.h"

namespace melvo {
namespace {

// Adds an artist to the list unless the list already holds it (the files
// were changed behind the editor's back), and sorts the list again; true
// when it was added.
bool addToArtistList(ArtistList& artists, const std::string& mainName, const std::string& secondPart) {
  for (int i = 0; i <= artists.lastArtist; ++i)
    if (artists.entries[i].mainName == mainName && artists.entries[i].secondPart == secondPart)
      return false;
  if (artists.lastArtist + 1 >= kMaxArtists) return false;
  artists.entries[++artists.lastArtist] = ArtistEntry{mainName, secondPart};
  sortArtistList(artists);
  return true;
}

// `failed` is what a refused write could not write.
SaveResult writeOpenArtist(EditorState& state, OtherChanges& taken, CatalogWrite& failed) {
  Platform& platform = state.kit.platform;
  const std::string& files = state.kit.settings.filesPath;
  OpenArtist& open = state.open;
  const ArtistRecord& record = open.record;
  std::string letter = letterOf(record.mainName);
  std::string block = formatBlock(record);
  SaveResult result = SaveResult::Saved;
  bool letterStarted = false;
  CatalogLock lock(platform, files);
  if (!lock.held()) return lock.undidChange() ? SaveResult::Undone : SaveResult::Busy;
  auto now = std::make_unique<ArtistRecord>();
  FoundArtist search = findArtist(*state.catalog, letter, record.mainName, record.secondPart, *now);
  FindResult found = search.result;
  // Edited by hand past the limits since it was opened: no record holds
  // that block whole, so it is not written.
  if (search.overLimits) return SaveResult::ChangedTooFull;
  if (changedSinceOpened(open, found, *now))
    return takeInOtherVersion(open, *now, taken) ? SaveResult::ChangedElsewhere : SaveResult::ChangedTooFull;
  // The block goes at the end of its letter file, whichever way: the file
  // as it is now must have room for it, whatever the letter table says.
  if (found != FindResult::Found && search.blocks >= kMaxArtistsPerLetter) return SaveResult::LetterFull;
  switch (open.status) {
    case ArtistStatus::NewInExistingLetter:
      if (!(failed = appendBlock(platform, files, letter, block, kNoChange))) return SaveResult::Failed;
      break;
    case ArtistStatus::NewWithNewLetter:
      // A letter DFE already names (its file has gone) is not named twice.
      if (findLetter(state.letters, letter) >= 0) {
        if (!(failed = appendBlock(platform, files, letter, block, kNoChange))) return SaveResult::Failed;
      } else {
        if (!(failed = startLetterFile(platform, files, letter, block, kNoChange))) return SaveResult::Failed;
        letterStarted = true;
      }
      break;
    case ArtistStatus::Existing:
      switch (rewriteLetterFile(platform, files, letter, record.mainName, record.secondPart, block, kNoChange)) {
        case RewriteResult::Done:
          break;
        case RewriteResult::NotFound:
          if (!(failed = appendBlock(platform, files, letter, block, kNoChange))) return SaveResult::Failed;
          result = SaveResult::SavedAsNewBlock;
          break;
        case RewriteResult::Failed:
          return SaveResult::Failed;
      }
      break;
  }
  // The count follows the list: a letter's artists as the list holds them.
  bool listed = addToArtistList(state.artists, record.mainName, record.secondPart);
  if (letterStarted)
    addNewLetter(state.letters, letter);
  else if (listed)
    addOneToLetter(state.letters, letter);
  open.status = ArtistStatus::Existing;
  return result;
}

}  // namespace

SaveResult saveOpenArtist(EditorState& state, OtherChanges& taken, std::string& unwritten) {
  // Memory that runs out (ulimit -v) fails the save like a failed write:
  // the open artist is untouched until the write stands, so the work is
  // kept, and a change under way is undone as the stack unwinds.
  CatalogWrite failed;
  try {
    SaveResult result = writeOpenArtist(state, taken, failed);
    unwritten = failed.unwritten;
    return result;
  } catch (const std::bad_alloc&) {
    return SaveResult::Failed;
  }
}

}  // namespace melvo
