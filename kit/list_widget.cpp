/*
 * Moves a selection and its window through a list by rules each screen supplies. listMove turns an
 * input into a move, ListWidget::move applies it to the screen's own selection and top, and
 * keepShown then pulls the window over the selection. Some moves set the top themselves to keep
 * extra rows in view, so keepShown must come after move.
 */
#include "kit/list_widget.h"

#include <algorithm>

#include "kit/screen_kit.h"

namespace melvo {

ListMove listMove(int input, bool pageKeys) {
  switch (input) {
    case code::kUp:
    case kCodeListUp: return ListMove::Up;
    case code::kDown:
    case kCodeListDown: return ListMove::Down;
    default: break;
  }
  // Up and Down are settled above, so they work on lists without page keys too.
  if (!pageKeys) return ListMove::None;
  switch (input) {
    case code::kHome: return ListMove::Home;
    case code::kEnd: return ListMove::End;
    case code::kPgUp: return ListMove::PageUp;
    case code::kPgDn: return ListMove::PageDown;
    default: return ListMove::None;
  }
}

bool ListWidget::move(ListMove move) {
  int& selection = selection_;
  switch (move) {
    case ListMove::None: return false;
    case ListMove::Up:
      if (selection <= 0 || (rules_.upStopsAtLastIndex && selection >= rules_.lastIndex)) return false;
      --selection;
      return true;
    case ListMove::Down: {
      if (selection >= rules_.lastIndex || !filled_(selection + 1)) return false;
      ++selection;
      // With 10 rows and 2 kept below, this is 7: the window scrolls once the selection is more
      // than 7 rows under the top.
      int below = rules_.rows - 1 - rules_.downKeepsBelow;
      if (selection > top_ + below) top_ = selection - below;
      return true;
    }
    case ListMove::Home: selection = 0; return true;
    case ListMove::End:
      if (last_ < 0) return false;
      selection = last_;
      if (rules_.endSetsTop) top_ = std::max(last_ - (rules_.rows - 1 - rules_.pageDownKeepsBelow), 0);
      return true;
    case ListMove::PageUp: selection = std::max(selection - rules_.page, 0); return true;
    case ListMove::PageDown:
      // Past the limit the move is refused under Stay; otherwise pageDown goes to the last entry.
      if (selection > rules_.pageDownFrom && rules_.pastPageLimit == PastPageLimit::Stay) return false;
      pageDown();
      return true;
  }
  return false;
}

void ListWidget::pageDown() {
  int target = selection_ + rules_.page;
  // With page 10, a look-past of 1 and selection 5, entry 16 must exist for the selection to reach
  // 15; if not, it goes to the last entry.
  bool whole = rules_.pageTest == PageTest::EntryThere ? filled_(target + rules_.pageDownLooksPast)
                                                      : target <= last_;
  if (selection_ > rules_.pageDownFrom || !whole) target = last_;
  // An empty list has -1 as its last index, and the selection then stays where it was.
  if (target >= 0) selection_ = target;
  int below = rules_.rows - 1 - rules_.pageDownKeepsBelow;
  if (selection_ > top_ + below) top_ = selection_ - below;
}

void ListWidget::keepShown() {
  if (top_ > selection_) top_ = selection_;
  if (selection_ > top_ + rules_.rows - 1) top_ = selection_ - (rules_.rows - 1);
}

int ListWidget::indexAt(int row) const {
  if (row < rules_.firstRow || row >= rules_.firstRow + rules_.rows) return -1;
  // The index may lie beyond the last entry when the list is shorter than its window, so the
  // caller has to check it.
  return top_ + row - rules_.firstRow;
}

}  // namespace melvo
