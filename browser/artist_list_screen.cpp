// The artist list (menu mode): pages through every artist of the catalog.
#include <algorithm>

#include "browser/list_frame.h"
#include "browser/screens.h"
#include "common/box_text.h"
#include "common/help_viewer.h"

namespace melvo::browser {
namespace {

constexpr int kPage = 15;
constexpr int kWindowLast = kListRows - 1;  // rows below the top

class ArtistListScreen {
 public:
  explicit ArtistListScreen(BrowserState& state) : state_(state), kit_(state.kit) {}

  Destination run(bool clearFirstDraw) {
    if (clearFirstDraw) state_.artistFirstDrawn = false;
    drawAll();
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
    int& selection = state_.artistSelection;
    int& top = state_.artistTop;
    int last = state_.artists.lastArtist;
    switch (input) {
      case kCodeArrowUp:
      case code::kUp: moveUp(); break;
      case kCodeArrowDown:
      case code::kDown: moveDown(); break;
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
      case code::kHome:
        selection = 0;
        top = 0;
        redrawWindow();
        break;
      case code::kEnd:
        if (empty()) break;
        selection = last;
        top = std::max(last - kPage, 0);
        redrawWindow();
        break;
      case code::kPgUp:
        selection = std::max(selection - kPage, 0);
        if (selection < top) top = selection;
        redrawWindow();
        break;
      case code::kPgDn:
        if (selection > 1804 || !exists(selection + kPage))
          selection = std::max(last, 0);
        else
          selection += kPage;
        if (selection > top + kPage) top = selection - kPage;
        redrawWindow();
        break;
      default: break;
    }
    return std::nullopt;
  }

  bool empty() const { return state_.artists.lastArtist < 0; }
  bool exists(int index) const {
    return index >= 0 && index < kMaxArtists && !state_.artists.entries[index].mainName.empty();
  }
  std::string entryText(int index) const {
    if (index < 0 || index >= kMaxArtists) return "";
    const ArtistEntry& entry = state_.artists.entries[index];
    return listName(entry.mainName, entry.secondPart);
  }
  bool onScreen(int index) const {
    return index >= state_.artistTop && index <= state_.artistTop + kWindowLast;
  }
  int rowOf(int index) const { return kListTopRow + index - state_.artistTop; }

  void drawAll() {
    drawListFrame(state_, ScreenKind::ArtistList, state_.artists.lastArtist + 1);
    redrawWindow();
  }

  void redrawAfterOverlay() {
    kit_.colour(7, 0);
    kit_.clearScreen();
    state_.artistFirstDrawn = false;
    drawAll();
  }

  // The window from its top; the first time it brings the selection into view.
  void redrawWindow() {
    kit_.pauseFor(0.25);
    if (!state_.artistFirstDrawn) {
      state_.artistFirstDrawn = true;
      if (!onScreen(state_.artistSelection)) state_.artistSelection = state_.artistTop;
    }
    kit_.slots(4, 5);
    for (int i = 0; i < kListRows; ++i)
      putInFrame(kit_, kListTopRow + i, 5, padRight(entryText(state_.artistTop + i), 52));
    highlight();
  }

  void highlight() {
    kit_.slots(15, 16);
    putInFrame(kit_, rowOf(state_.artistSelection), 5, entryText(state_.artistSelection));
    showPositionCounter(kit_, state_.artistSelection);
  }

  void plain(int index) {
    if (!onScreen(index)) return;
    kit_.slots(4, 5);
    putInFrame(kit_, rowOf(index), 5, entryText(index));
  }

  // Up and Down act only below the list's last possible index.
  void moveUp() {
    int& selection = state_.artistSelection;
    if (selection >= kMaxArtists - 1 || selection <= 0) return;
    --selection;
    if (selection < state_.artistTop) {
      state_.artistTop = selection;
      redrawWindow();
    }
    highlight();
    plain(selection + 1);
  }

  void moveDown() {
    int& selection = state_.artistSelection;
    if (selection >= kMaxArtists - 1 || !exists(selection + 1)) return;
    ++selection;
    if (selection > state_.artistTop + kWindowLast) {
      ++state_.artistTop;
      redrawWindow();
    }
    highlight();
    plain(selection - 1);
  }

  std::optional<Destination> clickRow(int row) {
    if (row == rowOf(state_.artistSelection)) {
      if (empty()) return std::nullopt;
      return Destination::to(Destination::Kind::OpenArtist);
    }
    int index = state_.artistTop + row - kListTopRow;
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
