// melvo, the catalog browser and the suite's entry point.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

Exit runBrowser(Platform& platform, const std::vector<std::string>& args);

}  // namespace melvo
