// Reading DFE and the letter files: block headers and bodies, the walk
// over a file's blocks, the scan into the artist list, and the look-ups of
// one artist.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/field_reader.h"
#include "catalog/open_catalog.h"

namespace melvo {

class Drive;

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

// Reads the song and album lines of a block whose header has been read.
// Of a block beyond the limits it keeps the first 201 songs and the first
// 51 albums.
void readBlockBody(FieldReader& reader, ArtistRecord& record);
// The same, every song and album, past the limits as well: for a tool that
// passes on all that a file holds.
void readWholeBlockBody(FieldReader& reader, std::vector<Song>& songs, std::vector<std::string>& albums);
// The songs before the album marker and the albums after it, counted as
// readBlockBody reads a block's lines after its header, without a limit.
struct BlockLineCounts {
  int songs = 0;
  int albums = 0;
};
BlockLineCounts countBlockLines(const std::string& body);
// Whether they are at most 201 songs and 51 albums: a block beyond them (a
// file edited by hand) cannot be written back from an ArtistRecord
// without losing lines.
bool blockWithinLimits(const std::string& body);

// One artist block as it stands in a letter file's text.
struct BlockSpan {
  BlockHeader header;
  size_t start = 0;      // its header line
  size_t bodyStart = 0;  // the line after the header
  size_t end = 0;        // after its end line, or the end of the text
  bool closed = false;   // the end line is there
};

// Walks the first 150 blocks of a letter file's text, the one way every
// reader, rewrite and copier takes them: a header line, then every line
// up to and including the first empty one (line ends as in
// catalog/line_ends.h).
class BlockWalker {
 public:
  // `limit` other than 150 only for a check that looks past what the
  // programs read.
  explicit BlockWalker(std::string text, int limit = kMaxArtistsPerLetter)
      : reader_(std::move(text)), limit_(limit) {}
  // The same over bytes it does not hold, which must outlive it.
  BlockWalker(FieldReader::Borrowed, std::string_view text, int limit = kMaxArtistsPerLetter)
      : reader_(FieldReader::Borrowed{}, text), limit_(limit) {}
  // The next block; false after the 150th or at the end of the text.
  bool next(BlockSpan& block);
  // The same without reading the header line (block.header is left as it
  // was): for a scan that reads only the blocks it has reason to.
  bool pass(BlockSpan& block);
  // The header of a block walked.
  BlockHeader header(const BlockSpan& block) const;
  // The next block of this artist; false when there is none.
  bool seek(const std::string& mainName, const std::string& secondPart, BlockSpan& block);
  // The text walked (without the marks the reader takes off).
  std::string_view text() const { return reader_.text(); }
  // A block's lines after its header, end line included.
  std::string body(const BlockSpan& block) const { return reader_.slice(block.bodyStart, block.end); }
  // Whatever follows the last block walked: blocks past the 150th, which
  // every rewrite copies through as they are.
  std::string rest() const { return reader_.slice(reader_.position(), reader_.size()); }

 private:
  FieldReader reader_;
  int limit_;
  int blocks_ = 0;
};

// Reads DFE into the table, sorted (as the scan wants it) or in the order
// of its lines (the album editor); false when DFE cannot be opened.
enum class DfeOrder { Sorted, AsWritten };
bool readDfe(const CatalogFiles& catalog, LetterTable& letters, DfeOrder order = DfeOrder::Sorted);

// The letter files of the table that are there but cannot be read: their
// artists are missing from every list, and nothing may write them.
std::vector<std::string> unreadableLetters(const CatalogFiles& catalog, const LetterTable& letters);
// What a program says about them, once per start.
std::string unreadableLettersText(const std::string& filesPath, const std::vector<std::string>& letters);

enum class ScanResult { Done, NoDfe };
// Builds the artist list from DFE and the letter files and sorts it; when
// `unreadable` is given, it gets the letter files that are there but could
// not be read (as unreadableLetters, without opening each file again).
ScanResult scanCatalog(const CatalogFiles& catalog, ArtistList& artists, LetterTable& letters,
                       std::vector<std::string>* unreadable = nullptr);

enum class FindResult { Found, NotFound, NoFile };
// Loads the block of (mainName, secondPart) from its letter file.
FindResult loadArtist(const CatalogFiles& catalog, const std::string& letter,
                      const std::string& mainName, const std::string& secondPart, ArtistRecord& record);

// The same, with what a writer must know before it changes the letter.
struct FoundArtist {
  FindResult result = FindResult::NoFile;
  bool unreadable = false;  // NoFile: the file is there but cannot be read
  bool overLimits = false;  // Found: beyond blockWithinLimits
  int blocks = 0;           // blocks in the file (at most 150)
};
FoundArtist findArtist(const CatalogFiles& catalog, const std::string& letter, const std::string& mainName,
                       const std::string& secondPart, ArtistRecord& record);
// The same for a writer, which reads under the lock it holds.
FoundArtist findArtist(Drive& drive, const std::string& filesPath, const std::string& letter,
                       const std::string& mainName, const std::string& secondPart, ArtistRecord& record);

// The block's lines after its header, its end line included (one is added
// to a block cut short by the end of the file); nothing when the letter
// file or the block is not there. For a rename that keeps the songs.
std::optional<std::string> readBlockLines(Drive& drive, const std::string& filesPath,
                                          const std::string& letter, const std::string& mainName,
                                          const std::string& secondPart);

// Whether the block walked is the artist's.
bool isBlockOf(const BlockSpan& block, const std::string& mainName, const std::string& secondPart);
// The letter file's text; nothing when it cannot be read, and then
// `unreadable` tells whether it is there all the same.
std::optional<std::string> letterText(Drive& drive, const std::string& filesPath,
                                      const std::string& letter, bool& unreadable);

}  // namespace melvo
