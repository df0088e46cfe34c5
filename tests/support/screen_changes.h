// Changes a screen as programs do between two frames: runs of text in a few
// colours, scattered cells in any colour, the whole screen now and then,
// and the cursor. Drawn from `next`, a source of random numbers, so a test
// and a fuzz target share it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/screen_buffer.h"

namespace melvo::testing {

void changeScreen(ScreenBuffer& screen, const std::function<uint32_t()>& next);

}  // namespace melvo::testing
