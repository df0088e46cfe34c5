#include "album_editor/notice_box.h"

#include <algorithm>

#include "album_editor/album_table.h"
#include "kit/notice.h"

namespace melvo {
namespace {

// The box over rows from 10, as wide as its widest line and four more,
// with the lines and, when given, a last line after a blank one.
Notice noticeOf(const std::vector<std::string>& lines, const std::string& last) {
  size_t widest = last.size();
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  int width = static_cast<int>(widest) + 4;
  int left = centreColumn(width);
  int right = left + width - 1;
  int top = 10;
  int bottom = top + static_cast<int>(lines.size()) + (last.empty() ? 1 : 3);
  Notice notice{top, left, bottom, right, BoxLines::Single, {}, false, cellArea(top, left, bottom, right),
                code::kEnter};
  for (size_t i = 0; i < lines.size(); ++i) notice.texts.push_back({top + 1 + static_cast<int>(i), left + 2, lines[i]});
  if (!last.empty()) notice.texts.push_back({bottom - 1, left + 2, last});
  return notice;
}

}  // namespace

void showNotice(Kit& kit, const std::vector<std::string>& lines) {
  showNotice(kit, noticeOf(lines, "Press any key to continue"));
}

void flashNotice(Kit& kit, const std::vector<std::string>& lines) {
  drawNotice(kit, noticeOf(lines, ""));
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

std::vector<std::string> overLimitsNotice(const std::string& artist, const std::string& letter,
                                          const std::string& notDone) {
  return {artist, "in letter file " + letter + " is over the limits of 201 songs and 51 albums;", notDone};
}

}  // namespace melvo
