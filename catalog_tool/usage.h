// The usage texts of the tool and of each command.
#pragma once

#include <string>

namespace melvo {

// "" for the tool as a whole; "export", "import", "check".
const char* usageText(const std::string& command);

}  // namespace melvo
