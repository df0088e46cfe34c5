/*
 * Prepares the chain to the browser or the album editor. Both look for the program first and write
 * the artist list file after that, so when it is missing the user sees a message and the editor
 * carries on with no file written.
 */
#include "editor/handoffs.h"

#include "catalog/artist_list_file.h"
#include "catalog/letter_reading.h"
#include "editor/frame.h"

namespace melvo {
namespace {

// The chain to the program, or nothing after telling the user it is missing.
std::optional<Exit> findProgram(EditorState& state, const std::string& name) {
  Kit& kit = state.kit;
  std::string dosPath = filePath(kit.settings.programPath, name);
  std::string host = kit.platform.programHostPath(dosPath);
  // An empty host path is how the platform reports that the program is not there.
  if (!host.empty()) return Exit::chain(host, {}, dosPath);
  kit.colour(7, 0);
  kit.putChars(25, 1, ' ', kColumns);
  warn(kit, 25, 1, "I can't find " + dosPath + "!");
  return std::nullopt;
}

}  // namespace

std::optional<Exit> handOffToBrowser(EditorState& state) {
  Kit& kit = state.kit;
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(13, 29, "Loading, please wait. ");
  std::optional<Exit> program = findProgram(state, "MELVO.EXE");
  if (!program) return std::nullopt;
  kit.platform.writeFile("\\skiptmp.mlv", "");
  // Done after the search, so a failed hand-off leaves the shift flags alone.
  kit.restoreShiftFlags();
  writeArtistListFile(kit.platform, kit.settings.programPath, state.artists, state.letters);
  kit.hidePointer();
  return program;
}

std::optional<Exit> handOffToAlbumEditor(EditorState& state, const std::string& albumTitle) {
  Kit& kit = state.kit;
  kit.desktop(3);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.drawBox(10, 30, 14, 50, BoxLines::Single);
  kit.putText(12, 30, "\xB3   Please Wait...  \xB3");
  kit.drawPatternShadow(10, 30, 14, 50);
  std::optional<Exit> program = findProgram(state, "varex.EXE");
  if (!program) return std::nullopt;
  // The chain carries no arguments, so the album title goes along with the list file; the
  // browser's call passes none.
  writeArtistListFile(kit.platform, kit.settings.programPath, state.artists, state.letters, &albumTitle);
  kit.restoreShiftFlags();
  kit.hidePointer();
  return program;
}

}  // namespace melvo
