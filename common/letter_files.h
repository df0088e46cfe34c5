// DFE and the letter files: reading blocks, the scan, and the three ways a
// letter file changes (rewrite through the .tmp copy, append, start).
#pragma once

#include <optional>
#include <string>

#include "common/catalog.h"
#include "common/field_reader.h"
#include "common/open_catalog.h"

namespace melvo {

class Platform;

// filesPath + "\" + name.
std::string filePath(const std::string& directory, const std::string& name);
// A DFE line names a letter file only when it is a single file name.
bool isPlainFileName(const std::string& name);

// The two fields of an artist's header line.
struct BlockHeader {
  std::string mainName;
  std::string secondPart;
  std::string rawLine;
  bool normal = false;  // the line held exactly these two fields
};
// Reads one header line; nothing at the end of the text.
std::optional<BlockHeader> readHeader(FieldReader& reader);
std::string headerLine(const std::string& mainName, const std::string& secondPart);

// Reads the song and album lines of a block whose header has been read.
void readBlockBody(FieldReader& reader, ArtistRecord& record);
// Makes every album number name an existing album (the last one when too
// high; 0 when there are no albums).
void clampAlbumNumbers(ArtistRecord& record);
// The block's lines as the editor writes them, end line included.
std::string formatBlock(const ArtistRecord& record);
std::string songLine(const Song& song);

// Reads DFE into the table (sorted); false when DFE cannot be opened.
bool readDfe(const CatalogFiles& catalog, LetterTable& letters);

enum class ScanResult { Done, NoDfe };
// Builds the artist list from DFE and the letter files and sorts it.
ScanResult scanCatalog(const CatalogFiles& catalog, ArtistList& artists, LetterTable& letters);

enum class FindResult { Found, NotFound, NoFile };
// Loads the block of (mainName, secondPart) from its letter file.
FindResult loadArtist(const CatalogFiles& catalog, const std::string& letter,
                      const std::string& mainName, const std::string& secondPart, ArtistRecord& record);

enum class RewriteResult { Done, NotFound, Failed };
// Rewrites a letter file with the block of (mainName, secondPart) replaced
// by `replacement` (the formatted block; empty to delete it). The letter
// file is replaced in one step by its written and flushed .tmp copy; when
// the block is not found or writing fails, the letter file stays as it was
// and the copy is removed.
RewriteResult rewriteLetterFile(Platform& platform, const std::string& filesPath,
                                const std::string& letter, const std::string& mainName,
                                const std::string& secondPart, const std::string& replacement);

// A file's bytes with text added after its end (a final 1Ah dropped); a
// last line (or, for `asBlock`, a last block) without its end is closed
// first, so that the new text never runs into old text.
std::string withAppended(std::string old, const std::string& text, bool asBlock);
// Appends a block to an existing letter file (creating it when missing).
bool appendBlock(Platform& platform, const std::string& filesPath, const std::string& letter,
                 const std::string& block);
// Writes a new letter file holding the block, then adds its name to DFE.
bool startLetterFile(Platform& platform, const std::string& filesPath, const std::string& letter,
                     const std::string& block);

}  // namespace melvo
