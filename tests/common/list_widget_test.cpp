/*
 * Checks how ListWidget moves a selection and scrolls a window over a list under different
 * ListRules. The widget works on the caller's selection and top, so the tests pass in local
 * variables and read the results from them. The main test runs a table of move sequences; the
 * others cover an empty list, the mapping between rows and entries, and the codes that ask for
 * moves.
 */
#include "kit/list_widget.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/screen_kit.h"

namespace melvo {
namespace {

// A window of 5 rows from row 3 over a list of 40 places, the first 12
// filled but for the case's gap; pages of 4.
constexpr ListRules kPlain{.firstRow = 3, .rows = 5, .page = 4, .lastIndex = 39};

// A state of the list: the selected entry and the entry shown in the window's first row.
struct Place {
  int selection;
  int top;
};

// One row of the table. lastMoved is what the last move must return, and gap is an entry treated
// as unfilled, with -1 for none.
struct MoveCase {
  const char* name;
  ListRules rules;
  Place from;
  std::vector<ListMove> moves;
  Place to;
  bool lastMoved = true;
  int gap = -1;
};

// Changes a copy of the plain rules, so a case spells out just the rules that differ.
ListRules with(void (*change)(ListRules&)) {
  ListRules rules = kPlain;
  change(rules);
  return rules;
}

TEST(ListWidget, MovesByItsRules) {
  using M = ListMove;
  // With 5 rows, selecting 11 puts the top at 11 - 4 = 7. A page down from 5 aims at 5 + 4 = 9: if
  // 9 is a gap, the plain rules go on to 11, while WithinLast accepts it because 9 is not past 11.
  // Looking 2 past the page from 6 asks for entry 12, which is not filled, so that case ends at 11
  // too.
  const std::vector<MoveCase> cases = {
      {"down scrolls at the window's last row", kPlain, {4, 0}, {M::Down}, {5, 1}},
      {"down stops at the last filled entry", kPlain, {11, 7}, {M::Down}, {11, 7}, false},
      {"up stops at the first", kPlain, {0, 0}, {M::Up}, {0, 0}, false},
      {"up leaves the window to keepShown", kPlain, {5, 5}, {M::Up}, {4, 4}},
      {"end then home", kPlain, {2, 0}, {M::End, M::Home}, {0, 0}},
      {"end goes to the last", kPlain, {2, 0}, {M::End}, {11, 7}},
      {"page up stops at the first", kPlain, {3, 1}, {M::PageUp}, {0, 0}},
      {"page down by a page", kPlain, {1, 0}, {M::PageDown}, {5, 1}},
      {"page down without a whole page goes to the last", kPlain, {9, 5}, {M::PageDown}, {11, 7}},
      {"page down from past its limit stays",
       with([](ListRules& r) { r.pageDownFrom = 3; }), {4, 0}, {M::PageDown}, {4, 0}, false},
      {"page down from past its limit to the last",
       with([](ListRules& r) {
         r.pageDownFrom = 3;
         r.pastPageLimit = PastPageLimit::ToLast;
       }),
       {4, 0}, {M::PageDown}, {11, 7}},
      {"page down that needs an entry past the page",
       with([](ListRules& r) { r.pageDownLooksPast = 2; }), {6, 2}, {M::PageDown}, {11, 7}},
      {"page down over a gap goes to the last", kPlain, {5, 1}, {M::PageDown}, {11, 7}, true, 9},
      {"page down by the count lands on a gap",
       with([](ListRules& r) { r.pageTest = PageTest::WithinLast; }), {5, 1}, {M::PageDown}, {9, 5}, true, 9},
      {"page down keeps rows below", with([](ListRules& r) { r.pageDownKeepsBelow = 2; }), {1, 0},
       {M::PageDown}, {5, 3}},
      {"end sets the top rows short", with([](ListRules& r) {
         // Two rows are kept below entry 11, so the window runs from 9 to 13 and the top is 9, not
         // the plain 7.
         r.pageDownKeepsBelow = 2;
         r.endSetsTop = true;
       }),
       {9, 8}, {M::End}, {11, 9}},
      {"down keeps a row below", with([](ListRules& r) { r.downKeepsBelow = 1; }), {3, 0}, {M::Down},
       {4, 1}},
      {"up refused at the last index", with([](ListRules& r) {
         r.lastIndex = 11;
         r.upStopsAtLastIndex = true;
       }),
       {11, 7}, {M::Up}, {11, 7}, false},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies, because the widget changes these variables through its references while the table
    // stays constant.
    int selection = c.from.selection;
    int top = c.from.top;
    int gap = c.gap;
    auto filled = [gap](int index) { return index >= 0 && index < 12 && index != gap; };
    ListWidget list(c.rules, selection, top, filled, 11);
    bool moved = false;
    for (ListMove move : c.moves) {
      moved = list.move(move);
      // Moving can leave the selection outside the window: up from 5 with top 5 selects 4, and
      // this call brings the top to 4. It has to follow each move, as the next one starts from
      // that state.
      list.keepShown();
    }
    EXPECT_EQ(moved, c.lastMoved);
    EXPECT_EQ(selection, c.to.selection);
    EXPECT_EQ(top, c.to.top);
  }
}

// A last entry of -1 marks the list as empty. End is refused, while PageDown reports true even
// though the selection stays at 0.
TEST(ListWidget, EndOnAnEmptyListIsRefused) {
  int selection = 0;
  int top = 0;
  ListWidget list(kPlain, selection, top, [](int) { return false; }, -1);
  EXPECT_FALSE(list.move(ListMove::End));
  EXPECT_TRUE(list.move(ListMove::PageDown));
  EXPECT_EQ(selection, 0);
}

// The window covers rows 3 to 7 and starts at entry 4, so row 7 shows entry 8, and entry 6 stands
// in row 3 + 6 - 4 = 5. Rows outside the window give -1.
TEST(ListWidget, RowsOfTheWindowAndBeyond) {
  int selection = 6;
  int top = 4;
  ListWidget list(kPlain, selection, top, [](int) { return true; }, 39);
  EXPECT_EQ(list.indexAt(2), -1);
  EXPECT_EQ(list.indexAt(3), 4);
  EXPECT_EQ(list.indexAt(7), 8);
  EXPECT_EQ(list.indexAt(8), -1);
  EXPECT_EQ(list.rowOf(6), 5);
  EXPECT_TRUE(list.shown(8));
  EXPECT_FALSE(list.shown(9));
}

// End asks for no move when the second argument is false, and a key that is not a list key, such
// as Enter, gives None.
TEST(ListWidget, KeysAndArrowsAskForMoves) {
  EXPECT_EQ(listMove(code::kUp), ListMove::Up);
  EXPECT_EQ(listMove(kCodeListDown), ListMove::Down);
  EXPECT_EQ(listMove(code::kPgDn), ListMove::PageDown);
  EXPECT_EQ(listMove(code::kEnd, false), ListMove::None);
  EXPECT_EQ(listMove(code::kEnter), ListMove::None);
}

}  // namespace
}  // namespace melvo
