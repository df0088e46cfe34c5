/*
 * Paints the search box and keeps it current while the letter files are read. drawSearchBox must
 * come first, since the progress bar and the closing messages write only inside the box and leave
 * its border alone. The searches reach the bar and the keyboard check through the hooks made here.
 */
#include "browser/search_box.h"

#include "kit/box_text.h"

namespace melvo::browser {
namespace {

constexpr int kBoxLeft = 25;
constexpr int kBarColumn = 27;
constexpr int kBarLength = 28;

// To the nearest whole number, a half to the even one (as nearbyint does
// in the usual rounding mode), for 0 and up: no call into the maths
// library, which the program then need not load at all.
int nearestWhole(double x) {
  // The cast cuts toward zero, which is the floor only for 0 and up. So 2.5 gives 2 and 3.5 gives
  // 4.
  int whole = static_cast<int>(x);
  double rest = x - whole;
  return rest > 0.5 || (rest == 0.5 && whole % 2 != 0) ? whole + 1 : whole;
}

void fallingTonesThenWait(Kit& kit) {
  kit.toneTicks(500, 4);
  kit.toneTicks(400, 4);
  kit.waitKey(kit.platform.monotonicSeconds() + 2);
}

}  // namespace

void drawSearchBox(Kit& kit) {
  kit.hidePointer();
  kit.drawShadow(3, kBoxLeft, 6, kBoxLeft + 31);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(3, kBoxLeft, boxRow(glyph::kTopLeft, glyph::kHorizontal, 30, glyph::kTopRight));
  kit.putText(4, kBoxLeft, boxRow(glyph::kVertical, " Searching, Please wait . . . ", glyph::kVertical));
  kit.putChars(5, kBoxLeft, glyph::kVertical, 1);
  kit.colour(7, kit.slot(kSlotMenuBack));
  // The empty bar is drawn in colour 7, and showProgress later paints over it in 15 from its left
  // end, column 27.
  kit.putText(5, kBoxLeft + 1, " " + std::string(kBarLength, static_cast<char>(glyph::kLowerHalf)) + " ");
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putChars(5, kBoxLeft + 31, glyph::kVertical, 1);
  kit.putText(6, kBoxLeft, boxRow(glyph::kBottomLeft, glyph::kHorizontal, 30, glyph::kBottomRight));
}

void showProgress(Kit& kit, int letter, int lastLetter) {
  // With a single letter file lastLetter is 0, and the bar fills at once instead of dividing by
  // zero. Otherwise letter 5 of 25 gives 5.6, so 6 cells, and the last letter gives all 28.
  int filled = lastLetter <= 0 ? kBarLength
                               : nearestWhole(static_cast<double>(letter) / lastLetter * kBarLength);
  kit.colour(15, kit.slot(kSlotMenuBack));
  kit.putChars(5, kBarColumn, glyph::kLowerHalf, filled);
}

bool escapeBetweenFiles(Kit& kit) { return Kit::keyCode(kit.pollKey()) == code::kEscape; }

// The hooks hold a reference to the state's kit, so the state must outlive them; lastLetter is
// copied, being a local of this function.
SearchHooks searchBoxHooks(BrowserState& state) {
  Kit& kit = state.kit;
  int lastLetter = state.letters.lastLetter;
  return SearchHooks{[&kit, lastLetter](int letter) { showProgress(kit, letter, lastLetter); },
                     [&kit] { return escapeBetweenFiles(kit); }};
}

void showNoMatches(Kit& kit) {
  kit.slots(kSlotMenuText, kSlotMenuBack);
  // Clears columns 26 to 55, the whole inside of the box, on the message row and the bar's row.
  kit.putChars(4, 26, ' ', 30);
  kit.putChars(5, 26, ' ', 30);
  kit.putText(4, 33, "No matches found!");
  fallingTonesThenWait(kit);
}

void showOverflow(Kit& kit) {
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putChars(4, 29, ' ', 21);
  kit.putChars(5, 31, ' ', 18);
  kit.putText(4, 31, "Overflow! (500 max)");
  fallingTonesThenWait(kit);
}

}  // namespace melvo::browser
