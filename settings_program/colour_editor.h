// The colour editor of menu choice 5: the ten colour items with samples,
// kept and saved with F3, kept for this run with F4, dropped with Escape.
#pragma once

#include "kit/screen_kit.h"

namespace melvo {

void runColourEditor(Kit& kit);

}  // namespace melvo
