// The three ways a letter file changes, each under the catalog's lock:
// rewrite through the .tmp copy, append, start (with its DFE line). Each
// is given the change it is part of, or kNoChange.
#pragma once

#include <optional>
#include <string>

#include "catalog/catalog.h"
#include "catalog/catalog_change.h"

namespace melvo {

enum class RewriteResult { Done, NotFound, Failed };
// Rewrites a letter file with the block of (mainName, secondPart) replaced
// by `replacement` (the formatted block; empty to delete it). The letter
// file is replaced in one step by its written and flushed .tmp copy; when
// the block is not found or writing fails, the letter file stays as it was
// and the copy is removed.
// A letter file that is there but cannot be read is never written: Failed.
RewriteResult rewriteLetterFile(Drive& drive, const std::string& filesPath,
                                const std::string& letter, const std::string& mainName,
                                const std::string& secondPart, const std::string& replacement,
                                CatalogChange* change);

// The block of (mainName, secondPart) with the header of the new name and
// every other line as it stands; nothing when it is not there.
std::optional<std::string> renamedBlock(Drive& drive, const std::string& filesPath,
                                        const std::string& letter, const ArtistEntry& from,
                                        const ArtistEntry& to);

// Writes the letter file again with its header lines in their normal form,
// as every rewrite does, when one is not (a file written by hand); false
// when that fails. A missing file is left alone.
bool normalizeHeaders(Drive& drive, const std::string& filesPath, const std::string& letter,
                      CatalogChange* change);

// Appends a block to an existing letter file (starting it when missing).
CatalogWrite appendBlock(Drive& drive, const std::string& filesPath, const std::string& letter,
                         const std::string& block, CatalogChange* change);
// Writes a new letter file holding the block, then adds its name to DFE:
// both as part of `change`, or, given kNoChange, as a change of their own.
CatalogWrite startLetterFile(Drive& drive, const std::string& filesPath, const std::string& letter,
                             const std::string& block, CatalogChange* change);

}  // namespace melvo
