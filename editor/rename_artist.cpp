#include <memory>

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_writing.h"
#include "editor/artist_changes.h"
#include "editor/frame.h"

namespace melvo {
namespace {

// NotFound means that list and disk disagree, and leads to a rebuild of the list; Failed keeps the
// list as it is.
enum class Moved { Done, NotFound, Failed };

// Same letter: the header line changes, every other line stays.
Moved renameInPlace(EditorState& state, const ArtistEntry& from, const ArtistEntry& to) {
  Platform& platform = state.kit.platform;
  const std::string& files = state.kit.settings.filesPath;
  std::string letter = letterOf(from.mainName);
  std::optional<std::string> block = renamedBlock(platform, files, letter, from, to);
  if (!block) return Moved::NotFound;
  switch (rewriteLetterFile(platform, files, letter, from.mainName, from.secondPart, *block, kNoChange)) {
    case RewriteResult::Done:
      return Moved::Done;
    case RewriteResult::NotFound:
      return Moved::NotFound;
    case RewriteResult::Failed:
      break;
  }
  return Moved::Failed;
}

// Another letter: the block goes to the end of the new letter file and out
// of the old one as one change, so that it is never in both or in neither.
// `startsLetter`: the letter has no file and DFE does not name it yet.
// `unwritten` gets the file a refused write could not write.
Moved moveToLetter(EditorState& state, const ArtistEntry& from, const ArtistEntry& to, bool startsLetter,
                   std::string& unwritten) {
  Platform& platform = state.kit.platform;
  const std::string& files = state.kit.settings.filesPath;
  std::string oldLetter = letterOf(from.mainName);
  std::string newLetter = letterOf(to.mainName);
  std::optional<std::string> block = renamedBlock(platform, files, oldLetter, from, to);
  if (!block) return Moved::NotFound;
  CatalogChange change(platform, files);
  bool written = change.held() && (startsLetter ? startLetterFile(platform, files, newLetter, *block, &change)
                                                : appendBlock(platform, files, newLetter, *block, &change));
  if (written && rewriteLetterFile(platform, files, oldLetter, from.mainName, from.secondPart, "", &change) ==
                     RewriteResult::Done && change.commit())
    return Moved::Done;
  unwritten = change.unwrittenFile();
  return Moved::Failed;
}

}  // namespace

Go renameArtist(EditorState& state) {
  Kit& kit = state.kit;
  ArtistEntry& entry = state.artists.entries[state.current];
  const ArtistEntry from = entry;
  const ArtistEntry to = state.typed.split();
  // Only names under a letter A to Z can be filed.
  if (!fileableMainName(to.mainName)) {
    kit.beep();
    return Go::ArtistScreenKeepName;
  }
  drawFrame(state, ScreenKind::ArtistList, FrameDepth::Dialog);
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(2, 30, "Rename artist mode.");
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(8, 3, "Re-name " + from.mainName + (from.secondPart.empty() ? "," : ", " + from.secondPart));
  kit.putText(9, 3, "To      " + state.typed.text);
  kit.putText(10, 3, "Verify--is that really what you want to do? (Y/N)");
  if (!askYesNo(kit, yesNoSpotsOnRow(10, 48))) return Go::ArtistScreen;
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(10, 54, "Y");
  kit.putText(12, 3, "Re-naming--please wait...");

  // From the look for a duplicate to the last write, no other program writes.
  CatalogLock lock(kit.platform, kit.settings.filesPath);
  if (!lock.held()) {
    warn(kit, 13, 3, std::string(lock.undidChange() ? kCutChangeUndone : kCatalogBusy) + "--rename aborted");
    return Go::ArtistScreen;
  }
  std::string oldLetter = letterOf(from.mainName);
  std::string newLetter = letterOf(to.mainName);
  bool moving = newLetter != oldLetter;
  auto scratch = std::make_unique<ArtistRecord>();
  FoundArtist there = findArtist(kit.platform, kit.settings.filesPath, newLetter, to.mainName, to.secondPart, *scratch);
  // The letter file as it is now counts, also when another program filled
  // it since the list was read.
  if (moving && (countOfLetter(state.letters, newLetter) >= kMaxArtistsPerLetter ||
                 there.blocks >= kMaxArtistsPerLetter)) {
    warn(kit, 13, 3, "There are too many " + newLetter + " artists! (150 max)--rename aborted");
    return Go::ArtistScreen;
  }
  bool startsLetter = there.result == FindResult::NoFile && findLetter(state.letters, newLetter) < 0;
  if (there.result == FindResult::Found) {
    warn(kit, 13, 3, state.typed.text + " already exists!");
    return Go::ArtistScreen;
  }
  std::string unwritten;
  switch (moving ? moveToLetter(state, from, to, startsLetter, unwritten) : renameInPlace(state, from, to)) {
    case Moved::NotFound:
      warn(kit, 11, 3, "Artist not found on disk, reloading...");
      return Go::Rebuild;
    case Moved::Failed:
      warn(kit, 14, 3,
           unwrittenFileText(unwritten, newLetter) + " could not be written--the artist was not re-named!");
      return Go::ArtistScreen;
    case Moved::Done:
      break;
  }
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(14, 3, "Artist re-named, updating artist list...");
  if (moving) {
    if (startsLetter)
      addNewLetter(state.letters, newLetter);
    else
      addOneToLetter(state.letters, newLetter);
    removeOneFromLetter(state.letters, oldLetter);
  }
  entry = to;
  sortArtistList(state.artists);
  // The highlight follows the artist to its new place in the list.
  for (int i = 0; i <= state.artists.lastArtist; ++i)
    if (state.artists.entries[i].mainName == to.mainName && state.artists.entries[i].secondPart == to.secondPart)
      state.current = i;
  return Go::ArtistScreen;
}

}  // namespace melvo
