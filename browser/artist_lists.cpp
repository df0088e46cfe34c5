// The three lists of one artist: its albums, the songs of one album and
// all its songs. They share one window behaviour and move between each
// other with the arrows.
#include <algorithm>

#include "browser/artist_opening.h"
#include "browser/frame_input.h"
#include "browser/list_frame.h"
#include "browser/screens.h"
#include "kit/list_widget.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;

// PgDn in the album list pages only from above the 44th album; the song
// lists page to their last song from past the 174th.
constexpr ListRules kAlbumRules{.firstRow = kListTopRow, .rows = kListRows, .page = 17,
                                .lastIndex = kMaxAlbums - 1, .pageDownFrom = 42};
constexpr ListRules kAlbumSongRules{.firstRow = kListTopRow, .rows = kListRows, .page = 17,
                                    .lastIndex = kMaxSongs - 1, .pageDownFrom = 173,
                                    .pastPageLimit = PastPageLimit::ToLast};
constexpr ListRules kAllSongRules{.firstRow = kListTopRow, .rows = kListRows, .page = 17,
                                  .lastIndex = kMaxSongs - 1, .pageDownFrom = 173,
                                  .pastPageLimit = PastPageLimit::ToLast, .pageTest = PageTest::WithinLast};

// One class serves all three lists; kind_ picks the rules, the entries and the neighbours to the
// left and right. List moves are handled here, and other input goes to answerFrameInput, which
// works through the overrides. window_ refers to the list's own ListWindow in BrowserState, so
// each list keeps its place while another is shown.
class ArtistListView final : public FrameList {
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
  // Static because the constructor's initialiser list calls it to bind window_.
  static ListWindow& windowOf(BrowserState& state, ScreenKind kind) {
    if (kind == ScreenKind::AlbumList) return state.albumList;
    if (kind == ScreenKind::SongListByAlbum) return state.albumSongList;
    return state.allSongsList;
  }

  int capacity() const { return kind_ == ScreenKind::AlbumList ? kMaxAlbums : kMaxSongs; }

  ListWidget list() {
    const ListRules& rules = kind_ == ScreenKind::AlbumList         ? kAlbumRules
                             : kind_ == ScreenKind::SongListByAlbum ? kAlbumSongRules
                                                                    : kAllSongRules;
    // An empty list has a last entry of -1, which is raised to 0 so that the widget gets a valid
    // index.
    return ListWidget(rules, window_.selection, window_.top,
                      [this](int index) { return !entry(index).empty(); }, std::max(lastEntry(), 0));
  }

  // Indexes outside the table read as empty. The existence test, the window drawing and the
  // selection check in redraw() all rely on that.
  std::string entry(int index) const {
    if (index < 0 || index >= capacity()) return "";
    if (kind_ == ScreenKind::AlbumList) return record_.albums[index];
    if (kind_ == ScreenKind::SongListByAlbum) return state_.albumSongs[index];
    return record_.songs[index].title;
  }

  // An index, not a count: 12 songs give 11, no songs give -1.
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
    // If the first empty slot is at index 9 the total is 9, whatever lastAlbumSong says.
    return count;
  }

  const char* helpTopic() const override {
    if (kind_ == ScreenKind::AlbumList) return "ALBUM LIST";
    if (kind_ == ScreenKind::SongListByAlbum) return "SONG LIST BY ALBUM";
    return "LIST ALL SONGS";
  }

  void drawAll() override {
    drawListFrame(state_, kind_, total());
    redraw();
  }

  void redraw() {
    kit_.hidePointer();
    // The window outlives the view, so its selection may point at an entry that is now empty; it
    // falls back to 0. This has to come before keepShown(), which places the window around the
    // selection.
    if (entry(window_.selection).empty()) window_.selection = 0;
    list().keepShown();
    drawListWindow(kit_, window_, [this](int index) { return entry(index); });
  }

  void select(int index) override {
    window_.selection = index;
    redraw();
  }

  std::optional<Destination> handle(int input) {
    // After a move other than PgDn the list is redrawn even if nothing moved.
    if (ListMove move = listMove(input); move != ListMove::None) {
      // PgDn past the album list's limit leaves the screen as it is.
      if (list().move(move) || move != ListMove::PageDown) redraw();
      return std::nullopt;
    }
    // Enter on an album searches for that title across artists, whereas forward() opens this
    // artist's songs on it. The test must precede answerFrameInput to take the key first.
    if (input == code::kEnter && kind_ == ScreenKind::AlbumList)
      return Destination::search(Kind::SongsByAlbum, entry(window_.selection));
    return answerFrameInput(*this, kit_, list(), input);
  }

  Destination forward() override {
    const std::string title = entry(window_.selection);
    switch (kind_) {
      case ScreenKind::AlbumList: return Destination::songListByAlbum();
      // The jump goes by title, so when two songs share one, the first in the record is selected,
      // even if it is on another album.
      case ScreenKind::SongListByAlbum: return Destination::allSongs(firstSongTitled(title));
      default: return Destination::search(Kind::ArtistsBySong, title);
    }
  }

  Destination back() override {
    switch (kind_) {
      case ScreenKind::AlbumList: return Destination::artistList();
      case ScreenKind::SongListByAlbum: return Destination::to(Kind::AlbumList);
      default: break;
    }
    // Without albums there is no album song list to go back to, so the view leaves for the artist
    // list.
    if (record_.lastAlbum < 0) return Destination::artistList();
    const Song& song = record_.songs[window_.selection];
    // An album number outside the table must not index past it.
    state_.albumList.selection = std::clamp<int>(song.album, 0, kMaxAlbums - 1);
    // The songs are rebuilt once the song's album is selected, and before the loop below searches
    // them for the title.
    buildAlbumSongs(state_);
    // Stays 0, the first song, if the title is not among the album's songs; a match at index 4
    // opens the list with that one selected.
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

// Takes no selection: the list opens at the one in state.albumList, which back() sets when leaving
// the list of all songs.
Destination runAlbumList(BrowserState& state) { return ArtistListView(state, ScreenKind::AlbumList).run(); }

Destination runSongListByAlbum(BrowserState& state, int selection) {
  buildAlbumSongs(state);
  // The window starts from the top, and the first redraw scrolls it as needed: a selection of 40
  // gives {40, 0} until keepShown() runs. A negative selection becomes 0.
  state.albumSongList = ListWindow{std::max(selection, 0), 0};
  return ArtistListView(state, ScreenKind::SongListByAlbum).run();
}

Destination runAllSongs(BrowserState& state, int selection) {
  // A negative selection, such as firstSongTitled() gives for an unknown title, leaves the list
  // where it last stood.
  if (selection >= 0) state.allSongsList.selection = selection;
  state.cameFromCommandMode = false;
  return ArtistListView(state, ScreenKind::AllSongs).run();
}

}  // namespace melvo::browser
