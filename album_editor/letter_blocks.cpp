/*
 * Walks the artist blocks of a letter file held in memory. walkBlocks() hands each header and the
 * bounds of its body to a callback; one user rebuilds the file from these pieces, the other looks
 * for one artist and counts the blocks as it goes.
 */
#include "album_editor/letter_blocks.h"

#include "common/catalog_change.h"
#include "platform/platform.h"

namespace melvo {

void walkBlocks(FieldReader& reader,
                const std::function<bool(const BlockHeader&, size_t bodyStart, size_t bodyEnd)>& visit) {
  for (int block = 0; block < kMaxArtistsPerLetter && !reader.atEnd(); ++block) {
    std::optional<BlockHeader> header = readHeader(reader);
    if (!header) return;
    // The reader has already passed the block when visit() runs, so a visitor gets the body
    // through these bounds, not by reading on.
    size_t start = reader.position();
    reader.skipBlock();
    if (!visit(*header, start, reader.position())) return;
  }
}

bool normalizeHeaders(Platform& platform, const std::string& filesPath, const std::string& letter) {
  std::string path = filePath(filesPath, letter);
  std::optional<std::string> bytes = platform.readFile(path);
  if (!bytes) return !platform.fileExists(path);
  FieldReader reader(*bytes);
  std::string out;
  walkBlocks(reader, [&](const BlockHeader& header, size_t start, size_t end) {
    out += header.normal ? headerLine(header.mainName, header.secondPart) : header.rawLine;
    out += "\r\n";
    out += reader.slice(start, end);
    return true;
  });
  // Copies what lies behind the last block walked: in a file of 160 blocks, the last 10 go over
  // unchanged.
  out += reader.slice(reader.position(), reader.size());
  if (out == *bytes) return true;
  return replaceCatalogFile(platform, filesPath, letter, out);
}

LetterBlock findArtistBlock(Platform& platform, const std::string& filesPath,
                            const std::string& letter, const std::string& mainName,
                            const std::string& secondPart, ArtistRecord& record) {
  std::string path = filePath(filesPath, letter);
  std::optional<std::string> bytes = platform.readFile(path);
  LetterBlock answer;
  if (!bytes) {
    answer.result = platform.fileExists(path) ? BlockSearch::Unreadable : BlockSearch::NoFile;
    return answer;
  }
  answer.result = BlockSearch::NotFound;
  FieldReader reader(std::move(*bytes));
  walkBlocks(reader, [&](const BlockHeader& header, size_t start, size_t end) {
    ++answer.blocks;
    // The first match wins, and record is left as it was when there is none. The walk goes on
    // after a match so that the block count does not stop there.
    if (answer.result == BlockSearch::NotFound && header.mainName == mainName &&
        header.secondPart == secondPart) {
      FieldReader body(reader.slice(start, end));
      record.mainName = mainName;
      record.secondPart = secondPart;
      readBlockBody(body, record);
      answer.result = BlockSearch::Found;
    }
    return true;
  });
  return answer;
}

}  // namespace melvo
