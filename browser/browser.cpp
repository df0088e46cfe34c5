/*
 * Runs the browser as a loop over destinations: a screen returns where to go next, and runOnce
 * calls the matching one until a restart or an exit comes up. runBrowser answers requests for
 * usage or information first, then gives each run a fresh BrowserState. The screens share their
 * data through that state, so a search text is stored there before its screen starts.
 */
#include "browser/browser.h"

#include <memory>

#include "browser/handoffs.h"
#include "browser/screens.h"
#include "browser/searches.h"
#include "common/program_usage.h"

namespace melvo {
namespace browser {
namespace {

// Arguments made only of blanks count as none, so the browser starts as usual.
bool hasArgumentText(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg.find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

void printInformation(Platform& platform) {
  Kit kit(platform, ButtonRule::Exact);
  kit.colour(15, 0);
  kit.printLine("MELVO version 2.2");
  kit.colour(7, 0);
  kit.printLine("  This program is for keeping track of collections of tapes, records, and CDs.");
  kit.printLine("The following files are needed for this program to function properly:");
  kit.printLine("  MELVO.EXE, MELVO.HLP, KATLOG.EXE, KATLOG.HLP,");
  kit.printLine("  VAREX.EXE, TWEAKR.COM, CUSTOM.MLV (root directory), and DFE");
  platform.present();
}

using Kind = Destination::Kind;

// How one run from the first step ended: a restart, or the program's exit.
struct RunEnd {
  // When this is true the caller drops the exit, so its value does not matter.
  bool restart = false;
  Exit exit;
};

RunEnd runOnce(BrowserState& state) {
  Destination next = startBrowser(state);
  for (;;) {
    switch (next.kind) {
      case Kind::OptionsMenu: next = runOptionsMenu(state); break;
      case Kind::CommandMode: next = runCommandMode(state); break;
      case Kind::ArtistList: next = runArtistList(state, next.clearFirstDraw); break;
      case Kind::OpenArtist: next = openArtist(state); break;
      case Kind::AlbumList: next = runAlbumList(state); break;
      case Kind::SongListByAlbum: next = runSongListByAlbum(state, next.selection); break;
      case Kind::AllSongs: next = runAllSongs(state, next.selection); break;
      case Kind::ArtistsBySong:
        // The screen's result overwrites next, and the frame title reads the name from the state,
        // so the text is saved before the call.
        state.songName = next.text;
        next = runArtistsBySong(state);
        break;
      case Kind::SongsByAlbum:
        state.albumName = next.text;
        next = runSongsByAlbum(state);
        break;
      case Kind::KeywordSearch:
        state.keyword = next.text;
        next = runKeywordSearch(state);
        break;
      case Kind::Restart:
        if (next.beep) state.kit.beep();
        // The kit goes away with this state, so the shift flags are put back here; for the two
        // exits below leaveBrowser does it.
        state.kit.restoreShiftFlags();
        return RunEnd{true, Exit::done()};
      case Kind::ExitProgram: return RunEnd{false, leaveBrowser(state, false)};
      case Kind::Editor: return RunEnd{false, leaveBrowser(state, true)};
    }
  }
}

}  // namespace
}  // namespace browser

Exit runBrowser(Platform& platform, const std::vector<std::string>& args) {
  if (UsageAsked asked = usageAsked(args); asked != UsageAsked::None) {
    printUsage(platform,
               {"melvo",
                "melvo 2.2",
                {"melvo browses and searches a catalog of tapes, records and CDs; it is the",
                 "entry point of the MELVO suite and starts the other programs."},
                {{"melvo", "the browser"},
                 {"melvo --no-splash", "the browser without the splash and its wait"},
                 {"melvo ANYTHING", "the program's information text"}}},
               asked);
    return Exit::done();
  }
  // Counts only as the sole argument: with another word beside it, the information text is printed
  // instead.
  bool noSplash = args.size() == 1 && args[0] == "--no-splash";
  if (!noSplash && browser::hasArgumentText(args)) {
    browser::printInformation(platform);
    return Exit::done();
  }
  for (;;) {
    // The state is large (the whole artist list): it lives on the heap,
    // and a restart starts from a new one.
    auto state = std::make_unique<browser::BrowserState>(platform);
    state->noSplash = noSplash;
    // A ProgramEnd thrown inside a screen leaves the loop with the exit it carries, and no new run
    // begins.
    try {
      browser::RunEnd end = browser::runOnce(*state);
      if (!end.restart) return end.exit;
    } catch (const ProgramEnd& end) {
      return end.exit;
    }
  }
}

}  // namespace melvo
