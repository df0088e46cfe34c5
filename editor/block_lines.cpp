#include "editor/block_lines.h"

#include "common/letter_files.h"
#include "platform/platform.h"

namespace melvo {
namespace {

// Reads headers up to the sought one (at most 150 blocks); the reader then
// stands after it. False when it is not there.
bool seek(FieldReader& reader, const std::string& mainName, const std::string& secondPart) {
  for (int block = 0; block < kMaxArtistsPerLetter && !reader.atEnd(); ++block) {
    std::optional<BlockHeader> header = readHeader(reader);
    if (!header) return false;
    if (header->mainName == mainName && header->secondPart == secondPart) return true;
    reader.skipBlock();
  }
  return false;
}

}  // namespace

std::optional<std::string> readBlockLines(Platform& platform, const std::string& filesPath,
                                          const std::string& letter, const std::string& mainName,
                                          const std::string& secondPart) {
  std::optional<std::string> bytes = platform.readFile(filePath(filesPath, letter));
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  if (!seek(reader, mainName, secondPart)) return std::nullopt;
  size_t start = reader.position();
  bool closed = reader.skipBlock();
  std::string lines = reader.slice(start, reader.position());
  // A block cut short at the end of the file gets its end line.
  if (!closed) {
    if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
    lines += "\r\n";
  }
  return lines;
}

std::optional<bool> letterFileHolds(Platform& platform, const std::string& filesPath,
                                    const std::string& letter, const std::string& mainName,
                                    const std::string& secondPart) {
  std::optional<std::string> bytes = platform.readFile(filePath(filesPath, letter));
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  return seek(reader, mainName, secondPart);
}

}  // namespace melvo
