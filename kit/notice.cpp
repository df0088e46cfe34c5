/*
 * Draws a boxed notice from data and waits for one input to dismiss it. The wait also serves other
 * windows.
 */
#include "kit/notice.h"

namespace melvo {

void drawNotice(Kit& kit, const Notice& notice) {
  kit.hidePointer();
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.drawBox(notice.top, notice.left, notice.bottom, notice.right, notice.lines);
  for (const NoticeLine& line : notice.texts) kit.putText(line.row, line.column, line.text);
  kit.drawShadow(notice.top, notice.left, notice.bottom, notice.right);
}

void showNotice(Kit& kit, const Notice& notice) {
  drawNotice(kit, notice);
  if (notice.beeps) kit.beep();
  waitAnyInput(kit, notice.clicks, notice.clickCode);
}

void waitAnyInput(Kit& kit, const PixelArea& clicks, int clickCode) {
  // The caller's zones are gone after this, so it must set them again along with its redraw.
  kit.clearZones();
  kit.setZone(0, clicks, clickCode);
  kit.waitInput();
  kit.hidePointer();
}

}  // namespace melvo
