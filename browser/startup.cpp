// From the first step to the first screen: CAPS LOCK, mouse, settings,
// the skip marker or the splash, the artist list and the loading wait.
#include "browser/message_box.h"
#include "browser/splash.h"
#include "browser/screens.h"

#include "common/catalog_start.h"
#include "catalog/letter_reading.h"
#include "common/program_start.h"

namespace melvo::browser {
namespace {

constexpr const char* kSkipMarker = "\\SKIPTMP.MLV";
constexpr double kLoadingSeconds = 5;

Destination firstScreen(int startupMode) {
  switch (startupMode) {
    case 1: return Destination::to(Destination::Kind::CommandMode);
    case 2: return Destination::artistList();
    default: return Destination::to(Destination::Kind::OptionsMenu);
  }
}

}  // namespace

Destination startBrowser(BrowserState& state) {
  Kit& kit = state.kit;
  Platform& platform = kit.platform;
  startProgram(kit, {.capsLock = true, .flicksPointer = false, .settings = {.shortPassword = true}});
  state.catalog = startCatalog(kit);

  bool skipped = platform.removeFile(kSkipMarker);
  if (state.noSplash) skipped = true;
  bool splashCut = false;
  if (!skipped) {
    if (std::optional<std::string> splash = platform.readFile(filePath(kit.settings.programPath, "DATA.MLV")))
      splashCut = playSplash(state, *splash) == SplashEnd::KeyPressed;
  }
  double loadingEnd = platform.monotonicSeconds() + (skipped || splashCut ? 0 : kLoadingSeconds);

  std::vector<std::string> unreadable;
  loadArtistList(kit, *state.catalog, state.artists, state.letters, unreadable);
  // The wait takes one key even when a key cut the splash short and the
  // five seconds with it; a start after the editor has no wait at all.
  if (!skipped) kit.waitKey(loadingEnd);
  if (!unreadable.empty()) showNotice(state, unreadableLettersText(kit.settings.filesPath, unreadable));
  return firstScreen(kit.settings.startupMode);
}

}  // namespace melvo::browser
