// The three lists of one artist: its albums, the songs of one album and
// all its songs. They share one window behaviour and move between each
// other with the arrows.
#include <algorithm>

#include "browser/artist_opening.h"
#include "browser/list_frame.h"
#include "browser/screens.h"
#include "common/help_viewer.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;
constexpr int kPage = 17;
constexpr int kWindowLast = kListRows - 1;

class ArtistListView {
 public:
  ArtistListView(BrowserState& state, ScreenKind kind)
      : state_(state), kit_(state.kit), record_(state.record), kind_(kind), window_(windowOf(state, kind)) {}

  Destination run() {
    drawAll();
    for (;;) {
      int input = kit_.waitInput();
      if (std::optional<Destination> next = handle(input)) return *next;
    }
  }

 private:
  static ListWindow& windowOf(BrowserState& state, ScreenKind kind) {
    if (kind == ScreenKind::AlbumList) return state.albumList;
    if (kind == ScreenKind::SongListByAlbum) return state.albumSongList;
    return state.allSongsList;
  }

  int capacity() const { return kind_ == ScreenKind::AlbumList ? kMaxAlbums : kMaxSongs; }

  std::string entry(int index) const {
    if (index < 0 || index >= capacity()) return "";
    if (kind_ == ScreenKind::AlbumList) return record_.albums[index];
    if (kind_ == ScreenKind::SongListByAlbum) return state_.albumSongs[index];
    return record_.songs[index].title;
  }

  int lastEntry() const {
    if (kind_ == ScreenKind::AlbumList) return record_.lastAlbum;
    if (kind_ == ScreenKind::SongListByAlbum) return state_.lastAlbumSong;
    return record_.songCount - 1;
  }

  // The song list by album counts its entries up to the first empty one.
  int total() const {
    if (kind_ != ScreenKind::SongListByAlbum) return lastEntry() + 1;
    int count = 0;
    while (count < kMaxSongs && !state_.albumSongs[count].empty()) ++count;
    return count;
  }

  const char* helpTopic() const {
    if (kind_ == ScreenKind::AlbumList) return "ALBUM LIST";
    if (kind_ == ScreenKind::SongListByAlbum) return "SONG LIST BY ALBUM";
    return "LIST ALL SONGS";
  }

  void drawAll() {
    drawListFrame(state_, kind_, total());
    redraw();
  }

  void redraw() {
    kit_.hidePointer();
    int& selection = window_.selection;
    int& top = window_.top;
    if (window_.step == OneStep::Up && selection > 0) --selection;
    if (window_.step == OneStep::Down && selection + 1 < capacity() && !entry(selection + 1).empty())
      ++selection;
    window_.step = OneStep::None;
    if (entry(selection).empty()) selection = 0;
    if (selection > top + kWindowLast) top = selection - kWindowLast;
    if (top > selection) top = selection;
    drawListWindow(kit_, window_, [this](int index) { return entry(index); });
  }

  void step(OneStep direction) {
    window_.step = direction;
    redraw();
  }

  void select(int index) {
    window_.selection = index;
    redraw();
  }

  void pageDown() {
    int selection = window_.selection;
    int last = std::max(lastEntry(), 0);
    if (kind_ == ScreenKind::AlbumList) {
      if (selection >= 43) return;
      select(entry(selection + kPage).empty() ? last : selection + kPage);
    } else if (kind_ == ScreenKind::SongListByAlbum) {
      select(selection > 173 || entry(selection + kPage).empty() ? last : selection + kPage);
    } else {
      select(selection > 173 || selection + kPage > lastEntry() ? last : selection + kPage);
    }
  }

  void pageUp() {
    int selection = window_.selection;
    bool toFirst = kind_ == ScreenKind::AlbumList ? selection <= kPage : selection < kPage;
    select(toFirst ? 0 : selection - kPage);
  }

  std::optional<Destination> handle(int input) {
    switch (input) {
      case code::kUp:
      case kCodeArrowUp: step(OneStep::Up); break;
      case code::kDown:
      case kCodeArrowDown: step(OneStep::Down); break;
      case code::kHome: select(0); break;
      case code::kEnd: select(std::max(lastEntry(), 0)); break;
      case code::kPgUp: pageUp(); break;
      case code::kPgDn: pageDown(); break;
      case code::kEscape: return Destination::to(Kind::CommandMode);
      case code::kF1:
        showHelpTopic(kit_, HelpFile::Melvo, helpTopic());
        drawAll();
        break;
      case code::kF2:
        kit_.shellToDos(ShellMessage::WithoutFullStop);
        drawAll();
        break;
      case code::kRight:
      case kCodeForward: return forward();
      case code::kLeft:
      case kCodeBack: return back();
      case code::kEnter:
        if (kind_ != ScreenKind::AlbumList) break;
        return Destination::search(Kind::SongsByAlbum, entry(window_.selection));
      case kCodeListClick: return click();
      default: break;
    }
    return std::nullopt;
  }

  // The highlighted row goes forward (left button) or back (right button);
  // another row selects its entry.
  std::optional<Destination> click() {
    int row = kit_.lastClick.row();
    if (row == kListTopRow + window_.selection - window_.top)
      return kit_.lastClick.buttons == 2 ? back() : forward();
    select(window_.top + row - kListTopRow);
    return std::nullopt;
  }

  Destination forward() {
    const std::string title = entry(window_.selection);
    switch (kind_) {
      case ScreenKind::AlbumList: return Destination::songListByAlbum();
      case ScreenKind::SongListByAlbum: return Destination::allSongs(firstSongTitled(title));
      default: return Destination::search(Kind::ArtistsBySong, title);
    }
  }

  Destination back() {
    switch (kind_) {
      case ScreenKind::AlbumList: return Destination::artistList();
      case ScreenKind::SongListByAlbum: return Destination::to(Kind::AlbumList);
      default: break;
    }
    if (record_.lastAlbum < 0) return Destination::artistList();
    const Song& song = record_.songs[window_.selection];
    // An album number outside the table must not index past it.
    state_.albumList.selection = std::clamp<int>(song.album, 0, kMaxAlbums - 1);
    buildAlbumSongs(state_);
    int found = 0;
    for (int i = 0; i <= state_.lastAlbumSong; ++i)
      if (state_.albumSongs[i] == song.title) {
        found = i;
        break;
      }
    return Destination::songListByAlbum(found);
  }

  // -1 (keep the selection) when no song has the title.
  int firstSongTitled(const std::string& title) const {
    for (int i = 0; i < record_.songCount; ++i)
      if (record_.songs[i].title == title) return i;
    return -1;
  }

  BrowserState& state_;
  Kit& kit_;
  const ArtistRecord& record_;
  ScreenKind kind_;
  ListWindow& window_;
};

}  // namespace

Destination runAlbumList(BrowserState& state) { return ArtistListView(state, ScreenKind::AlbumList).run(); }

Destination runSongListByAlbum(BrowserState& state, int selection) {
  buildAlbumSongs(state);
  state.albumSongList = ListWindow{std::max(selection, 0), 0, OneStep::None};
  return ArtistListView(state, ScreenKind::SongListByAlbum).run();
}

Destination runAllSongs(BrowserState& state, int selection) {
  if (selection >= 0) state.allSongsList.selection = selection;
  state.cameFromCommandMode = false;
  return ArtistListView(state, ScreenKind::AllSongs).run();
}

}  // namespace melvo::browser
