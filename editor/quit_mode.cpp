/*
 * Asks whether to save the open artist and turns the answer into the next screen. Escape goes back
 * to the song list, a confirmed no leaves the work unsaved and goes to the artist screen, and the
 * remaining answers run the save. The save sorts the lists in memory, lets saveOpenArtist write
 * them and shows a message for each outcome but a plain success. Only an outcome that wrote the
 * artist leads on to the artist screen; the others return to the song list with the work still in
 * memory.
 */
#include "editor/quit_mode.h"

#include "catalog/catalog_change.h"
#include "catalog/settings.h"
#include "editor/frame.h"
#include "editor/open_artist.h"
#include "editor/save_artist.h"
#include "editor/sort_lists.h"

namespace melvo {
namespace {

constexpr const char* kChangedElsewhere = "This artist was changed by another program since you opened it--";

// One line of what the other program's version brought: its label and the
// titles, cut with "..." where they pass the frame.
void listTaken(Kit& kit, int& row, const std::string& label, const std::vector<std::string>& titles) {
  // An empty list takes no row, so the lists that follow move up.
  if (titles.empty()) return;
  std::string line = label;
  for (size_t i = 0; i < titles.size(); ++i) line += (i == 0 ? "" : ", ") + titles[i];
  constexpr size_t kWidth = 76;
  // A line of 80 characters becomes its first 73 and the dots, 76 in all, which fills columns 3 to
  // 78.
  if (line.size() > kWidth) line = line.substr(0, kWidth - 3) + "...";
  kit.putText(row++, 3, line);
}

void tellTaken(Kit& kit, const OtherChanges& taken) {
  int row = 19;
  listTaken(kit, row, "Songs in:    ", taken.songsIn);
  listTaken(kit, row, "Songs out:   ", taken.songsOut);
  listTaken(kit, row, "Songs moved: ", taken.songsMoved);
  listTaken(kit, row, "Albums in:   ", taken.albumsIn);
  listTaken(kit, row, "Albums out:  ", taken.albumsOut);
}

Go save(EditorState& state) {
  Kit& kit = state.kit;
  kit.colour(23, kit.slot(kSlotTextBack));
  kit.putText(15, 35, "**Saving**");
  kit.colour(7, 0);
  // An artist with albums and no songs is saved like any other.
  if (!hasSongsOrAlbums(state.open.record)) {
    kit.putText(10, 10, "No songs are entered for the current artist--I can't save!");
    kit.pauseFor(kMessagePause);
    return Go::SongList;
  }
  sortLists(state.open);
  OtherChanges taken;
  std::string unwritten;
  SaveResult result = saveOpenArtist(state, taken, unwritten);
  switch (result) {
    case SaveResult::Saved:
      break;
    case SaveResult::SavedAsNewBlock:
      warn(kit, 17, 3, "Artist was not found on disk--saved at the end of its letter file.");
      break;
    case SaveResult::LetterFull:
      warn(kit, 17, 3, letterFullText(letterOf(state.open.record.mainName)));
      return Go::SongList;
    case SaveResult::Failed:
      warn(kit, 17, 3,
           unwrittenFileText(unwritten, letterOf(state.open.record.mainName)) +
               " could not be written--nothing was saved!");
      return Go::SongList;
    case SaveResult::Busy:
      warn(kit, 17, 3, std::string(kCatalogBusy) + "--nothing was saved!");
      return Go::SongList;
    // A completed merge also made the other version the one the next save compares with, so saving
    // again does not stop at the same change.
    case SaveResult::ChangedElsewhere:
    case SaveResult::ChangedTooFull:
      kit.putText(17, 3, kChangedElsewhere);
      // Prints nothing for ChangedTooFull: the lists are filled only when the merge fits.
      tellTaken(kit, taken);
      warn(kit, 18, 3, result == SaveResult::ChangedElsewhere
                           ? "its changes were taken into yours: look them over and save again."
                           : "not all its new songs fit beside yours--nothing was saved!");
      return Go::SongList;
    case SaveResult::Undone:
      warn(kit, 17, 3, std::string(kCutChangeUndone) + "--nothing was saved!");
      return Go::SongList;
  }
  return Go::ArtistScreen;
}

}  // namespace

Go quitMode(EditorState& state) {
  Kit& kit = state.kit;
  const ArtistRecord& record = state.open.record;
  drawFrame(state, ScreenKind::SongList, FrameDepth::Dialog);
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(2, 35, "Quit mode");
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(8, 3, "Artist in memory is:");
  kit.putText(9, 8, naturalName(record.mainName, record.secondPart));
  // entryLine gives the index of the line after the last song, which is also the song count: songs
  // in 0 to 11 give 12.
  kit.putText(10, 3, "Memory contains" + formatNumber(entryLine(record)) + "songs associated with" +
                         formatNumber(albumCount(record)) + "albums.");
  kit.putText(12, 3, "Save song and album lists to disk? (Y/N)");
  int answer = waitYesNo(kit, yesNoSpots(55, 88, 39));
  if (answer == code::kEscape) return Go::SongList;
  if (answer == 'N' || answer == 'n') {
    kit.slots(kSlotText, kSlotTextBack);
    kit.putText(14, 3, "Are you sure? (Y/N) {Your work will be lost!}");
    // Only a yes here leaves without saving; otherwise control falls through to the save, not back
    // to the song list.
    if (askYesNo(kit, yesNoSpotsOnRow(14, 18))) return Go::ArtistScreen;
  }
  return save(state);
}

}  // namespace melvo
