// The artist list (menu mode): pages through every artist of the catalog.
#include "browser/list_frame.h"
#include "browser/screens.h"
#include "kit/box_text.h"
#include "kit/help_viewer.h"

namespace melvo::browser {
namespace {

// Pages of 15 that keep two rows below the selection; PgDn from past the
// 1805th artist goes to the last. Up and Down act only below the list's
// last possible index.
constexpr ListRules kRules{.firstRow = kListTopRow, .rows = kListRows, .page = 15,
                           .lastIndex = kMaxArtists - 1, .pageDownFrom = 1804,
                           .pastPageLimit = PastPageLimit::ToLast, .pageDownKeepsBelow = 2,
                           .endSetsTop = true, .upStopsAtLastIndex = true};

// A key or click goes through handle(), which returns nothing to stay on the list and a
// Destination to leave it. The selection and the window's top live in BrowserState, not here, so
// they outlast this object, which serves a single visit.
class ArtistListScreen {
 public:
  explicit ArtistListScreen(BrowserState& state) : state_(state), kit_(state.kit) {}

  Destination run(bool clearFirstDraw) {
    if (clearFirstDraw) state_.artistFirstDrawn = false;
    drawAll();
    // With no artists the data-entry help comes up once, and the screen is then drawn again over
    // it. The loop still runs afterwards, so back, help and the shell keep working on an empty
    // list.
    if (empty()) {
      showHelpTopic(kit_, HelpFile::Melvo, "ENTER YOUR DATA");
      drawAll();
    }
    for (;;) {
      int input = kit_.waitInput();
      kit_.hidePointer();  // also after a click
      if (std::optional<Destination> next = handle(input)) return *next;
    }
  }

 private:
  std::optional<Destination> handle(int input) {
    // List moves are taken out before the switch. Up and Down repaint just the rows they touch;
    // the other moves may shift the whole window, so they redraw it.
    if (ListMove move = listMove(input); move != ListMove::None) {
      if (move == ListMove::Up || move == ListMove::Down) {
        step(move);
      } else if (list().move(move)) {
        list().keepShown();
        redrawWindow();
      }
      return std::nullopt;
    }
    switch (input) {
      case kCodeBack:
      case code::kEscape:
      case code::kLeft: return Destination::to(Destination::Kind::CommandMode);
      case kCodeForward:
      case code::kRight:
        if (!empty()) return Destination::to(Destination::Kind::OpenArtist);
        break;
      case kCodeListClick: return clickRow(kit_.lastClick.row());
      case code::kF1:
        showHelpTopic(kit_, HelpFile::Melvo, "ARTIST LIST");
        redrawAfterOverlay();
        break;
      case code::kF2:
        kit_.shellToDos(ShellMessage::WithoutFullStop);
        redrawAfterOverlay();
        break;
      default: break;
    }
    return std::nullopt;
  }

  bool empty() const { return state_.artists.lastArtist < 0; }
  // Bounded by the table's size, not by lastArtist: an entry with an empty main name counts as
  // absent.
  bool exists(int index) const {
    return index >= 0 && index < kMaxArtists && !state_.artists.entries[index].mainName.empty();
  }
  // An index outside the table gives an empty text, so the window can ask for rows past the end
  // and draw them blank.
  std::string entryText(int index) const {
    if (index < 0 || index >= kMaxArtists) return "";
    const ArtistEntry& entry = state_.artists.entries[index];
    return listName(entry.mainName, entry.secondPart);
  }
  // Built anew for each call; its moves write straight into state_.artistSelection and
  // state_.artistTop, which is why step() can compare them before and after.
  ListWidget list() {
    return ListWidget(kRules, state_.artistSelection, state_.artistTop,
                      [this](int index) { return exists(index); }, state_.artists.lastArtist);
  }

  void drawAll() {
    drawListFrame(state_, ScreenKind::ArtistList, state_.artists.lastArtist + 1);
    redrawWindow();
  }

  void redrawAfterOverlay() {
    kit_.colour(7, 0);
    kit_.clearScreen();
    // Clearing the flag makes the next redraw check again that the selection lies inside the
    // window.
    state_.artistFirstDrawn = false;
    drawAll();
  }

  // The window from its top; the first time it brings the selection into view.
  void redrawWindow() {
    kit_.pauseFor(0.25);
    if (!state_.artistFirstDrawn) {
      state_.artistFirstDrawn = true;
      // The selection moves, not the window: with the top at 30 and the selection at 5, the
      // selection becomes 30.
      if (!list().shown(state_.artistSelection)) state_.artistSelection = state_.artistTop;
    }
    kit_.slots(kSlotText, kSlotTextBack);
    // Padding to 52 cells wipes what a longer name left in the row.
    for (int i = 0; i < kListRows; ++i)
      putInFrame(kit_, kListTopRow + i, 5, padRight(entryText(state_.artistTop + i), 52));
    highlight();
  }

  void highlight() {
    kit_.slots(kSlotHighlight, kSlotHighlightBack);
    putInFrame(kit_, list().rowOf(state_.artistSelection), 5, entryText(state_.artistSelection));
    showPositionCounter(kit_, state_.artistSelection);
  }

  void plain(int index) {
    // After a scroll the old selection may be outside the window and has no row to repaint.
    if (!list().shown(index)) return;
    kit_.slots(kSlotText, kSlotTextBack);
    putInFrame(kit_, list().rowOf(index), 5, entryText(index));
  }

  // One step draws the window again only where its top moved.
  void step(ListMove move) {
    int old = state_.artistSelection;
    int oldTop = state_.artistTop;
    if (!list().move(move)) return;
    list().keepShown();
    if (state_.artistTop != oldTop) redrawWindow();
    highlight();
    plain(old);
  }

  std::optional<Destination> clickRow(int row) {
    int index = list().indexAt(row);
    // A click on the lit row opens the artist, a click on another filled row just selects it. The
    // empty test is needed because an empty list still has a selection index that can match.
    if (index == state_.artistSelection) {
      if (empty()) return std::nullopt;
      return Destination::to(Destination::Kind::OpenArtist);
    }
    if (!exists(index)) return std::nullopt;
    int old = state_.artistSelection;
    state_.artistSelection = index;
    plain(old);
    highlight();
    return std::nullopt;
  }

  BrowserState& state_;
  Kit& kit_;
};

}  // namespace

Destination runArtistList(BrowserState& state, bool clearFirstDraw) {
  return ArtistListScreen(state).run(clearFirstDraw);
}

}  // namespace melvo::browser
