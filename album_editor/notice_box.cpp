#include "album_editor/notice_box.h"

#include <algorithm>

#include "album_editor/album_table.h"

namespace melvo {
namespace {

// The box with the lines and, when given, a last line after a blank one;
// returns its rows and columns for the zone.
struct BoxBounds {
  int top, left, bottom, right;
};
BoxBounds drawNoticeBox(Kit& kit, const std::vector<std::string>& lines, const std::string& last) {
  size_t widest = last.size();
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  int width = static_cast<int>(widest) + 4;
  int left = centreColumn(width);
  int top = 10;
  int bottom = top + static_cast<int>(lines.size()) + (last.empty() ? 1 : 3);
  kit.hidePointer();
  kit.slots(7, 8);
  kit.drawBox(top, left, bottom, left + width - 1, BoxLines::Single);
  for (size_t i = 0; i < lines.size(); ++i) kit.putText(top + 1 + static_cast<int>(i), left + 2, lines[i]);
  if (!last.empty()) kit.putText(bottom - 1, left + 2, last);
  kit.drawShadow(top, left, bottom, left + width - 1);
  return {top, left, bottom, left + width - 1};
}

}  // namespace

void showNotice(Kit& kit, const std::vector<std::string>& lines) {
  BoxBounds box = drawNoticeBox(kit, lines, "Press any key to continue");
  kit.clearZones();
  kit.setZone(0, box.top, box.left, box.bottom, box.right, code::kEnter);
  kit.waitInput();
  kit.hidePointer();
}

void flashNotice(Kit& kit, const std::vector<std::string>& lines) {
  drawNoticeBox(kit, lines, "");
  // Keys typed meanwhile wait for the screen.
  kit.pauseFor(1.5);
}

void noticeOfUnshownSongs(Kit& kit, int found) {
  if (found <= kAlbumLines) return;
  kit.beep();
  showNotice(kit, {"This album has " + std::to_string(found) + " songs; only the first " +
                       std::to_string(kAlbumLines),
                   "can be shown and edited here."});
}

}  // namespace melvo
