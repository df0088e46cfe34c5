// A progress bar on standard error for long runs, drawn only when standard
// error is a terminal and the run is long enough to be worth one.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace melvo {

class ProgressBar {
 public:
  // `total` units of work; nothing is drawn unless `terminal` and the
  // work is at least `worthFrom` units.
  ProgressBar(std::ostream& err, bool terminal, size_t total, const std::string& what,
              size_t worthFrom = 200000);
  ~ProgressBar();
  void advance(size_t done);
  // Takes the bar off the line, so the messages after it stand alone.
  void finish();

 private:
  std::ostream& err_;
  bool shown_;
  size_t total_;
  std::string what_;
  int drawnPercent_ = -1;
};

}  // namespace melvo
