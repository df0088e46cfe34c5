/*
 * Loads the letter files into memory maps and records where each artist block lies, then reads
 * single artists from those places on demand. Blocks are kept as offsets into a letter's text, so
 * a letter can be moved into the catalog without spoiling them. An artist is read by a quick route
 * that takes plain lines as they stand, or else by the field reader into the caller's scratch. The
 * remaining functions word the refusals a command shows when DFE, the lock or a write fails.
 */
#include "catalog_tool/catalog_files.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "platform/drive.h"

namespace melvo {

std::string writeFailedError(const CatalogFiles& files, const CatalogChange& change) {
  const std::string& unwritten = change.unwrittenFile();
  if (unwritten.empty()) return "a write of the catalog failed; nothing was changed";
  return files.drive().hostPath(filePath(files.path(), unwritten)) + " could not be written; nothing was changed";
}

namespace {

bool sameNameCaseBlind(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  // The casts keep toupper from getting a negative value for bytes above 7Fh.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// Letters A to Z whose file is there though DFE does not name it: the
// programs never read them.
std::vector<std::string> unlistedLetters(const CatalogFiles& files, const LetterTable& table) {
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'Z'; ++c) {
    std::string name(1, c);
    bool listed = false;
    // `lastLetter` is an index and not a count, hence `<=`.
    for (int k = 0; k <= table.lastLetter && !listed; ++k) listed = sameNameCaseBlind(table.slots[k].name, name);
    if (!listed && files.drive().fileExists(filePath(files.path(), name))) names.push_back(name);
  }
  return names;
}

}  // namespace

std::string dfeRefusal(const CatalogFiles& files) {
  std::string dfe = filePath(files.path(), "dfe");
  // This looks at the drive anew and only tells missing from unreadable, so it has meaning only
  // after a read of DFE has failed.
  if (!files.drive().fileExists(dfe)) return "the catalog has no DFE";
  return "the DFE " + files.drive().hostPath(dfe) + " cannot be read";
}

std::string lockRefusal(const CatalogFiles& files) {
  Drive& drive = files.drive();
  std::string where = "the files path " + files.path();
  if (std::string host = drive.hostPath(files.path()); !host.empty()) where += " (" + host + ")";
  switch (drive.lockRefusal()) {
    case Drive::LockRefusal::Busy:
      return "the catalog is in use by another program";
    case Drive::LockRefusal::NoDirectory:
      return where + " does not exist";
    case Drive::LockRefusal::CannotOpen:
      break;
  }
  return where + " cannot be opened";
}

bool readStoredCatalog(const CatalogFiles& files, StoredCatalog& catalog, StoredReach reach) {
  catalog = StoredCatalog{};
  LetterTable table;
  if (!readDfe(files, table)) return false;
  Drive& drive = files.drive();
  bool whole = reach == StoredReach::Whole;
  std::vector<std::pair<std::string, bool>> names;  // and whether DFE names it
  for (int k = 0; k <= table.lastLetter; ++k) names.emplace_back(table.slots[k].name, true);
  if (whole)
    for (const std::string& name : unlistedLetters(files, table)) names.emplace_back(name, false);
  for (const auto& [name, listed] : names) {
    StoredLetter letter;
    letter.name = name;
    letter.listed = listed;
    std::string path = filePath(files.path(), letter.name);
    // The walker below reads each file from start to end first: its pages
    // are mapped as it comes to them.
    std::optional<MappedFile> file = drive.mapFile(path, Drive::MapPages::AsRead);
    letter.exists = file.has_value();
    // No mapping though the file is there means it cannot be read; a missing file leaves both
    // flags false. Either way the letter keeps its entry in the catalog.
    letter.unreadable = !file && drive.fileExists(path);
    // The map goes into the letter before the walker starts, because the walker borrows these
    // bytes and makes no copy.
    if (file) letter.file = std::move(*file);
    // The blocks as every reader walks them; the places are in the text
    // without the marks the readers take off.
    BlockWalker walker(FieldReader::Borrowed{}, letter.file.bytes(),
                       whole ? std::numeric_limits<int>::max() : kMaxArtistsPerLetter);
    BlockSpan span;
    size_t begin = 0;
    while (walker.next(span)) {
      StoredBlock block;
      block.header = std::move(span.header);
      block.begin = begin;
      block.bodyBegin = span.bodyStart;
      // Blocks lie end to end, so each end is the next beginning: ends at 120 and 300 give the
      // blocks 0 to 120 and 120 to 300.
      block.end = begin = span.end;
      letter.blocks.push_back(std::move(block));
    }
    // The walker's text is a view into the same bytes, so the distance between the two starts is
    // the length of the mark taken off: 3 for a mark of three bytes.
    letter.textBegin = static_cast<size_t>(walker.text().data() - letter.file.bytes().data());
    letter.textSize = walker.text().size();
    catalog.letters.push_back(std::move(letter));
  }
  // As the scan: letters in order, blocks in file order, at most 3,900.
  size_t most = whole ? std::numeric_limits<size_t>::max() : kMaxArtists;
  // The limit cuts before the sort, so what falls away is the last blocks of the last letters, not
  // the last names of the sorted list.
  for (size_t l = 0; l < catalog.letters.size(); ++l)
    for (size_t b = 0; b < catalog.letters[l].blocks.size() && catalog.order.size() < most; ++b)
      catalog.order.emplace_back(static_cast<int>(l), static_cast<int>(b));
  // A stable sort keeps artists with equal main names in letter and block order.
  std::stable_sort(catalog.order.begin(), catalog.order.end(), [&](auto a, auto b) {
    return textLess(catalog.letters[a.first].blocks[a.second].header.mainName,
                    catalog.letters[b.first].blocks[b.second].header.mainName);
  });
  return true;
}

namespace {

void albumNumbersNameAnAlbum(BlockView& view) {
  // With three albums `last` is 2, so 7 becomes 2 and -1 becomes 0. An empty list is taken apart
  // because its size less one would wrap.
  int16_t last = static_cast<int16_t>(view.albums.empty() ? 0 : view.albums.size() - 1);
  for (SongView& song : view.songs) song.album = std::clamp<int16_t>(song.album, 0, last);
}

}  // namespace

void readStoredArtist(const StoredLetter& letter, const StoredBlock& block, ArtistRecord& scratch,
                      BlockView& view) {
  std::string_view body = letter.bytes().substr(block.bodyBegin, block.end - block.bodyBegin);
  if (!readPlainBlockBody(body, view)) {
    FieldReader reader{std::string(body)};
    readBlockBody(reader, scratch);
    // Starts afresh, since the plain reading may have filled part of the view before it gave up.
    // The texts now lie in `scratch`, which must stay unchanged while the view is used.
    view = BlockView{};
    for (int i = 0; i < scratch.songCount; ++i) view.songs.push_back({scratch.songs[i].title, scratch.songs[i].album});
    for (int j = 0; j <= scratch.lastAlbum; ++j) view.albums.push_back(scratch.albums[j]);
  }
  albumNumbersNameAnAlbum(view);
}

bool readWholeStoredArtist(const StoredLetter& letter, const StoredBlock& block, WholeBlock& scratch,
                           BlockView& view) {
  std::string_view body = letter.bytes().substr(block.bodyBegin, block.end - block.bodyBegin);
  // A plain block is within the limits.
  if (readPlainBlockBody(body, view)) {
    albumNumbersNameAnAlbum(view);
    return false;
  }
  FieldReader reader{std::string(body)};
  readWholeBlockBody(reader, scratch.songs, scratch.albums);
  // Nothing the plain reading found holds: no title is known to be ASCII.
  view = BlockView{};
  for (const Song& song : scratch.songs) view.songs.push_back({song.title, song.album});
  for (const std::string& album : scratch.albums) view.albums.push_back(album);
  albumNumbersNameAnAlbum(view);
  // Both lists were read in full, so the caller gets the surplus too, and true tells it that a
  // limit was passed.
  return scratch.songs.size() > static_cast<size_t>(kMaxSongs) || scratch.albums.size() > static_cast<size_t>(kMaxAlbums);
}

}  // namespace melvo
