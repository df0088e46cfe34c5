/*
 * Draws a one-line text bar over itself with a carriage return, and only when the whole percentage
 * has changed.
 */
#include "catalog_tool/progress_bar.h"

namespace melvo {
namespace {

constexpr int kWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::ostream& err, bool terminal, size_t total, const std::string& what,
                         size_t worthFrom)
    : err_(err), shown_(terminal && total >= worthFrom), total_(total), what_(what) {}

ProgressBar::~ProgressBar() { finish(); }

void ProgressBar::advance(size_t done) {
  if (!shown_ || total_ == 0) return;
  int percent = static_cast<int>(done >= total_ ? 100 : done * 100 / total_);
  if (percent == drawnPercent_) return;
  drawnPercent_ = percent;
  // 33 percent of 40 cells is 13 filled and 27 dots.
  int filled = percent * kWidth / 100;
  err_ << '\r' << what_ << " [" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
       << percent << '%' << std::flush;
}

void ProgressBar::finish() {
  if (!shown_) return;
  shown_ = false;
  // The 8 covers " [", "] " and "100%", the longest the line gets beyond label and cells.
  if (drawnPercent_ >= 0) err_ << '\r' << std::string(what_.size() + kWidth + 8, ' ') << '\r' << std::flush;
}

}  // namespace melvo
