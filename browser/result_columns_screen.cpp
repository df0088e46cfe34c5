// The two-column result screen of the album and keyword searches: the
// song title or matched text on the left, the artist or the kind tag on
// the right, and a divider between them that keys and the mouse move.
#include <algorithm>
#include <functional>

#include "browser/list_frame.h"
#include "browser/result_screens.h"
#include "browser/search_engine.h"
#include "browser/search_forward.h"
#include "common/box_text.h"
#include "common/help_viewer.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;
enum class Move { None, Up, Down, Last };

constexpr int kPage = 17;

class ResultColumnsScreen {
 public:
  ResultColumnsScreen(BrowserState& state, ScreenKind kind, const char* helpTopic)
      : state_(state), kit_(state.kit), results_(state.results), window_(state.resultWindow),
        divider_(state.divider), kind_(kind), helpTopic_(helpTopic) {}

  Destination run() {
    kit_.colour(7, 0);
    drawListFrame(state_, kind_, results_.last + 1);
    window_ = ListWindow{};
    divider_ = dividerAtStart(kResultsDivider);
    drawDivider();
    for (;;) {
      if (std::optional<Destination> next = handle(kit_.waitInput())) return *next;
    }
  }

 private:
  const std::string& leftText(int index) const {
    static const std::string none;
    return index >= 0 && index < kResultCapacity ? results_.entries[index].title : none;
  }
  // Only what the search counted: the keyword search also writes the match
  // that found its store full, one past the last.
  bool filled(int index) const { return index <= results_.last && !leftText(index).empty(); }

  // The one before the first entry without a left text.
  int lastFilled() const {
    int index = 0;
    while (filled(index + 1)) ++index;
    return index;
  }

  // The line, the columns and the divider's zones where it stands.
  void drawDivider() {
    melvo::drawDivider(kit_, kResultsDivider, divider_.column);
    redraw(Move::None);
    setDividerZones(kit_, kResultsDivider, divider_.column);
  }

  void redraw(Move move) {
    kit_.hidePointer();
    if (move != Move::None) kit_.pauseFor(0.25);
    int& selection = window_.selection;
    int& top = window_.top;
    if (move == Move::Up) {
      if (selection <= 0) return;
      --selection;
    } else if (move == Move::Down) {
      if (selection >= kResultLimit || !filled(selection + 1)) return;
      ++selection;
    }
    if (!filled(selection)) move = Move::Last;
    if (move == Move::Last) selection = lastFilled();
    if (top > selection) top = selection;
    if (selection > top + kPage) top = selection - kPage;

    int leftWidth = divider_.column - 5;
    int rightWidth = 76 - divider_.column;
    kit_.slots(4, 5);
    for (int i = 0; i < kListRows; ++i) {
      const std::string& left = leftText(top + i);
      std::string cell = static_cast<int>(left.size()) > leftWidth - 1 ? left.substr(0, leftWidth - 1) + " "
                                                                        : padRight(left, leftWidth);
      kit_.putText(kListTopRow + i, 5, cell);
      std::string right;
      if (!left.empty()) {
        const SearchResult& entry = results_.entries[top + i];
        right = " " + listName(entry.mainName, entry.secondPart);
      }
      kit_.putText(kListTopRow + i, divider_.column + 1, fitTo(right, rightWidth));
    }
    kit_.slots(15, 16);
    kit_.putText(kListTopRow + selection - top, 5, leftText(selection).substr(0, leftWidth - 1));
    showPositionCounter(kit_, selection);
  }

  void select(int index) {
    window_.selection = index;
    redraw(Move::None);
  }

  // Help or the shell over the screen; the divider and its zones stay.
  void overlay(const std::function<void()>& show) {
    show();
    drawListFrame(state_, kind_, results_.last + 1);
    drawDivider();
  }

  std::optional<Destination> handle(int input) {
    switch (dividerInput(kit_, kResultsDivider, divider_, input)) {
      case DividerOutcome::Moved:
        kit_.hidePointer();
        drawDivider();
        return std::nullopt;
      case DividerOutcome::Taken: return std::nullopt;
      case DividerOutcome::Other: break;
    }
    int selection = window_.selection;
    switch (input) {
      case code::kUp:
      case kCodeArrowUp: redraw(Move::Up); break;
      case code::kDown:
      case kCodeArrowDown: redraw(Move::Down); break;
      case code::kPgUp: select(std::max(selection - kPage, 0)); break;
      case code::kPgDn:
        if (selection > kResultLimit - kPage) break;
        if (filled(selection + kPage)) {
          select(selection + kPage);
        } else {
          redraw(Move::Last);
        }
        break;
      case code::kHome: select(0); break;
      case code::kEnd: redraw(Move::Last); break;
      case code::kEscape: return Destination::to(Kind::CommandMode);
      case code::kF1: overlay([this] { showHelpTopic(kit_, HelpFile::Melvo, helpTopic_); }); break;
      case code::kF2: overlay([this] { kit_.shellToDos(ShellMessage::WithoutFullStop); }); break;
      case code::kRight:
      case kCodeForward: return forward();
      case code::kLeft:
      case kCodeBack: return back();
      case kCodeListClick: return click();
      default: break;
    }
    return std::nullopt;
  }

  std::optional<Destination> click() {
    int row = kit_.lastClick.row();
    if (row == kListTopRow + window_.selection - window_.top)
      return kit_.lastClick.buttons == 2 ? back() : forward();
    select(window_.top + row - kListTopRow);
    return std::nullopt;
  }

  Destination forward() {
    const SearchResult& entry = results_.entries[window_.selection];
    if (kind_ == ScreenKind::KeywordSearch) return forwardFromKeyword(state_, entry);
    state_.songName = entry.title;
    return openResultOnSong(state_, entry.mainName, entry.secondPart);
  }

  Destination back() {
    results_.clear();
    return Destination::artistList();
  }

  BrowserState& state_;
  Kit& kit_;
  ResultStore& results_;
  ListWindow& window_;
  Divider& divider_;
  ScreenKind kind_;
  const char* helpTopic_;
};

}  // namespace

Destination showResultColumns(BrowserState& state, ScreenKind kind, const char* helpTopic) {
  return ResultColumnsScreen(state, kind, helpTopic).run();
}

}  // namespace melvo::browser
