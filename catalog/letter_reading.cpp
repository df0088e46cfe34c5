/*
 * Turns letter files into artist records and lists. BlockWalker splits a file's text into spans of
 * offsets, readHeader names each span, and the body readers sort its lines into songs and albums;
 * the look-ups join these steps for one artist. scanCatalog takes another path: it fills the
 * artist list from file pieces through LetterScan, in the order readDfe gives. Spans count from
 * the walker's own text, so they are of use only with that text.
 */
#include "catalog/letter_reading.h"

#include <algorithm>

#include "catalog/block_body.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_scan.h"
#include "catalog/line_ends.h"
#include "catalog/settings.h"
#include "platform/drive.h"

namespace melvo {

std::string filePath(const std::string& directory, const std::string& name) {
  return directory + "\\" + name;
}

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Taken as unsigned so that bytes from 80h up do not count as negative and fail the test below
  // 32.
  for (unsigned char c : name)
    if (c < 32 || c == 127) return false;  // a quote left open brings line ends
  // Separators or a drive colon could lead filePath out of the catalog's directory.
  return name.find_first_of("\\/:") == std::string::npos;
}


std::optional<BlockHeader> readHeader(FieldReader& reader) {
  std::optional<std::string> line = reader.readLine();
  if (!line) return std::nullopt;
  BlockHeader header;
  header.rawLine = *line;
  // The fields come from the cut-out line alone, so an open quote in a header cannot swallow the
  // body.
  FieldReader fields(*line, FieldReader::Text::Part);
  header.mainName = fields.readField().value_or("");
  header.secondPart = fields.readField().value_or("");
  // The normal form is written only where it reads back as the same name,
  // also as the first line of a file (where a byte-order mark is no text).
  FieldReader normal(headerLine(header.mainName, header.secondPart), FieldReader::Text::Part);
  // The read-back depends on left-to-right order, main name first. A,B is normal although it will
  // be rewritten as A, B; A,B,C is not, since a third field remains, and so keeps its raw line. An
  // empty second part leaves just a blank to read back, hence value_or.
  header.normal = fields.atEnd() && line->find('"') == std::string::npos && fileMarkLength(header.mainName) == 0 &&
                  normal.readField() == header.mainName && normal.readField().value_or("") == header.secondPart;
  return header;
}

void readBlockBody(FieldReader& reader, ArtistRecord& record) {
  // The record may still hold another artist. All slots are emptied, not just the used ones,
  // because formatBlock goes through the whole song array and would write stale titles.
  record.songCount = 0;
  record.lastAlbum = -1;
  for (Song& song : record.songs) song = Song{};
  for (std::string& album : record.albums) album.clear();
  // Song lines past the 201st (a block edited by hand beyond the limits)
  // are passed over, so that the album lines are still read as albums.
  BodyLineReader lines(reader);
  BodyLine line;
  // lastAlbum + 1 is the number of albums held, tested before a line is taken. With the table full
  // the loop ends early, so the reader may stand short of the block's end.
  while (record.lastAlbum + 1 < kMaxAlbums && lines.next(line)) {
    if (line.kind == BodyLineKind::Song && record.songCount < kMaxSongs) {
      Song& song = record.songs[record.songCount++];
      song.title = std::move(line.title);
      song.album = line.album;
    } else if (line.kind == BodyLineKind::Album) {
      record.albums[++record.lastAlbum] = std::move(line.title);
    }
  }
}

void readWholeBlockBody(FieldReader& reader, std::vector<Song>& songs, std::vector<std::string>& albums) {
  songs.clear();
  albums.clear();
  BodyLineReader lines(reader);
  for (BodyLine line; lines.next(line);) {
    if (line.kind == BodyLineKind::Song) songs.push_back(Song{std::move(line.title), line.album});
    if (line.kind == BodyLineKind::Album) albums.push_back(std::move(line.title));
  }
}

BlockLineCounts countBlockLines(const std::string& body) {
  BlockLineCounts counts;
  FieldReader reader(FieldReader::Borrowed{}, body, FieldReader::Text::Part);
  BodyLineReader lines(reader);
  for (BodyLine line; lines.next(line);) {
    counts.songs += line.kind == BodyLineKind::Song;
    counts.albums += line.kind == BodyLineKind::Album;
  }
  return counts;
}

bool blockWithinLimits(const std::string& body) {
  BlockLineCounts counts = countBlockLines(body);
  return counts.songs <= kMaxSongs && counts.albums <= kMaxAlbums;
}

