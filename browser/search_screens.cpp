// The three catalog-wide searches as the browser runs them: the search
// box over every letter file, then the result screen or the way back.
#include "browser/result_screens.h"
#include "browser/search_box.h"
#include "browser/searches.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;

// No match: the message, then command mode.
Destination noMatches(Kit& kit) {
  showNoMatches(kit);
  return Destination::to(Kind::CommandMode);
}

}  // namespace

Destination runArtistsBySong(BrowserState& state) {
  Kit& kit = state.kit;
  drawSearchBox(kit);
  state.results.clear();
  kit.locate(11, 46, true);
  SearchHooks hooks = searchBoxHooks(state);
  // This search keeps the text cursor shown; it follows the bar.
  hooks.opened = [&kit, shown = hooks.opened](int letter) {
    shown(letter);
    kit.platform.screen().setCursorVisible(true);
  };
  SearchEnd end = findArtistsBySong(kit.platform, kit.settings.filesPath, state.letters, state.songName,
                                    state.results, hooks);
  if (end == SearchEnd::Stopped)
    return state.cameFromCommandMode ? Destination::to(Kind::CommandMode) : Destination::allSongs();
  if (state.results.last < 0) return noMatches(kit);
  kit.colour(7, 0);
  state.resultWindow = ListWindow{};
  return showArtistsBySong(state);
}

Destination runSongsByAlbum(BrowserState& state) {
  Kit& kit = state.kit;
  drawSearchBox(kit);
  state.results.clear();
  SearchEnd end = findSongsByAlbum(kit.platform, kit.settings.filesPath, state.letters, state.albumName,
                                   state.results, searchBoxHooks(state));
  if (end == SearchEnd::Stopped)
    return Destination::to(state.cameFromCommandMode ? Kind::CommandMode : Kind::AlbumList);
  if (end == SearchEnd::Full) kit.beep();
  if (state.results.last < 0) return noMatches(kit);
  return showResultColumns(state, ScreenKind::SongsByAlbum, "ALL SONGS BY ALBUM");
}

Destination runKeywordSearch(BrowserState& state) {
  Kit& kit = state.kit;
  drawSearchBox(kit);
  state.results.clear();
  SearchEnd end = findKeyword(kit.platform, kit.settings.filesPath, state.letters, state.keyword,
                              state.results, searchBoxHooks(state));
  if (end == SearchEnd::Stopped) return Destination::to(Kind::CommandMode);
  if (state.results.last < 0) return noMatches(kit);
  if (state.results.last + 1 == kResultLimit) showOverflow(kit);
  return showResultColumns(state, ScreenKind::KeywordSearch, "KEY WORD SEARCH");
}

}  // namespace melvo::browser
