// The arrows on a menu bar repeat while the button is held on them. The
// loop polls far faster than the screens were ever drawn, so the repeat is
// paced as a held key's is: one step at once, the next after a delay, then
// a steady run. A click thus moves one line.
#pragma once

#include <functional>

#include "common/screen_kit.h"

namespace melvo {

// Takes the step, then again while the button stays down on the cell of
// the last click; returns when it is let go or the pointer leaves.
void repeatWhileHeld(Kit& kit, const std::function<void()>& step);

}  // namespace melvo
