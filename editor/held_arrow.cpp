#include "editor/held_arrow.h"

namespace melvo {
namespace {
constexpr double kFirstRepeat = 0.4;  // seconds, as a keyboard's delay
constexpr double kNextRepeat = 0.08;  // and its repeat rate
}  // namespace

void repeatWhileHeld(Kit& kit, const std::function<void()>& step) {
  Platform& platform = kit.platform;
  step();
  for (double wait = kFirstRepeat;; wait = kNextRepeat) {
    double due = platform.monotonicSeconds() + wait;
    while (platform.monotonicSeconds() < due) {
      MouseState now = platform.mouse();
      if (now.buttons == 0 || now.x != kit.lastClick.x || now.y != kit.lastClick.y) return;
    }
    step();
  }
}

}  // namespace melvo
