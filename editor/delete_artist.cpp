/*
 * Deletes the highlighted artist after two questions answered yes. The block leaves its letter
 * file first, under the catalog lock, and the letter count and list in memory follow once that
 * rewrite has succeeded. The returned screen tells the caller whether the list can still be relied
 * on or must be built again.
 */
#include "catalog/catalog_change.h"
#include "catalog/letter_writing.h"
#include "editor/artist_changes.h"
#include "editor/frame.h"

namespace melvo {
namespace {

// Fills the hole with the last entry, then sorts to restore the order: with entries 0 to 5 and
// index 2, entry 5 is copied to 2, slot 5 is cleared and lastArtist becomes 4.
void removeFromList(ArtistList& artists, int index) {
  artists.entries[index] = artists.entries[artists.lastArtist];
  artists.entries[artists.lastArtist] = ArtistEntry{};
  --artists.lastArtist;
  sortArtistList(artists);
}

}  // namespace

Go deleteArtist(EditorState& state) {
  Kit& kit = state.kit;
  const ArtistEntry artist = state.artists.entries[state.current];
  std::string name = listName(artist.mainName, artist.secondPart);
  drawFrame(state, ScreenKind::ArtistList, FrameDepth::Dialog);
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(6, 30, "Delete an artist mode.");
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(9, 3, "You have chosen to delete the following artist:");
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(10, 5, name);
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(12, 3, "Are you absolutely sure you want to do this (Y/N)?");
  // Both questions must be answered yes. A no to the second waits for the
  // first answer again, everything left on the screen and the zones where
  // they are.
  YesNoSpots spots = yesNoSpotsOnRow(12, 48);
  for (bool confirmed = false; !confirmed;) {
    if (!askYesNo(kit, spots)) return Go::ArtistScreen;
    kit.slots(kSlotText, kSlotTextBack);
    kit.putText(12, 55, "Y");
    kit.putText(13, 3, "All songs and albums associated with this artist will be PERMANENTLY ERASED!");
    kit.putText(14, 3, "Are you sure (Y/N)?");
    // The question starts at column 3 and its Y is fourteen characters further on, hence 17.
    spots = yesNoSpotsOnRow(14, 17);
    confirmed = askYesNo(kit, spots);
  }
  drawFrame(state, ScreenKind::ArtistList, FrameDepth::WorkArea);
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(8, 3, "Deleting " + name + "'s albums and songs.");
  std::string letter = letterOf(artist.mainName);
  // Taken after the questions, so no lock is held while the user thinks; it lasts until the
  // function returns.
  CatalogLock lock(kit.platform, kit.settings.filesPath);
  if (!lock.held()) {
    kit.slots(kSlotText, kSlotTextBack);
    warn(kit, 9, 3,
         std::string(lock.undidChange() ? kCutChangeUndone : kCatalogBusy) + "--the artist was not deleted!");
    return Go::ArtistScreen;
  }
  switch (rewriteLetterFile(kit.platform, kit.settings.filesPath, letter, artist.mainName, artist.secondPart, "",
                            kNoChange)) {
    case RewriteResult::NotFound:
      kit.slots(kSlotText, kSlotTextBack);
      warn(kit, 9, 3, "Deletion was un-sucessful, artist was not found, re-loading list...");
      // The list named an artist the file does not hold, so it is rebuilt from disk.
      return Go::Rebuild;
    case RewriteResult::Failed:
      kit.slots(kSlotText, kSlotTextBack);
      warn(kit, 9, 3, unwrittenFileText(letter, letter) + " could not be written--the artist was not deleted!");
      // Count and list are still untouched here and go on matching the file.
      return Go::ArtistScreen;
    case RewriteResult::Done:
      break;
  }
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(9, 3, "Deletion complete, updating artist list...");
  removeOneFromLetter(state.letters, letter);
  removeFromList(state.artists, state.current);
  return Go::ArtistScreen;
}

}  // namespace melvo