bool BlockWalker::next(BlockSpan& block) {
  if (!pass(block)) return false;
  block.header = header(block);
  return true;
}

bool BlockWalker::pass(BlockSpan& block) {
  // At the limit the position stays put, so rest() returns the blocks not walked.
  if (blocks_ >= limit_ || reader_.atEnd()) return false;
  block.start = reader_.position();
  reader_.skipLine();
  block.bodyStart = reader_.position();
  // With CR LF ends, the lines A, B and T, 0 and an empty one give start 0, bodyStart 6 and end
  // 14.
  block.closed = reader_.skipBlock();
  block.end = reader_.position();
  ++blocks_;
  return true;
}

// Works on the span's bytes with a reader of its own, so the walk's position does not move and a
// header can be read later than its block was passed.
BlockHeader BlockWalker::header(const BlockSpan& block) const {
  FieldReader line(FieldReader::Borrowed{}, reader_.text().substr(block.start, block.bodyStart - block.start),
                   FieldReader::Text::Part);
  return readHeader(line).value_or(BlockHeader{});
}

// Starts after the last block walked, so a second call finds a later duplicate. On false, block
// holds whatever was walked last.
bool BlockWalker::seek(const std::string& mainName, const std::string& secondPart, BlockSpan& block) {
  while (next(block))
    if (block.header.mainName == mainName && block.header.secondPart == secondPart) return true;
  return false;
}


bool readDfe(const CatalogFiles& catalog, LetterTable& letters, DfeOrder order) {
  Drive& drive = catalog.drive();
  const std::string& filesPath = catalog.path();
  // Emptied before the file is opened, so that a failure leaves no old letters.
  letters = LetterTable{};
  std::optional<std::string> bytes = drive.readFile(filePath(filesPath, "dfe"));
  if (!bytes) return false;
  FieldReader reader(std::move(*bytes));
  while (letters.lastLetter + 1 < kMaxLetters && !reader.atEnd()) {
    std::optional<std::string> name = reader.readField();
    if (!name) break;
    // A refused name uses up no slot; an empty line reads as an empty name and goes the same way.
    if (!isPlainFileName(*name)) continue;
    letters.slots[++letters.lastLetter].name = *name;
  }
  if (order == DfeOrder::AsWritten) return true;
  int n = letters.lastLetter + 1;
  // n passes of neighbour swaps are enough for n names; equal names are not swapped and keep their
  // order in the file.
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (textLess(letters.slots[i + 1].name, letters.slots[i].name))
        std::swap(letters.slots[i], letters.slots[i + 1]);
  return true;
}

std::vector<std::string> unreadableLetters(const CatalogFiles& catalog, const LetterTable& letters) {
  Drive& drive = catalog.drive();
  std::vector<std::string> names;
  for (int k = 0; k <= letters.lastLetter; ++k) {
    std::string path = filePath(catalog.path(), letters.slots[k].name);
    // A file read is the usual answer: the second question only then.
    if (!drive.canReadFile(path) && drive.fileExists(path)) names.push_back(letters.slots[k].name);
  }
  return names;
}

std::string unreadableLettersText(const std::string& filesPath, const std::vector<std::string>& letters) {
  if (letters.size() == 1)
    return "I can't read the letter file " + filePath(filesPath, letters[0]) + "--its artists are left out!";
  std::string names;
  for (const std::string& letter : letters) names += (names.empty() ? "" : ",") + letter;
  return "I can't read the letter files " + names + " in " + filesPath + "--their artists are left out!";
}

ScanResult scanCatalog(const CatalogFiles& catalog, ArtistList& artists, LetterTable& letters,
                       std::vector<std::string>* unreadable) {
  Drive& drive = catalog.drive();
  const std::string& filesPath = catalog.path();
  artists.clear();
  if (!readDfe(catalog, letters)) return ScanResult::NoDfe;
  // Both the number of entries filled and the first free one. Each letter's scan writes straight
  // into the list from there, up to the per-letter limit or the room left, whichever is smaller.
  int next = 0;
  for (int k = 0; k <= letters.lastLetter; ++k) {
    LetterSlot& slot = letters.slots[k];
    // The names as BlockWalker reads them, the file read in pieces. A
    // letter file that cannot be read adds no artists; the programs name it.
    LetterScan scan(artists.entries.data() + next, std::min(kMaxArtistsPerLetter, kMaxArtists - next));
    std::string path = filePath(filesPath, slot.name);
    if (!drive.readFileInPieces(path, [&scan](std::string_view piece) { return scan.take(piece); })) {
      // A read may fail after some pieces were taken. The entries they filled are blanked and next
      // stays, so the following letter reuses the places.
      for (int i = 0; i < scan.count(); ++i) artists.entries[next + i] = ArtistEntry{};
      if (unreadable != nullptr && drive.fileExists(path)) unreadable->push_back(slot.name);
      continue;
    }
    scan.finish();
    slot.count = static_cast<int16_t>(scan.count());
    next += scan.count();
  }
  artists.lastArtist = next - 1;
  sortArtistList(artists);
  return ScanResult::Done;
}

