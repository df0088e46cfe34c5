#include "common/letter_files.h"

#include "common/catalog_change.h"
#include "common/settings.h"
#include "platform/platform.h"

namespace melvo {

std::string filePath(const std::string& directory, const std::string& name) {
  return directory + "\\" + name;
}

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 32 || c == 127) return false;  // a quote left open brings line ends
  return name.find_first_of("\\/:") == std::string::npos;
}

std::string headerLine(const std::string& mainName, const std::string& secondPart) {
  return mainName + ", " + secondPart;
}

std::optional<BlockHeader> readHeader(FieldReader& reader) {
  std::optional<std::string> line = reader.readLine();
  if (!line) return std::nullopt;
  BlockHeader header;
  header.rawLine = *line;
  FieldReader fields(*line);
  header.mainName = fields.readField().value_or("");
  header.secondPart = fields.readField().value_or("");
  // The normal form is written only where it reads back as the same name.
  FieldReader normal(headerLine(header.mainName, header.secondPart));
  header.normal = fields.atEnd() && line->find('"') == std::string::npos &&
                  normal.readField() == header.mainName && normal.readField().value_or("") == header.secondPart;
  return header;
}

namespace {

// A title as one line of a letter file holds it, so that it reads back the
// same: only a hand-edited file can bring line ends, commas, NULs, blanks
// at its ends or a leading double quote.
std::string fitTitle(const std::string& title) {
  std::string fitted;
  for (char c : title) {
    if (c == '\0') continue;
    fitted += (c == '\r' || c == '\n' || c == ',') ? ' ' : c;
  }
  size_t first = fitted.find_first_not_of(" \t\"");
  if (first == std::string::npos) return "";
  return fitted.substr(first, fitted.find_last_not_of(' ') - first + 1);
}

}  // namespace

void readBlockBody(FieldReader& reader, ArtistRecord& record) {
  record.songCount = 0;
  record.lastAlbum = -1;
  for (Song& song : record.songs) song = Song{};
  for (std::string& album : record.albums) album.clear();
  bool markerSeen = false;
  while (record.songCount < kMaxSongs) {
    std::optional<std::string> title = reader.readField();
    if (!title) return;
    std::string fitted = fitTitle(*title);
    if (fitted == kAlbumMarker) {
      markerSeen = true;
      break;
    }
    record.songs[record.songCount].title = fitted;
    record.songs[record.songCount++].album = reader.readIntegerField().value_or(0);
  }
  if (!markerSeen && !reader.readField()) return;
  while (record.lastAlbum + 1 < kMaxAlbums) {
    std::optional<std::string> title = reader.readField();
    if (!title || title->empty()) return;
    std::string fitted = fitTitle(*title);
    if (!fitted.empty()) record.albums[++record.lastAlbum] = fitted;
  }
}

void clampAlbumNumbers(ArtistRecord& record) {
  int16_t last = static_cast<int16_t>(record.lastAlbum < 0 ? 0 : record.lastAlbum);
  for (int i = 0; i < record.songCount; ++i)
    if (record.songs[i].album > last) record.songs[i].album = last;
}

std::string songLine(const Song& song) {
  std::string number = std::to_string(song.album);
  return song.title + ", " + (song.album < 0 ? number : " " + number);
}

std::string formatBlock(const ArtistRecord& record) {
  std::string text = headerLine(record.mainName, record.secondPart) + "\r\n";
  // A song without a title (only a hand-edited file has one) is left out;
  // the songs after it are not.
  for (const Song& song : record.songs)
    if (!song.title.empty()) text += songLine(song) + "\r\n";
  text += std::string(kAlbumMarker) + "\r\n";
  for (int j = 0; j < kMaxAlbums && !record.albums[j].empty(); ++j) text += record.albums[j] + "\r\n";
  return text + "\r\n";
}

bool readDfe(const CatalogFiles& catalog, LetterTable& letters) {
  Platform& platform = catalog.platform();
  const std::string& filesPath = catalog.path();
  letters = LetterTable{};
  std::optional<std::string> bytes = platform.readFile(filePath(filesPath, "dfe"));
  if (!bytes) return false;
  FieldReader reader(std::move(*bytes));
  while (letters.lastLetter + 1 < kMaxLetters && !reader.atEnd()) {
    std::optional<std::string> name = reader.readField();
    if (!name) break;
    if (!isPlainFileName(*name)) continue;
    letters.slots[++letters.lastLetter].name = *name;
  }
  int n = letters.lastLetter + 1;
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (textLess(letters.slots[i + 1].name, letters.slots[i].name))
        std::swap(letters.slots[i], letters.slots[i + 1]);
  return true;
}

ScanResult scanCatalog(const CatalogFiles& catalog, ArtistList& artists, LetterTable& letters) {
  Platform& platform = catalog.platform();
  const std::string& filesPath = catalog.path();
  artists = ArtistList{};
  if (!readDfe(catalog, letters)) return ScanResult::NoDfe;
  int next = 0;
  for (int k = 0; k <= letters.lastLetter; ++k) {
    LetterSlot& slot = letters.slots[k];
    // A letter file that cannot be read holds no artists yet.
    std::optional<std::string> bytes = platform.readFile(filePath(filesPath, slot.name));
    if (!bytes) continue;
    FieldReader reader(std::move(*bytes));
    int count = 0;
    while (count < kMaxArtistsPerLetter && next < kMaxArtists && !reader.atEnd()) {
      std::optional<BlockHeader> header = readHeader(reader);
      if (!header) break;
      artists.entries[next++] = ArtistEntry{header->mainName, header->secondPart};
      ++count;
      reader.skipBlock();
    }
    slot.count = static_cast<int16_t>(count);
  }
  artists.lastArtist = next - 1;
  sortArtistList(artists);
  return ScanResult::Done;
}

