// From the first step to the first screen: CAPS LOCK, mouse, settings,
// the skip marker or the splash, the artist list and the loading wait.
#include "browser/message_box.h"
#include "browser/splash.h"
#include "browser/screens.h"

#include "common/artist_list_file.h"
#include "common/letter_files.h"

namespace melvo::browser {
namespace {

constexpr const char* kSkipMarker = "\\SKIPTMP.MLV";
constexpr double kLoadingSeconds = 5;

void buildArtistList(BrowserState& state) {
  Kit& kit = state.kit;
  const Settings& settings = kit.settings;
  if (readArtistListFile(kit.platform, settings.programPath, state.artists, state.letters)) return;
  if (scanCatalog(kit.platform, settings.filesPath, state.artists, state.letters) == ScanResult::NoDfe)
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
  kit.loadSettings(true, false);

  bool waitForLoading = true;
  if (platform.removeFile(kSkipMarker)) {
    waitForLoading = false;
  } else if (std::optional<std::string> splash =
                 platform.readFile(filePath(kit.settings.programPath, "DATA.MLV"))) {
    if (playSplash(state, *splash) == SplashEnd::KeyPressed) waitForLoading = false;
  }
  double loadingEnd = platform.monotonicSeconds() + (waitForLoading ? kLoadingSeconds : 0);

  buildArtistList(state);
  while (platform.monotonicSeconds() < loadingEnd)
    if (!platform.pollKey().empty()) break;
  std::vector<std::string> unreadable = unreadableLetters(platform, kit.settings.filesPath, state.letters);
  if (!unreadable.empty()) showNotice(state, unreadableLettersText(kit.settings.filesPath, unreadable));
  return firstScreen(kit.settings.startupMode);
}

}  // namespace melvo::browser
