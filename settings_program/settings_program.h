// tweakr: the settings program the browser runs as a child. It checks its
// access argument, then lets the user change the start-up mode, the
// password, the two paths and the colours, saving \CUSTOM.MLV at once.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

Exit runSettingsProgram(Platform& platform, const std::vector<std::string>& args);

}  // namespace melvo
