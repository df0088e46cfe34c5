#include "browser/message_box.h"

#include <algorithm>

#include "browser/box_text.h"

namespace melvo::browser {

namespace {

constexpr const char* kGoesOn = "Press a key to go on.";

// The text centred in a row of `width` columns.
std::string centredIn(const std::string& text, int width) {
  size_t before = (static_cast<size_t>(width) - text.size()) / 2;
  return std::string(before, ' ') + text + std::string(static_cast<size_t>(width) - before - text.size(), ' ');
}

}  // namespace

void showNotice(BrowserState& state, const std::string& text) {
  Kit& kit = state.kit;
  kit.hidePointer();
  std::string shown = text.substr(0, 72);
  int inner = static_cast<int>(std::max(shown.size(), std::string(kGoesOn).size())) + 2;
  int width = inner + 2;
  int left = centreColumn(width);
  int right = left + width - 1;
  kit.drawShadow(10, left, 14, right);
  kit.slots(7, 8);
  kit.putText(10, left, boxRow(glyph::kDTopLeft, glyph::kDHorizontal, inner, glyph::kDTopRight));
  kit.putText(11, left, boxRow(glyph::kDVertical, ' ', inner, glyph::kDVertical));
  kit.putText(12, left, boxRow(glyph::kDVertical, centredIn(shown, inner), glyph::kDVertical));
  // The box waits: say what ends it.
  kit.putText(13, left, boxRow(glyph::kDVertical, centredIn(kGoesOn, inner), glyph::kDVertical));
  kit.putText(14, left, boxRow(glyph::kDBottomLeft, glyph::kDHorizontal, inner, glyph::kDBottomRight));
  kit.beep();
  kit.clearZones();
  kit.setZone(0, 1, 1, kRows, kColumns, code::kEscape);
  kit.waitInput();
}

}  // namespace melvo::browser
