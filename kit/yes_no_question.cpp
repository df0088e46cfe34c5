/*
 * Places the two answer zones, draws the question box and waits for one input.
 */
#include "kit/yes_no_question.h"

namespace melvo {

YesNoSpots yesNoSpots(int yTop, int yBottom, int yesColumn) {
  // Each answer is one column wide, two apart: column 10 gives x 72-79 for yes and 88-95 for no.
  return {{8 * (yesColumn - 1), yTop, 8 * yesColumn - 1, yBottom},
          {8 * (yesColumn + 1), yTop, 8 * (yesColumn + 2) - 1, yBottom}};
}

YesNoSpots yesNoSpotsOnRow(int row, int yesColumn) { return yesNoSpots(8 * (row - 1), 8 * row - 1, yesColumn); }

int waitYesNo(Kit& kit, const YesNoSpots& spots) {
  kit.clearZones();
  kit.setZone(0, spots.yes, 'Y');
  kit.setZone(1, spots.no, 'N');
  // Other keys come back too, so the caller must judge the code.
  int input = kit.waitInput();
  kit.hidePointer();
  return input;
}

bool askInBox(Kit& kit, const QuestionBox& box) {
  kit.hidePointer();
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.drawBox(box.top, box.left, box.bottom, box.right, box.lines);
  kit.putText(box.textRow, box.textColumn, box.text);
  kit.drawShadow(box.top, box.left, box.bottom, box.right);
  return askYesNo(kit, box.spots);
}

}  // namespace melvo
