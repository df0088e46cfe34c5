// katlog, the catalog editor: edits one artist at a time and saves it into
// its letter file.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

Exit runEditor(Platform& platform, const std::vector<std::string>& args);

}  // namespace melvo
