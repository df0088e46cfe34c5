// The two-column result screen of the album and keyword searches: the
// song title or matched text on the left, the artist or the kind tag on
// the right, and a divider between them that keys and the mouse move.
#include <algorithm>

#include "browser/frame_input.h"
#include "browser/list_frame.h"
#include "browser/result_screens.h"
#include "browser/search_engine.h"
#include "browser/search_forward.h"
#include "kit/box_text.h"
#include "kit/list_widget.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;

// PgDn pages only up to the 484th entry; End stops at the last counted one.
constexpr ListRules kRules{.firstRow = kListTopRow, .rows = kListRows, .page = kListRows - 1,
                           .lastIndex = kResultLimit, .pageDownFrom = kResultLimit - (kListRows - 1)};

class ResultColumnsScreen final : public FrameList {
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
    // Yields 0 even when no entry has text; past the store's end leftText gives an empty string,
    // which ends the loop.
    int index = 0;
    while (filled(index + 1)) ++index;
    return index;
  }

  // The line, the columns and the divider's zones where it stands.
  void drawDivider() {
    melvo::drawDivider(kit_, kResultsDivider, divider_.column);
    redraw(false);
    setDividerZones(kit_, kResultsDivider, divider_.column);
  }

  ListWidget list() {
    return ListWidget(kRules, window_.selection, window_.top, [this](int index) { return filled(index); },
                      lastFilled());
  }

  // Up, Down and a move to the last entry come after the list's pause;
  // Up and Down take it even where they cannot move.
  void moveList(ListMove move) {
    int before = window_.selection;
    if (list().move(move)) {
      bool paged = move == ListMove::PageDown && window_.selection == before + kRules.page;
      redraw(move == ListMove::Up || move == ListMove::Down || move == ListMove::End ||
             (move == ListMove::PageDown && !paged));
    } else if (move == ListMove::Up || move == ListMove::Down) {
      kit_.hidePointer();
      kit_.pauseFor(0.25);
    }
  }

  void redraw(bool paused) {
    kit_.hidePointer();
    if (paused) kit_.pauseFor(0.25);
    int& selection = window_.selection;
    int& top = window_.top;
    if (!filled(selection)) selection = lastFilled();
    list().keepShown();

    int leftWidth = divider_.column - 5;
    int rightWidth = 76 - divider_.column;
    kit_.slots(kSlotText, kSlotTextBack);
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
    kit_.slots(kSlotHighlight, kSlotHighlightBack);
    kit_.putText(kListTopRow + selection - top, 5, leftText(selection).substr(0, leftWidth - 1));
    showPositionCounter(kit_, selection);
  }

  void select(int index) override {
    window_.selection = index;
    redraw(false);
  }

  // After help or the shell; the divider and its zones stay.
  void drawAll() override {
    drawListFrame(state_, kind_, results_.last + 1);
    drawDivider();
  }

  const char* helpTopic() const override { return helpTopic_; }

  std::optional<Destination> handle(int input) {
    switch (dividerInput(kit_, kResultsDivider, divider_, input)) {
      case DividerOutcome::Moved:
        kit_.hidePointer();
        drawDivider();
        return std::nullopt;
      case DividerOutcome::Taken: return std::nullopt;
      case DividerOutcome::Other: break;
    }
    if (ListMove move = listMove(input); move != ListMove::None) {
      moveList(move);
      return std::nullopt;
    }
    return answerFrameInput(*this, kit_, list(), input);
  }

  Destination forward() override {
    const SearchResult& entry = results_.entries[window_.selection];
    if (kind_ == ScreenKind::KeywordSearch) return forwardFromKeyword(state_, entry);
    state_.songName = entry.title;
    return openResultOnSong(state_, entry.mainName, entry.secondPart);
  }

  Destination back() override { return backFromResults(results_); }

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
