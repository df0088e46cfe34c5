// The artists found by a song search, one per matching song line.
#include "browser/frame_input.h"
#include "browser/list_frame.h"
#include "browser/result_screens.h"
#include "browser/search_forward.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;

// Up and Down only, over the artists the search counted.
constexpr ListRules kRules{.firstRow = kListTopRow, .rows = kListRows, .page = kListRows - 1,
                           .lastIndex = kResultCapacity - 1};

// Works on the state's own result window and does not reset it, so the selection is still there
// when the user comes back to these results. Each move or click changes that window and then goes
// through redraw, which settles it before anything is painted.
class ArtistsBySongScreen final : public FrameList {
 public:
  explicit ArtistsBySongScreen(BrowserState& state)
      : state_(state), kit_(state.kit), results_(state.results), window_(state.resultWindow) {}

  Destination run() {
    drawAll();
    for (;;) {
      if (std::optional<Destination> next = handle(kit_.waitInput())) return *next;
    }
  }

 private:
  bool filled(int index) const {
    return index >= 0 && index < kResultCapacity && !results_.entries[index].mainName.empty();
  }

  std::string entryText(int index) const {
    if (index < 0 || index >= kResultCapacity) return "";
    return listName(results_.entries[index].mainName, results_.entries[index].secondPart);
  }

  void drawAll() override {
    // The store keeps the index of its last entry, so 12 artists have last = 11, and an empty
    // store's -1 gives a total of 0.
    drawListFrame(state_, ScreenKind::ArtistsBySong, results_.last + 1);
    redraw();
  }

  // Built afresh for each use; what lasts between inputs is the selection and top in window_,
  // which the widget changes.
  ListWidget list() {
    return ListWidget(kRules, window_.selection, window_.top,
                      [this](int index) { return index <= results_.last; }, results_.last);
  }

  void redraw() {
    kit_.hidePointer();
    // A selection left on an entry without a name falls back to the first. This comes before
    // keepShown, which fits the top to the selection, and both come before the drawing that uses
    // them.
    if (!filled(window_.selection)) window_.selection = window_.top = 0;
    list().keepShown();
    drawListWindow(kit_, window_, [this](int index) { return entryText(index); });
  }

  std::optional<Destination> handle(int input) {
    if (ListMove move = listMove(input, false); move != ListMove::None) {
      list().move(move);
      redraw();
      return std::nullopt;
    }
    // What is no list move goes to the shared frame handling, which reaches this screen through
    // its FrameList overrides.
    return answerFrameInput(*this, kit_, list(), input);
  }

  const char* helpTopic() const override { return "ARTIST LIST BY SONG"; }

  void select(int index) override {
    window_.selection = index;
    redraw();
  }

  Destination forward() override {
    const SearchResult& entry = results_.entries[window_.selection];
    return openResultOnSong(state_, entry.mainName, entry.secondPart);
  }

  Destination back() override { return backFromResults(results_); }

  BrowserState& state_;
  Kit& kit_;
  ResultStore& results_;
  ListWindow& window_;
};

}  // namespace

Destination showArtistsBySong(BrowserState& state) { return ArtistsBySongScreen(state).run(); }

}  // namespace melvo::browser
