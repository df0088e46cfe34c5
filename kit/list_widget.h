// One list on screen: its selection, the window over it, and what the
// cursor keys, the list arrows and a click on a row do to them. Every list
// of the suite moves so; each screen gives its rows, its page and its odd
// page limits as data, draws the entries and keeps its own keys.
#pragma once

#include <climits>
#include <functional>
#include <utility>

#include "kit/zone_codes.h"

namespace melvo {

enum class ListMove { None, Up, Down, Home, End, PageUp, PageDown };

// The move an input asks for: Up and Down (keys and arrows), and with
// `pageKeys` Home, End, PgUp and PgDn.
ListMove listMove(int input, bool pageKeys = true);

// What PgDn does from below the last place it pages from.
enum class PastPageLimit { Stay, ToLast };

// How PgDn tells that a whole page lies below: an entry stands a page down,
// or a page down is not past the last entry (the all-songs list pages by
// its count, whatever its titles hold).
enum class PageTest { EntryThere, WithinLast };

struct ListRules {
  int firstRow;   // screen row of the window's first entry
  int rows;       // entries the window shows
  int page;       // how far PgUp and PgDn move
  int lastIndex;  // the list's last possible index: Down stops there
  int pageDownFrom = INT_MAX;  // PgDn pages only from up to here
  PastPageLimit pastPageLimit = PastPageLimit::Stay;
  PageTest pageTest = PageTest::EntryThere;
  int pageDownLooksPast = 0;   // the entry PgDn needs is this far past a page
  int downKeepsBelow = 0;      // rows Down keeps shown below the selection
  int pageDownKeepsBelow = 0;  // rows PgDn keeps shown below the selection
  bool endSetsTop = false;     // End puts the top pageDownKeepsBelow rows short
  bool upStopsAtLastIndex = false;  // Up acts only below the last index too
};

// Works on a screen's own selection and top; `filled` says whether an
// entry stands at an index (Down and PgDn go only where one does), `last`
// is where End and PgDn's end go (-1: nowhere). The screen draws.
class ListWidget {
 public:
  ListWidget(const ListRules& rules, int& selection, int& top, std::function<bool(int)> filled, int last)
      : rules_(rules), selection_(selection), top_(top), filled_(std::move(filled)), last_(last) {}

  // False when the list refused the move (a limit, nothing to go to); the
  // window is left for keepShown.
  bool move(ListMove move);

  // The window follows the selection.
  void keepShown();

  // The index on a screen row, -1 off the window.
  int indexAt(int row) const;
  int selection() const { return selection_; }
  int rowOf(int index) const { return rules_.firstRow + index - top_; }
  bool shown(int index) const { return index >= top_ && index < top_ + rules_.rows; }

 private:
  void pageDown();

  ListRules rules_;
  int& selection_;
  int& top_;
  std::function<bool(int)> filled_;
  int last_;
};

}  // namespace melvo
