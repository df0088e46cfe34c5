// Finding artist blocks in a letter file the way the rewrite does: the
// first 150 blocks, each ending at its first empty line.
#pragma once

#include <functional>
#include <string>

#include "common/catalog.h"
#include "common/letter_files.h"

namespace melvo {

class Platform;

// Calls `visit` with each block's header and the bounds of its lines after
// the header (end line included) until it answers false.
void walkBlocks(FieldReader& reader,
                const std::function<bool(const BlockHeader&, size_t bodyStart, size_t bodyEnd)>& visit);

// Writes the letter file again with its header lines in their normal form,
// as every rewrite does, when one is not (a file written by hand); false
// when that fails. A missing file is left alone.
bool normalizeHeaders(Platform& platform, const std::string& filesPath, const std::string& letter);

enum class BlockSearch { Found, NotFound, NoFile, Unreadable };
struct LetterBlock {
  BlockSearch result = BlockSearch::NoFile;
  int blocks = 0;  // blocks counted in the file (at most 150)
};

// Reads the block of (mainName, secondPart) into `record`.
LetterBlock findArtistBlock(Platform& platform, const std::string& filesPath,
                            const std::string& letter, const std::string& mainName,
                            const std::string& secondPart, ArtistRecord& record);

}  // namespace melvo
