/*
 * Draws a box wide enough for its longest text and waits for one input; it clears the caller's
 * zones and does not restore them.
 */
#include "album_editor/notice_box.h"

namespace melvo {

void showNotice(Kit& kit, const std::vector<std::string>& lines) {
  const std::string prompt = "Press any key to continue";
  size_t widest = prompt.size();
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  int width = static_cast<int>(widest) + 4;
  int left = centreColumn(width);
  int top = 10;
  // Two lines give a box from row 10 to 15: text in 11 and 12, a blank row 13, the prompt in 14.
  int bottom = top + static_cast<int>(lines.size()) + 3;
  kit.hidePointer();
  kit.slots(7, 8);
  kit.drawBox(top, left, bottom, left + width - 1, BoxLines::Single);
  for (size_t i = 0; i < lines.size(); ++i) kit.putText(top + 1 + static_cast<int>(i), left + 2, lines[i]);
  kit.putText(bottom - 1, left + 2, prompt);
  kit.drawShadow(top, left, bottom, left + width - 1);
  kit.clearZones();
  kit.setZone(0, top, left, bottom, left + width - 1, code::kEnter);
  kit.waitInput();
  kit.hidePointer();
}

}  // namespace melvo
