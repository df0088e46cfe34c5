// The two-column result screen of the album and keyword searches: the
// song title or matched text on the left, the artist or the kind tag on
// the right, and a divider between them that keys and the mouse move.
#include <algorithm>
#include <functional>

#include "browser/list_frame.h"
#include "browser/result_screens.h"
#include "browser/search_engine.h"
#include "browser/search_forward.h"
#include "browser/text_format.h"
#include "common/help_viewer.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;
enum class Move { None, Up, Down, Last };

constexpr int kPage = 17;
constexpr int kDividerStart = 40;
constexpr int kDividerLeftmost = 25;
constexpr int kDividerRightmost = 65;
constexpr int kDividerZones = 3;  // zones 0 to 2: left of it, on it, right of it

class ResultColumnsScreen {
 public:
  ResultColumnsScreen(BrowserState& state, ScreenKind kind, const char* helpTopic)
      : state_(state), kit_(state.kit), results_(state.results), window_(state.resultWindow),
        divider_(state.dividerColumn), kind_(kind), helpTopic_(helpTopic) {}

  Destination run() {
    kit_.colour(7, 0);
    drawListFrame(state_, kind_, results_.last + 1);
    window_ = ListWindow{};
    divider_ = kDividerStart;
    state_.dividerGrabbed = false;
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
  bool filled(int index) const { return !leftText(index).empty(); }

  // The one before the first entry without a left text.
  int lastFilled() const {
    int index = 0;
    while (filled(index + 1)) ++index;
    return index;
  }

  void drawDivider() {
    kit_.slots(2, 3);
    for (int row = kListTopRow; row < kListTopRow + kListRows; ++row)
      kit_.putChars(row, divider_, glyph::kVertical, 1);
    auto glyphs = [](unsigned char side, unsigned char middle) {
      return std::string{static_cast<char>(side), static_cast<char>(middle), static_cast<char>(side)};
    };
    kit_.putText(kListTopRow - 1, divider_ - 1, glyphs(glyph::kHorizontal, glyph::kTeeDown));
    kit_.putText(kListTopRow + kListRows, divider_ - 1, glyphs(glyph::kDHorizontal, glyph::kDTeeUp));
    redraw(Move::None);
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

    int leftWidth = divider_ - 5;
    int rightWidth = 76 - divider_;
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
      kit_.putText(kListTopRow + i, divider_ + 1, fitTo(right, rightWidth));
    }
    kit_.slots(15, 16);
    kit_.putText(kListTopRow + selection - top, 5, leftText(selection).substr(0, leftWidth - 1));
    showPositionCounter(kit_, selection);
  }

  void select(int index) {
    window_.selection = index;
    redraw(Move::None);
  }

  void moveDivider(int by) {
    if (by < 0 ? divider_ <= kDividerLeftmost : divider_ >= kDividerRightmost) return;
    kit_.hidePointer();
    divider_ += by;
    drawDivider();
    for (int zone = 0; zone < kDividerZones; ++zone) {
      kit_.zones[zone].xLeft = static_cast<int16_t>(kit_.zones[zone].xLeft + 8 * by);
      kit_.zones[zone].xRight = static_cast<int16_t>(kit_.zones[zone].xRight + 8 * by);
    }
  }

  // A press on the divider grabs it; the pointer then reaching the column
  // beside it moves it there, and the zones follow.
  void dragDivider(int by) {
    if (!state_.dividerGrabbed) return;
    state_.dividerGrabbed = false;
    moveDivider(by);
  }

  // Help or the shell over the screen; the divider and its zones stay.
  void overlay(const std::function<void()>& show) {
    std::array<HotZone, kDividerZones> kept;
    std::copy_n(kit_.zones.begin(), kDividerZones, kept.begin());
    show();
    drawListFrame(state_, kind_, results_.last + 1);
    drawDivider();
    std::copy(kept.begin(), kept.end(), kit_.zones.begin());
  }

  std::optional<Destination> handle(int input) {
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
      case '<': moveDivider(-1); break;
      case '>': moveDivider(1); break;
      case kCodeDivider: state_.dividerGrabbed = true; break;
      case kCodeLeftOfDivider: dragDivider(-1); break;
      case kCodeRightOfDivider: dragDivider(1); break;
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
  int& divider_;
  ScreenKind kind_;
  const char* helpTopic_;
};

}  // namespace

Destination showResultColumns(BrowserState& state, ScreenKind kind, const char* helpTopic) {
  return ResultColumnsScreen(state, kind, helpTopic).run();
}

}  // namespace melvo::browser
