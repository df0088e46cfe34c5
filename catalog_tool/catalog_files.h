// The whole catalog as the programs see it: the letter files named in DFE,
// the first 150 blocks of each with their place in the file's bytes, and
// the artist list's order over them; or all that the files hold (every
// block, every letter file A to Z, every artist), for an export.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/block_view.h"
#include "catalog/catalog.h"
#include "catalog/letter_reading.h"
#include "platform/drive.h"

namespace melvo {

class CatalogChange;
class CatalogFiles;

struct StoredBlock {
  BlockHeader header;
  size_t begin = 0;      // the header line
  size_t bodyBegin = 0;  // the line after it
  size_t end = 0;        // after the end line
};

struct StoredLetter {
  std::string name;
  bool listed = true;  // named in DFE
  bool exists = false;
  bool unreadable = false;  // there, but it cannot be read
  MappedFile file;
  std::vector<StoredBlock> blocks;  // the first 150, or all
  // The file's text without a byte-order mark and final 1Ah bytes.
  std::string_view bytes() const { return file.bytes().substr(textBegin, textSize); }
  size_t textBegin = 0;
  size_t textSize = 0;
};

struct StoredCatalog {
  std::vector<StoredLetter> letters;  // in DFE's sorted order
  // The artist list: (letter index, block index), ascending by main name.
  std::vector<std::pair<int, int>> order;
};

// What a command says when a write of the catalog failed: the file that
// could not be written, where the change knows it.
std::string writeFailedError(const CatalogFiles& files, const CatalogChange& change);

enum class StoredReach { AsTheProgramsRead, Whole };

// False when DFE cannot be read.
bool readStoredCatalog(const CatalogFiles& files, StoredCatalog& catalog,
                       StoredReach reach = StoredReach::AsTheProgramsRead);
// Why DFE could not be read: it is missing, or there and unreadable (its
// mode, or no file at all but a FIFO, a directory or a device).
std::string dfeRefusal(const CatalogFiles& files);
// Why the files path's lock was not taken: another program holds it, or
// the files path is missing or cannot be opened.
std::string lockRefusal(const CatalogFiles& files);

// An artist's songs and albums, album numbers made to name an album (or 0
// when there is none). `scratch` holds the texts when the block's lines
// are not plain.
void readStoredArtist(const StoredLetter& letter, const StoredBlock& block, ArtistRecord& scratch,
                      BlockView& view);
// The same with every song and album of a block beyond the limits
// (`scratch` holds them then); true when it is beyond them.
struct WholeBlock {
  std::vector<Song> songs;
  std::vector<std::string> albums;
};
bool readWholeStoredArtist(const StoredLetter& letter, const StoredBlock& block, WholeBlock& scratch,
                           BlockView& view);

}  // namespace melvo
