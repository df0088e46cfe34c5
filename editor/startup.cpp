/*
 * Runs the start of the editor in a fixed order: program set-up, return marker, splash, artist
 * list, then the options menu if the list was handed over. Results travel in the EditorState,
 * which also holds the splash deadline and the exit chosen in the menu. The rebuild repeats the
 * settings and loading steps on emptied lists and sorts the result.
 */
#include "editor/startup.h"

#include "kit/box_text.h"
#include "common/catalog_start.h"
#include "catalog/letter_reading.h"
#include "common/program_start.h"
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
  const std::string blocks = chars(glyph::kFullBlock, 2);
  // An inner width of 39 plus two corners makes 41 characters, columns 20 to 60, in line with the
  // sides drawn below.
  kit.putText(9, 20, boxEdge(glyph::kTopLeft, 39, glyph::kTopRight));
  for (int row = 10; row <= 15; ++row) {
    kit.putText(row, 20, chars(glyph::kVertical));
    kit.putText(row, 60, chars(glyph::kVertical) + blocks);
  }
  kit.putText(16, 20, boxEdge(glyph::kBottomLeft, 39, glyph::kBottomRight) + blocks);
  kit.putChars(17, 22, glyph::kFullBlock, 41);
  state.splashEnd = kit.platform.monotonicSeconds() + kSplashSeconds;
  kit.putText(11, 31, "KATLOG version 9.4");
  kit.putText(14, 28, "Compiling artist list...");
}

// The hand-off file when there is one (true), else a scan.
bool loadArtistList(EditorState& state) {
  state.catalog = startCatalog(state.kit);
  // Five arguments select the shared overload, not this function again; it also receives the
  // unreadable letters to fill in.
  return loadArtistList(state.kit, *state.catalog, state.artists, state.letters, state.unreadable);
}

// The rest of the splash's five seconds; a key ends it sooner.
void waitForSplash(EditorState& state) {
  Kit& kit = state.kit;
  if (kit.platform.monotonicSeconds() < state.splashEnd) kit.waitKey(state.splashEnd);
}

}  // namespace

Go startEditor(EditorState& state) {
  Kit& kit = state.kit;
  startProgram(kit, {.capsLock = true, .flicksPointer = false, .settings = {.clearBeforeMissing = true}});
  // Read before the removal on the next line, since the answer decides later whether a splash is
  // drawn.
  bool fromAlbumEditor = kit.platform.fileExists(kReturnMarker);
  kit.platform.removeFile(kReturnMarker);
  if (!fromAlbumEditor) drawSplash(state);
  bool handedOver = loadArtistList(state);
  // The menu and the remaining splash time belong to a handed-over list; after a scan the artist
  // screen follows at once.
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
  state.artists = ArtistList{};
  state.letters = LetterTable{};
  state.open = OpenArtist{};
  state.kit.loadSettings({.clearBeforeMissing = true});
  loadArtistList(state);
  sortArtistList(state.artists);
  return Go::ArtistScreen;
}

}  // namespace melvo
