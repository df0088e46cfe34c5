#include "browser/message_box.h"

#include "common/box_text.h"

namespace melvo::browser {

void showNotice(BrowserState& state, const std::string& text) {
  Kit& kit = state.kit;
  kit.hidePointer();
  std::string shown = text.substr(0, 72);
  int width = static_cast<int>(shown.size()) + 4;
  int left = centreColumn(width);
  int right = left + width - 1;
  kit.drawShadow(10, left, 14, right);
  kit.slots(7, 8);
  kit.putText(10, left, boxRow(glyph::kDTopLeft, glyph::kDHorizontal, width - 2, glyph::kDTopRight));
  kit.putText(11, left, boxRow(glyph::kDVertical, ' ', width - 2, glyph::kDVertical));
  kit.putText(12, left, boxRow(glyph::kDVertical, " " + shown + " ", glyph::kDVertical));
  kit.putText(13, left, boxRow(glyph::kDVertical, ' ', width - 2, glyph::kDVertical));
  kit.putText(14, left, boxRow(glyph::kDBottomLeft, glyph::kDHorizontal, width - 2, glyph::kDBottomRight));
  kit.beep();
  kit.clearZones();
  kit.setZone(0, 1, 1, kRows, kColumns, code::kEscape);
  kit.waitInput();
}

}  // namespace melvo::browser
