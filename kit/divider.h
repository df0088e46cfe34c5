// The divider between the two columns of a list. '<' and '>' move it a
// column; with the mouse, a press on it takes hold of it, and while the
// button stays down the pointer reaching the column beside it moves it
// there. Each screen gives its rows, zones and limits as data.
#pragma once

#include "kit/screen_kit.h"

namespace melvo {

struct DividerPlace {
  int lineTop, lineBottom;  // rows of its line
  int topJoin, bottomJoin;  // rows where it meets the frame
  int firstZone;            // its zones: left of it, on it, right of it
  int yTop, yBottom;        // pixel rows of the zones
  int xShift;               // pixels the zones lie off its columns
  int leftCode, onCode, rightCode;
  int leftmost, rightmost;  // the columns it may stand on
  int start;                // where it stands when the screen opens
};

struct Divider {
  int column;
  bool held = false;  // pressed on, the button not let go since
};

inline Divider dividerAtStart(const DividerPlace& place) { return Divider{place.start}; }

// The line and its joins at its column, in slot 2 on slot 3.
void drawDivider(Kit& kit, const DividerPlace& place, int column);
void setDividerZones(Kit& kit, const DividerPlace& place, int column);
// Takes every input of the screen. Moved: the caller draws the columns,
// the line and the zones again; Taken: nothing more to do; Other: not
// the divider's.
enum class DividerOutcome { Other, Taken, Moved };
DividerOutcome dividerInput(Kit& kit, const DividerPlace& place, Divider& divider, int input);

}  // namespace melvo
