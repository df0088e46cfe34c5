#include "catalog/letter_writing.h"

#include "catalog/catalog_change.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_reading.h"
#include "platform/drive.h"

namespace melvo {

RewriteResult rewriteLetterFile(Drive& drive, const std::string& filesPath,
                                const std::string& letter, const std::string& mainName,
                                const std::string& secondPart, const std::string& replacement,
                                CatalogChange* change) {
  CatalogLock lock(drive, filesPath, change);
  if (!lock.held()) return RewriteResult::Failed;
  bool unreadable = false;
  std::optional<std::string> bytes = letterText(drive, filesPath, letter, unreadable);
  if (!bytes) return unreadable ? RewriteResult::Failed : RewriteResult::NotFound;
  BlockWalker walker(std::move(*bytes));
  std::string out;
  out.reserve(walker.text().size() + replacement.size());
  bool found = false;
  BlockSpan block;
  while (walker.next(block)) {
    if (found || !isBlockOf(block, mainName, secondPart)) {
      out += rewrittenHeader(block.header) + walker.body(block);
      continue;
    }
    found = true;
    out += withStoredHeader(block.header, replacement);
  }
  out += walker.rest();
  if (!found) return RewriteResult::NotFound;
  return replaceCatalogFile(drive, filesPath, letter, out, change) ? RewriteResult::Done
                                                              : RewriteResult::Failed;
}

std::optional<std::string> renamedBlock(Drive& drive, const std::string& filesPath,
                                        const std::string& letter, const ArtistEntry& from,
                                        const ArtistEntry& to) {
  std::optional<std::string> lines = readBlockLines(drive, filesPath, letter, from.mainName, from.secondPart);
  if (!lines) return std::nullopt;
  return headerLine(to.mainName, to.secondPart) + "\r\n" + *lines;
}

bool normalizeHeaders(Drive& drive, const std::string& filesPath, const std::string& letter,
                      CatalogChange* change) {
  bool unreadable = false;
  std::optional<std::string> bytes = letterText(drive, filesPath, letter, unreadable);
  if (!bytes) return !unreadable;
  BlockWalker walker(*bytes);
  std::string out;
  BlockSpan block;
  while (walker.next(block)) out += rewrittenHeader(block.header) + walker.body(block);
  out += walker.rest();
  if (out == *bytes) return true;
  return replaceCatalogFile(drive, filesPath, letter, out, change).written;
}

namespace {

// A catalog file's bytes, "" when it does not exist yet; nothing when it
// is there but cannot be read (it must not be written over then).
std::optional<std::string> currentBytes(Drive& drive, const std::string& path) {
  std::optional<std::string> bytes = drive.readFile(path);
  if (bytes || drive.fileExists(path)) return bytes;
  return std::string();
}

int blockCount(std::string_view text) {
  BlockWalker walker(FieldReader::Borrowed{}, text);
  BlockSpan block;
  int count = 0;
  while (walker.next(block)) ++count;
  return count;
}

bool listsName(const std::string& dfe, const std::string& name) {
  FieldReader reader(dfe);
  while (!reader.atEnd())
    if (reader.readField() == name) return true;
  return false;
}

// The letter-file names DFE lists, as its readers count them.
int listedNames(const std::string& dfe) {
  FieldReader reader(dfe);
  int count = 0;
  while (!reader.atEnd())
    if (std::optional<std::string> name = reader.readField(); name && isPlainFileName(*name)) ++count;
  return count;
}

// Both rewrite the whole file through its copy: an append cut short
// would leave half a block.
CatalogWrite appendToFile(Drive& drive, const std::string& filesPath, const std::string& letter,
                          const std::string& block, CatalogChange* change) {
  std::optional<std::string> old = currentBytes(drive, filePath(filesPath, letter));
  // Never a 151st block: the callers refuse first and say why.
  if (!old || blockCount(*old) >= kMaxArtistsPerLetter) return CatalogWrite{};
  return replaceCatalogFile(drive, filesPath, letter, withBlocksAppended(*old, block), change);
}

// The letter file and its DFE line, written as part of `change`.
CatalogWrite startInChange(Drive& drive, const std::string& filesPath, const std::string& letter,
                           const std::string& block, CatalogChange& change) {
  // A file already there (not listed in DFE) keeps its blocks.
  std::optional<std::string> dfe = currentBytes(drive, filePath(filesPath, "dfe"));
  if (!dfe) return CatalogWrite{};
  bool listed = listsName(*dfe, letter);
  // Readers take 26 names: a 27th would name a file no program reads.
  if (!listed && listedNames(*dfe) >= kMaxLetters) return CatalogWrite{};
  CatalogWrite write = appendToFile(drive, filesPath, letter, block, &change);
  if (!write || listed) return write;
  return replaceCatalogFile(drive, filesPath, "dfe", withLinesAppended(*dfe, letter + "\r\n"), &change);
}

}  // namespace

CatalogWrite appendBlock(Drive& drive, const std::string& filesPath, const std::string& letter,
                         const std::string& block, CatalogChange* change) {
  CatalogLock lock(drive, filesPath, change);
  if (!lock.held()) return CatalogWrite{};
  // A letter file never comes into being without its DFE line, whatever
  // the caller's letter table says.
  if (!drive.fileExists(filePath(filesPath, letter)))
    return startLetterFile(drive, filesPath, letter, block, change);
  return appendToFile(drive, filesPath, letter, block, change);
}

CatalogWrite startLetterFile(Drive& drive, const std::string& filesPath, const std::string& letter,
                             const std::string& block, CatalogChange* change) {
  // The letter file and its DFE line come into being together.
  if (change != nullptr) {
    CatalogLock lock(drive, filesPath, change);
    return startInChange(drive, filesPath, letter, block, *change);
  }
  CatalogChange own(drive, filesPath);
  if (!own.held()) return CatalogWrite{};
  CatalogWrite write = startInChange(drive, filesPath, letter, block, own);
  if (write && !own.commit()) return CatalogWrite{};
  return write;
}

}  // namespace melvo
