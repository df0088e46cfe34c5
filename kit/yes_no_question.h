// The Y/N question every program asks over its screen. A click on its "Y"
// or its "N" counts as that key; what answers is the next key or click.
#pragma once

#include "kit/screen_kit.h"

namespace melvo {

// Where the question's "Y" and "N" take clicks.
struct YesNoSpots {
  PixelArea yes, no;
};

// The "Y" at `yesColumn` and the "N" two columns on, over the pixel rows
// `yTop` to `yBottom`; on one screen row, its eight pixel rows.
YesNoSpots yesNoSpots(int yTop, int yBottom, int yesColumn);
YesNoSpots yesNoSpotsOnRow(int row, int yesColumn);

// The zone table cleared and the two spots set, the pointer shown while it
// waits: the input that answered (the caller may treat Escape apart).
int waitYesNo(Kit& kit, const YesNoSpots& spots);
inline bool isYes(int input) { return input == 'Y' || input == 'y'; }
inline bool askYesNo(Kit& kit, const YesNoSpots& spots) { return isYes(waitYesNo(kit, spots)); }

// A question in a box of its own over the screen, in slot 7 on slot 8
// with a shadow; the caller redraws what it covered.
struct QuestionBox {
  int top, left, bottom, right;
  BoxLines lines;
  int textRow, textColumn;
  const char* text;
  YesNoSpots spots;
};
bool askInBox(Kit& kit, const QuestionBox& box);

}  // namespace melvo
