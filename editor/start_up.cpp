/*
 * Takes the editor from launch to its first screen, leaving catalog, artist list and letter table
 * in the shared EditorState. A handed-over list leads through the options menu, whose exit, if
 * any, ends the program; a scanned list goes straight to the artist screen. The rebuild empties
 * the lists, loads them by the same route and sorts them.
 */
#include "editor/start_up.h"

#include "common/artist_list_file.h"
#include "common/catalog_start.h"
#include "common/letter_files.h"
#include "editor/options_menu.h"

namespace melvo {
namespace {

constexpr const char* kReturnMarker = "\\RTFA.TMP";
constexpr double kSplashSeconds = 5;

void drawSplash(EditorState& state) {
  Kit& kit = state.kit;
  kit.desktop(1);
  kit.colour(0, 4);
  for (int row = 9; row <= 16; ++row) kit.putChars(row, 20, ' ', 40);
  const std::string blocks(2, static_cast<char>(glyph::kFullBlock));
  kit.putText(9, 20, "\xDA" + std::string(39, static_cast<char>(glyph::kHorizontal)) + "\xBF");
  for (int row = 10; row <= 15; ++row) {
    kit.putText(row, 20, "\xB3");
    // The frame spans columns 20 to 60; these two blocks fill 61 and 62, and the bar on row 17
    // runs from 22 to 62, which together form the shadow.
    kit.putText(row, 60, "\xB3" + blocks);
  }
  kit.putText(16, 20, "\xC0" + std::string(39, static_cast<char>(glyph::kHorizontal)) + "\xD9" + blocks);
  kit.putChars(17, 22, glyph::kFullBlock, 41);
  // Set before the list is loaded, so loading time counts towards the five seconds: after a
  // three-second load about two remain.
  state.splashEnd = kit.platform.monotonicSeconds() + kSplashSeconds;
  kit.putText(11, 31, "KATLOG version 9.4");
  kit.putText(14, 28, "Compiling artist list...");
}

// The hand-off file when there is one (true), else a scan.
bool loadArtistList(EditorState& state) {
  Kit& kit = state.kit;
  const Settings& settings = kit.settings;
  state.catalog = startCatalog(kit);
  if (readArtistListFile(*state.catalog, settings.programPath, state.artists, state.letters)) return true;
  if (scanCatalog(*state.catalog, state.artists, state.letters) == ScanResult::NoDfe)
    kit.fatal({settings.filesPath + "\\DFE was not found, it should contain the names of",
               "existing letter files. Program terminated!"});
  return false;
}

// The rest of the splash's five seconds; a key ends it sooner.
void waitForSplash(EditorState& state) {
  Kit& kit = state.kit;
  if (kit.platform.monotonicSeconds() < state.splashEnd) kit.waitKey(state.splashEnd);
}

}  // namespace

Go startEditor(EditorState& state) {
  Kit& kit = state.kit;
  kit.forceCapsLock();
  // Pauses run on the monotonic clock, so no loop speed needs measuring.
  kit.resetMouse();
  kit.loadSettings({.clearBeforeMissing = true});
  bool fromAlbumEditor = kit.platform.fileExists(kReturnMarker);
  // The marker must be looked for before it is removed; removing it lets the next ordinary start
  // show the splash.
  kit.platform.removeFile(kReturnMarker);
  if (!fromAlbumEditor) drawSplash(state);
  bool handedOver = loadArtistList(state);
  // Needs the catalog and the filled letter table, so it follows the load, whichever way the list
  // came.
  state.unreadable = unreadableLetters(*state.catalog, state.letters);
  if (!handedOver) return Go::ArtistScreen;
  kit.putChars(14, 28, ' ', 24);
  kit.colour(7, 0);
  waitForSplash(state);
  if (std::optional<Exit> exit = optionsMenu(state)) {
    state.exit = exit;
    return Go::End;
  }
  return Go::ArtistScreen;
}

Go rebuildArtistList(EditorState& state) {
  // Emptied first because the load is handed these same objects to fill.
  state.artists = ArtistList{};
  state.letters = LetterTable{};
  state.open = OpenArtist{};
  state.kit.loadSettings({.clearBeforeMissing = true});
  loadArtistList(state);
  sortArtistList(state.artists);
  return Go::ArtistScreen;
}

}  // namespace melvo
