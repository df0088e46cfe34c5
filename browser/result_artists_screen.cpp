// The artists found by a song search, one per matching song line.
#include "browser/list_frame.h"
#include "browser/result_screens.h"
#include "browser/search_forward.h"
#include "common/help_viewer.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;

class ArtistsBySongScreen {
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

  void drawAll() {
    drawListFrame(state_, ScreenKind::ArtistsBySong, results_.last + 1);
    redraw();
  }

  void redraw() {
    kit_.hidePointer();
    int& selection = window_.selection;
    int& top = window_.top;
    if (window_.step == OneStep::Up && selection > 0) --selection;
    if (window_.step == OneStep::Down && selection < results_.last) ++selection;
    window_.step = OneStep::None;
    if (!filled(selection)) selection = top = 0;
    if (selection > top + kListRows - 1) top = selection - (kListRows - 1);
    if (top > selection) top = selection;
    drawListWindow(kit_, window_, [this](int index) { return entryText(index); });
  }

  void step(OneStep direction) {
    window_.step = direction;
    redraw();
  }

  std::optional<Destination> handle(int input) {
    switch (input) {
      case code::kUp:
      case kCodeArrowUp: step(OneStep::Up); break;
      case code::kDown:
      case kCodeArrowDown: step(OneStep::Down); break;
      case code::kEscape: return Destination::to(Kind::CommandMode);
      case code::kF1:
        showHelpTopic(kit_, HelpFile::Melvo, "ARTIST LIST BY SONG");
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
      case kCodeListClick: return click();
      default: break;
    }
    return std::nullopt;
  }

  std::optional<Destination> click() {
    int row = kit_.lastClick.row();
    if (row == kListTopRow + window_.selection - window_.top)
      return kit_.lastClick.buttons == 2 ? back() : forward();
    window_.selection = window_.top + row - kListTopRow;
    redraw();
    return std::nullopt;
  }

  Destination forward() {
    const SearchResult& entry = results_.entries[window_.selection];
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
};

}  // namespace

Destination showArtistsBySong(BrowserState& state) { return ArtistsBySongScreen(state).run(); }

}  // namespace melvo::browser
