// VAREX, the album editor: one album whose songs belong to many artists,
// gathered from every letter file, edited line by line and stored at once.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

Exit runAlbumEditor(Platform& platform, const std::vector<std::string>& args);

}  // namespace melvo
