// From the first step to the first screen: CAPS LOCK, mouse, settings,
// the skip marker or the splash, the artist list and the loading wait.
#include "browser/message_box.h"
#include "browser/splash.h"
#include "browser/screens.h"

#include "common/artist_list_file.h"
#include "common/catalog_start.h"
#include "common/letter_files.h"

namespace melvo::browser {
namespace {

constexpr const char* kSkipMarker = "\\SKIPTMP.MLV";
constexpr double kLoadingSeconds = 5;

void buildArtistList(BrowserState& state) {
  Kit& kit = state.kit;
  const Settings& settings = kit.settings;
  if (readArtistListFile(*state.catalog, settings.programPath, state.artists, state.letters)) return;
  if (scanCatalog(*state.catalog, state.artists, state.letters) == ScanResult::NoDfe)
    kit.fatal({settings.filesPath + "\\DFE was not found, it should contain the names of",
               "existing letter files. Program terminated!"});
}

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
  kit.forceCapsLock();
  // Pauses are measured on the monotonic clock: no loop calibration.
  kit.resetMouse();
  kit.loadSettings({.shortPassword = true});
  state.catalog = startCatalog(kit);

  bool skipped = platform.removeFile(kSkipMarker);
  bool splashCut = false;
  if (!skipped) {
    if (std::optional<std::string> splash = platform.readFile(filePath(kit.settings.programPath, "DATA.MLV")))
      splashCut = playSplash(state, *splash) == SplashEnd::KeyPressed;
  }
  double loadingEnd = platform.monotonicSeconds() + (skipped || splashCut ? 0 : kLoadingSeconds);

  buildArtistList(state);
  // The wait takes one key even when a key cut the splash short and the
  // five seconds with it; a start after the editor has no wait at all.
  if (!skipped) kit.waitKey(loadingEnd);
  std::vector<std::string> unreadable = unreadableLetters(*state.catalog, state.letters);
  if (!unreadable.empty()) showNotice(state, unreadableLettersText(kit.settings.filesPath, unreadable));
  return firstScreen(kit.settings.startupMode);
}

}  // namespace melvo::browser
