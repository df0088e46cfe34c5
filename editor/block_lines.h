// The lines of one artist block as they stand in its letter file, for the
// operations that move or rename a block without touching its songs.
#pragma once

#include <optional>
#include <string>

namespace melvo {

class Platform;

// The block's lines after its header, its end line included; nothing when
// the letter file or the block is not there.
std::optional<std::string> readBlockLines(Platform& platform, const std::string& filesPath,
                                          const std::string& letter, const std::string& mainName,
                                          const std::string& secondPart);

// Whether the letter file holds a block with this header; nothing when
// there is no such letter file.
std::optional<bool> letterFileHolds(Platform& platform, const std::string& filesPath,
                                    const std::string& letter, const std::string& mainName,
                                    const std::string& secondPart);

}  // namespace melvo