FindResult loadArtist(const CatalogFiles& catalog, const std::string& letter,
                      const std::string& mainName, const std::string& secondPart, ArtistRecord& record) {
  Platform& platform = catalog.platform();
  const std::string& filesPath = catalog.path();
  std::optional<std::string> bytes = platform.readFile(filePath(filesPath, letter));
  if (!bytes) return FindResult::NoFile;
  FieldReader reader(std::move(*bytes));
  // As the scan, only the first 150 blocks of a file count.
  for (int block = 0; block < kMaxArtistsPerLetter && !reader.atEnd(); ++block) {
    std::optional<BlockHeader> header = readHeader(reader);
    if (!header) break;
    size_t bodyStart = reader.position();
    reader.skipBlock();
    if (header->mainName == mainName && header->secondPart == secondPart) {
      // Only the block's own lines: a quote left open never reaches the
      // next block.
      FieldReader body(reader.slice(bodyStart, reader.position()));
      record.mainName = mainName;
      record.secondPart = secondPart;
      readBlockBody(body, record);
      return FindResult::Found;
    }
  }
  return FindResult::NotFound;
}

RewriteResult rewriteLetterFile(Platform& platform, const std::string& filesPath,
                                const std::string& letter, const std::string& mainName,
                                const std::string& secondPart, const std::string& replacement) {
  CatalogLock lock(platform, filesPath);
  if (!lock.held()) return RewriteResult::Failed;
  std::optional<std::string> bytes = platform.readFile(filePath(filesPath, letter));
  if (!bytes) return RewriteResult::NotFound;
  FieldReader reader(std::move(*bytes));
  std::string out;
  out.reserve(reader.atEnd() ? 0 : 4096);
  bool found = false;
  for (int block = 0; block < kMaxArtistsPerLetter && !reader.atEnd(); ++block) {
    std::optional<BlockHeader> header = readHeader(reader);
    if (!header) break;
    bool sought = !found && header->mainName == mainName && header->secondPart == secondPart;
    size_t bodyStart = reader.position();
    reader.skipBlock();
    if (sought) {
      found = true;
      // A header the normal form would not read back the same keeps its
      // own line while the name stays.
      std::string normal = headerLine(mainName, secondPart) + "\r\n";
      if (!header->normal && replacement.compare(0, normal.size(), normal) == 0)
        out += header->rawLine + "\r\n" + replacement.substr(normal.size());
      else
        out += replacement;
      continue;
    }
    out += header->normal ? headerLine(header->mainName, header->secondPart) : header->rawLine;
    out += "\r\n";
    out += reader.slice(bodyStart, reader.position());
  }
  // Blocks past the 150th, and whatever else is left, pass through as they are.
  out += reader.slice(reader.position(), reader.size());
  if (!found) return RewriteResult::NotFound;
  return replaceCatalogFile(platform, filesPath, letter, out) ? RewriteResult::Done
                                                              : RewriteResult::Failed;
}

std::string withAppended(std::string old, const std::string& text, bool asBlock) {
  while (!old.empty() && old.back() == '\x1a') old.pop_back();
  if (old.empty()) return text;
  if (old.back() != '\n' && old.back() != '\r') old += "\r\n";
  bool closed = (old.size() >= 4 && old.compare(old.size() - 4, 4, "\r\n\r\n") == 0) ||
                (old.size() >= 2 && old.compare(old.size() - 2, 2, "\n\n") == 0);
  if (asBlock && !closed) old += "\r\n";
  return old + text;
}

namespace {

// A catalog file's bytes, "" when it does not exist yet; nothing when it
// is there but cannot be read (it must not be written over then).
std::optional<std::string> currentBytes(Platform& platform, const std::string& path) {
  std::optional<std::string> bytes = platform.readFile(path);
  if (bytes || platform.fileExists(path)) return bytes;
  return std::string();
}

bool listsName(const std::string& dfe, const std::string& name) {
  FieldReader reader(dfe);
  while (!reader.atEnd())
    if (reader.readField() == name) return true;
  return false;
}

// Both rewrite the whole file through its copy: an append cut short
// would leave half a block.
bool appendToFile(Platform& platform, const std::string& filesPath, const std::string& letter,
                  const std::string& block) {
  std::optional<std::string> old = currentBytes(platform, filePath(filesPath, letter));
  return old && replaceCatalogFile(platform, filesPath, letter, withAppended(*old, block, true));
}

}  // namespace

bool appendBlock(Platform& platform, const std::string& filesPath, const std::string& letter,
                 const std::string& block) {
  CatalogLock lock(platform, filesPath);
  if (!lock.held()) return false;
  // A letter file never comes into being without its DFE line, whatever
  // the caller's letter table says.
  if (!platform.fileExists(filePath(filesPath, letter)))
    return startLetterFile(platform, filesPath, letter, block);
  return appendToFile(platform, filesPath, letter, block);
}

bool startLetterFile(Platform& platform, const std::string& filesPath, const std::string& letter,
                     const std::string& block) {
  // The letter file and its DFE line come into being together. A file
  // already there (not listed in DFE) keeps its blocks.
  CatalogChange change(platform, filesPath);
  if (!change.held()) return false;
  std::optional<std::string> dfe = currentBytes(platform, filePath(filesPath, "dfe"));
  if (!dfe || !appendToFile(platform, filesPath, letter, block)) return false;
  if (!listsName(*dfe, letter) &&
      !replaceCatalogFile(platform, filesPath, "dfe", withAppended(*dfe, letter + "\r\n", false)))
    return false;
  return change.commit();
}

}  // namespace melvo
