/*
 * Builds the lines that tell where an export holds more than the programs show. It goes over the
 * letter files first, then over the blocks in overFull, whose index pairs must belong to the same
 * catalog. Each line opens with the file's path, followed by a line number where one block is
 * meant.
 */
#include "catalog_tool/export_notes.h"

#include <string_view>

#include "catalog_tool/catalog_files.h"
#include "catalog/text_rules.h"
#include "catalog/line_ends.h"
#include "catalog/open_catalog.h"
#include "platform/drive.h"

namespace melvo {
namespace {

// The line number of the byte at `offset`.
int lineAt(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t at = 0; (at = lineEndFrom(text, at)) < offset; ++line) at = afterLineEnd(text, at);
  return line;
}

std::string count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string artistName(const BlockHeader& header) {
  std::string name;
  appendAsUtf8(name, header.mainName);
  if (!header.secondPart.empty()) {
    name += ", ";
    appendAsUtf8(name, header.secondPart);
  }
  return name;
}

}  // namespace

std::vector<std::string> exportNotes(const CatalogFiles& files, const StoredCatalog& catalog,
                                     const std::vector<std::pair<int, int>>& overFull) {
  std::vector<std::string> notes;
  auto where = [&](const StoredLetter& letter) {
    return files.drive().hostPath(filePath(files.path(), letter.name));
  };
  // A file that is not listed gets the first note alone, however many artists it holds.
  for (const StoredLetter& letter : catalog.letters) {
    if (!letter.listed) {
      notes.push_back(where(letter) + ": DFE does not name it, so the programs do not show its " +
                      count(letter.blocks.size(), "artist", "artists") + "; exported");
    } else if (letter.blocks.size() > static_cast<size_t>(kMaxArtistsPerLetter)) {
      // Blocks count from 0, so this index is the first one past the limit; the test above makes
      // sure it exists. With 153 blocks, past is 3.
      const StoredBlock& first = letter.blocks[kMaxArtistsPerLetter];
      size_t past = letter.blocks.size() - kMaxArtistsPerLetter;
      notes.push_back(where(letter) + ":" + std::to_string(lineAt(letter.bytes(), first.begin)) + ": the " +
                      count(past, "artist", "artists") + (past == 1 ? " from here on is" : " from here on are") +
                      " past the 150 of a letter file that the programs show; exported");
    }
  }
  WholeBlock scratch;
  BlockView view;
  for (auto [l, b] : overFull) {
    const StoredLetter& letter = catalog.letters[l];
    const StoredBlock& block = letter.blocks[b];
    // Read whole, so that the counts include the songs and albums beyond the limits. The view is
    // refilled on each turn, so they are taken at once.
    readWholeStoredArtist(letter, block, scratch, view);
    notes.push_back(where(letter) + ":" + std::to_string(lineAt(letter.bytes(), block.begin)) + ": " +
                    artistName(block.header) + " has " + count(view.songs.size(), "song", "songs") + " and " +
                    count(view.albums.size(), "album", "albums") +
                    ", past the 201 and 51 that the programs show; all exported");
  }
  return notes;
}

}  // namespace melvo