FindResult loadArtist(const CatalogFiles& catalog, const std::string& letter,
                      const std::string& mainName, const std::string& secondPart, ArtistRecord& record) {
  return findArtist(catalog, letter, mainName, secondPart, record).result;
}

bool isBlockOf(const BlockSpan& block, const std::string& mainName, const std::string& secondPart) {
  return block.header.mainName == mainName && block.header.secondPart == secondPart;
}

std::optional<std::string> letterText(Drive& drive, const std::string& filesPath,
                                      const std::string& letter, bool& unreadable) {
  std::string path = filePath(filesPath, letter);
  std::optional<std::string> bytes = drive.readFile(path);
  unreadable = !bytes && drive.fileExists(path);
  return bytes;
}

FoundArtist findArtist(const CatalogFiles& catalog, const std::string& letter, const std::string& mainName,
                       const std::string& secondPart, ArtistRecord& record) {
  return findArtist(catalog.drive(), catalog.path(), letter, mainName, secondPart, record);
}

FoundArtist findArtist(Drive& drive, const std::string& filesPath, const std::string& letter,
                       const std::string& mainName, const std::string& secondPart, ArtistRecord& record) {
  FoundArtist answer;
  std::optional<std::string> bytes = letterText(drive, filesPath, letter, answer.unreadable);
  if (!bytes) return answer;
  answer.result = FindResult::NotFound;
  BlockWalker walker(std::move(*bytes));
  BlockSpan block;
  while (walker.next(block)) {
    ++answer.blocks;
    // The first matching block wins. The walk still goes on, to count the blocks up to the
    // walker's limit for answer.blocks.
    if (answer.result == FindResult::Found || !isBlockOf(block, mainName, secondPart)) continue;
    // Only the block's own lines: a quote left open never reaches the
    // next block.
    std::string body = walker.body(block);
    FieldReader reader(body, FieldReader::Text::Part);
    record.mainName = mainName;
    record.secondPart = secondPart;
    readBlockBody(reader, record);
    // Counted from the text, because the record has already dropped what lies beyond the limits.
    answer.overLimits = !blockWithinLimits(body);
    answer.result = FindResult::Found;
  }
  return answer;
}

namespace {

// A letter file walked up to the block of (mainName, secondPart).
struct SoughtBlock {
  BlockWalker walker;
  BlockSpan block;
  bool found = false;
};
// Nothing when the letter file cannot be read.
std::optional<SoughtBlock> seekInFile(Drive& drive, const std::string& filesPath, const std::string& letter,
                                      const std::string& mainName, const std::string& secondPart) {
  std::optional<std::string> bytes = drive.readFile(filePath(filesPath, letter));
  if (!bytes) return std::nullopt;
  SoughtBlock sought{BlockWalker(std::move(*bytes)), {}, false};
  sought.found = sought.walker.seek(mainName, secondPart, sought.block);
  return sought;
}

}  // namespace

std::optional<std::string> readBlockLines(Drive& drive, const std::string& filesPath,
                                          const std::string& letter, const std::string& mainName,
                                          const std::string& secondPart) {
  std::optional<SoughtBlock> sought = seekInFile(drive, filesPath, letter, mainName, secondPart);
  if (!sought || !sought->found) return std::nullopt;
  std::string lines = sought->walker.body(sought->block);
  // A block cut short at the end of the file gets its end line.
  if (!sought->block.closed) {
    // T, 0 without a line end gets two, T, 0 with one gets one more, and an empty body gets just
    // the end line.
    if (!lines.empty() && !isLineEndByte(lines.back())) lines += "\r\n";
    lines += "\r\n";
  }
  return lines;
}


}  // namespace melvo
