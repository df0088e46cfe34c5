#include "catalog_tool/check_catalog.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "catalog_tool/catalog_files.h"
#include "catalog_tool/text_rules.h"
#include "common/artist_list_file.h"
#include "common/catalog_change.h"
#include "common/open_catalog.h"
#include "common/field_reader.h"
#include "common/letter_files.h"
#include "common/line_ends.h"
#include "platform/platform.h"

namespace melvo {
namespace {

// The names a letter file and DFE may have, for the leftovers' names.
std::vector<std::string> catalogNames() {
  std::vector<std::string> names{"DFE"};
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  return names;
}

// --- line ends (the raw bytes) ---

struct LineEnds {
  int firstLfOnly = 0;  // line numbers, 0 when there is none
  int firstCrOnly = 0;
  int openLastLine = 0;
  int lines = 0;     // the last line's number
  std::string crlf;  // the text with every line ended by CR LF
};

// Line by line as the readers end lines (common/line_ends.h).
LineEnds lineEndsOf(std::string_view bytes) {
  LineEnds ends;
  ends.crlf.reserve(bytes.size() + 2);
  int line = 1;
  for (size_t pos = 0; pos < bytes.size(); ++line) {
    size_t end = lineEndFrom(bytes, pos);
    ends.crlf.append(bytes.substr(pos, end - pos));
    pos = afterLineEnd(bytes, end);
    if (end == bytes.size()) {
      ends.openLastLine = line;
    } else if (pos - end == 1) {
      int& first = bytes[end] == '\n' ? ends.firstLfOnly : ends.firstCrOnly;
      if (first == 0) first = line;
    }
    ends.crlf += "\r\n";
  }
  ends.lines = line - 1;
  return ends;
}

// --- one letter file ---

struct Block {
  int line = 0;  // of the header
  std::string mainName;
  std::string secondPart;
  bool normalHeader = true;
  std::string raw;
  std::vector<std::string_view> songLines;
  int songCount = 0;
  int albumCount = 0;
  bool withinLimits = true;
  ArtistRecord record;
  int twiceFinding = -1;  // "the same artist twice", mended by a merge
  bool replaced = false;  // written from the record
  bool removed = false;   // merged into an earlier block
};

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The block's song lines as they stand (for the blanks a title lost), and
// its counts as the readers take them.
void countLines(Block& block, std::string_view body) {
  for (size_t pos = 0; pos < body.size();) {
    size_t end = body.find("\r\n", pos);
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = body.substr(pos, end - pos);
    pos = end + 2;
    if (trimmed(line.substr(0, line.find(','))) == kAlbumMarker) break;
    block.songLines.push_back(line);
  }
  BlockLineCounts counts = countBlockLines(std::string(body));
  block.songCount = counts.songs;
  block.albumCount = counts.albums;
  block.withinLimits = counts.songs <= kMaxSongs && counts.albums <= kMaxAlbums;
}

bool endsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool hasLowerCase(const std::string& text) { return upperCase(text) != text; }

bool recordHasLowerCase(const ArtistRecord& record) {
  if (hasLowerCase(record.mainName) || hasLowerCase(record.secondPart)) return true;
  for (int i = 0; i < record.songCount; ++i)
    if (hasLowerCase(record.songs[i].title)) return true;
  for (int j = 0; j <= record.lastAlbum; ++j)
    if (hasLowerCase(record.albums[j])) return true;
  return false;
}

void upperCaseRecord(ArtistRecord& record) {
  record.mainName = upperCase(record.mainName);
  record.secondPart = upperCase(record.secondPart);
  for (int i = 0; i < record.songCount; ++i) record.songs[i].title = upperCase(record.songs[i].title);
  for (int j = 0; j <= record.lastAlbum; ++j) record.albums[j] = upperCase(record.albums[j]);
}

// The title of a song's album as the programs show it: a number past the
// albums is the last album.
std::string albumTitle(const ArtistRecord& record, int album) {
  if (record.lastAlbum < 0) return "";
  return record.albums[std::clamp(album, 0, record.lastAlbum)];
}

// Drops the second of two songs with one title on one album; true when
// one went.
std::string songKey(const Song& song) { return std::to_string(song.album) + '\n' + song.title; }

bool dropDuplicateSongs(ArtistRecord& record) {
  int kept = 0;
  std::unordered_set<std::string> seen;
  for (int i = 0; i < record.songCount; ++i)
    if (record.songs[i].title.empty() || seen.insert(songKey(record.songs[i])).second)
      record.songs[kept++] = record.songs[i];
  for (int i = kept; i < record.songCount; ++i) record.songs[i] = Song{};
  bool dropped = kept != record.songCount;
  record.songCount = kept;
  return dropped;
}

// `from`'s albums and songs into `into`; false (and `into` unchanged)
// when the result would pass a limit.
bool mergeRecords(ArtistRecord& into, const ArtistRecord& from) {
  ArtistRecord merged = into;
  for (int i = 0; i < from.songCount; ++i) {
    std::string album = albumTitle(from, from.songs[i].album);
    int number = 0;
    if (!album.empty()) {
      number = -1;
      for (int j = 0; j <= merged.lastAlbum && number < 0; ++j)
        if (merged.albums[j] == album) number = j;
      if (number < 0) {
        if (merged.lastAlbum + 1 >= kMaxAlbums) return false;
        merged.albums[++merged.lastAlbum] = album;
        number = merged.lastAlbum;
      }
    }
    bool there = false;
    for (int k = 0; k < merged.songCount && !there; ++k)
      there = merged.songs[k].title == from.songs[i].title && merged.songs[k].album == number;
    if (there) continue;
    if (merged.songCount >= kMaxSongs) return false;
    merged.songs[merged.songCount++] = Song{from.songs[i].title, static_cast<int16_t>(number)};
  }
  for (int j = 0; j <= from.lastAlbum; ++j) {
    bool there = false;
    for (int k = 0; k <= merged.lastAlbum && !there; ++k) there = merged.albums[k] == from.albums[j];
    if (there) continue;
    if (merged.lastAlbum + 1 >= kMaxAlbums) return false;
    merged.albums[++merged.lastAlbum] = from.albums[j];
  }
  into = std::move(merged);
  return true;
}

class Checker {
 public:
  explicit Checker(const CatalogFiles& files) : files_(files), platform_(files.platform()), filesPath_(files.path()) {}

  std::vector<Finding> findings;
  // The mended bytes of each file that a repair changes.
  std::map<std::string, std::string> mendedFiles;

  void checkDfe(LetterTable& letters);
  void checkLetterFile(const std::string& name);

 private:
  std::string hostPath(const std::string& name) { return platform_.hostPath(filePath(filesPath_, name)); }
  void report(const std::string& name, int line, std::string text, bool mended) {
    findings.push_back(Finding{hostPath(name), line, std::move(text), mended});
  }
  void checkBlock(const std::string& name, Block& block);
  LineEnds checkLineEnds(const std::string& name, const std::string& bytes);

  const CatalogFiles& files_;
  Platform& platform_;
  std::string filesPath_;
  // Every artist seen, with where (for "the same artist twice").
  std::map<std::pair<std::string, std::string>, std::pair<std::string, int>> artists_;
};

// The marks the readers pass over and the line ends; all go in a mend.
LineEnds Checker::checkLineEnds(const std::string& name, const std::string& bytes) {
  std::string_view marked = withoutFileMarks(bytes);
  if (fileMarkLength(bytes)) report(name, 1, "a byte-order mark before the first line", true);
  LineEnds ends = lineEndsOf(marked);
  if (marked.size() + fileMarkLength(bytes) < bytes.size())
    report(name, ends.lines, "1Ah bytes (DOS end of file) at the end", true);
  if (ends.firstLfOnly) report(name, ends.firstLfOnly, "LF-only line ends (from this line on)", true);
  if (ends.firstCrOnly) report(name, ends.firstCrOnly, "CR-only line ends (from this line on)", true);
  if (ends.openLastLine) report(name, ends.openLastLine, "the last line has no line end", true);
  return ends;
}

void Checker::checkDfe(LetterTable& letters) {
  std::optional<std::string> bytes = platform_.readFile(filePath(filesPath_, "dfe"));
  if (!bytes) return;
  LineEnds ends = checkLineEnds("DFE", *bytes);
  std::string mended = ends.crlf;
  readDfe(files_, letters);
  int line = 0;
  FieldReader reader(ends.crlf);
  while (std::optional<std::string> text = reader.readLine()) {
    ++line;
    std::string name(trimmed(*text));
    if (isPlainFileName(name) && !platform_.fileExists(filePath(filesPath_, name)))
      report("DFE", line, "names the letter file " + name + ", which does not exist", false);
  }
  for (char c = 'A'; c <= 'Z'; ++c) {
    std::string name(1, c);
    if (findLetter(letters, name) >= 0 || !platform_.fileExists(filePath(filesPath_, name))) continue;
    report("DFE", line, "does not name the letter file " + name + ", which exists", true);
    mended += name + "\r\n";
  }
  if (mended != *bytes) mendedFiles["dfe"] = mended;
}

void Checker::checkBlock(const std::string& name, Block& block) {
  if (!block.normalHeader) report(name, block.line, "the header cannot be taken apart into main name and second part", false);
  if (block.songCount > kMaxSongs)
    report(name, block.line, "more than 201 songs (" + std::to_string(block.songCount) + "): the programs misread the block", false);
  if (block.albumCount > kMaxAlbums)
    report(name, block.line, "more than 51 albums (" + std::to_string(block.albumCount) + "): the programs misread the block", false);
  // Names that differ only in case are one artist once the case is mended.
  auto key = std::make_pair(upperCase(block.mainName), upperCase(block.secondPart));
  auto [seen, first] = artists_.emplace(key, std::make_pair(hostPath(name), block.line));
  if (!first) {
    block.twiceFinding = static_cast<int>(findings.size());
    report(name, block.line,
           "the same artist twice (also at " + seen->second.first + ":" + std::to_string(seen->second.second) + ")", false);
  }
  if (!block.withinLimits || !block.normalHeader) return;
  const ArtistRecord& record = block.record;
  int albums = record.lastAlbum + 1;
  std::unordered_map<std::string, int> songs;
  for (int i = 0; i < record.songCount; ++i) {
    const Song& song = record.songs[i];
    int line = block.line + 1 + i;
    if (song.album < 0 || song.album > (albums == 0 ? 0 : albums - 1))
      report(name, line, "album number " + std::to_string(song.album) + " is outside the album list", false);
    // A line with no title is no song (no writer keeps it).
    if (song.title.empty()) continue;
    auto [earlier, first] = songs.emplace(songKey(song), i);
    if (!first) {
      // Lines and songs pair up only when each song has a line of its own.
      size_t k = earlier->second;
      bool blanks = static_cast<size_t>(i) < block.songLines.size() &&
                    block.songLines[k].substr(0, block.songLines[k].find(',')) !=
                        block.songLines[i].substr(0, block.songLines[i].find(','));
      report(name, line, "the same song twice on one album" + std::string(blanks ? ", differing only by blanks at the end" : ""),
             true);
    }
  }
  auto lower = [&](const std::string& text, int line) {
    if (hasLowerCase(text)) report(name, line, "lower-case text that no search can find: " + text, true);
  };
  lower(record.mainName, block.line);
  lower(record.secondPart, block.line);
  for (int i = 0; i < record.songCount; ++i) lower(record.songs[i].title, block.line + 1 + i);
  for (int j = 0; j < albums; ++j) lower(record.albums[j], block.line + 2 + record.songCount + j);
}

void Checker::checkLetterFile(const std::string& name) {
  std::string path = filePath(filesPath_, name);
  std::optional<std::string> bytes = platform_.readFile(path);
  if (!bytes) {
    if (platform_.fileExists(path)) report(name, 1, "cannot be read: the programs leave its artists out", false);
    return;
  }
  LineEnds ends = checkLineEnds(name, *bytes);
  // Every block, also past the 150th, walked as the programs walk them.
  BlockWalker walker(ends.crlf, std::numeric_limits<int>::max());
  std::string_view text = walker.text();
  std::vector<Block> blocks;
  BlockSpan span;
  int line = 1;
  for (size_t begin = 0; walker.next(span); begin = span.end) {
    Block block;
    block.line = line;
    block.raw = std::string(text.substr(begin, span.end - begin));
    for (char c : block.raw) line += c == '\n';
    block.mainName = span.header.mainName;
    block.secondPart = span.header.secondPart;
    block.normalHeader = span.header.normal;
    // The song lines are views into the walker's text.
    std::string_view body = text.substr(span.bodyStart, span.end - span.bodyStart);
    countLines(block, body);
    FieldReader reader(std::string(body), FieldReader::Text::Part);
    block.record.mainName = block.mainName;
    block.record.secondPart = block.secondPart;
    readBlockBody(reader, block.record);
    blocks.push_back(std::move(block));
  }
  // With every line ended, a closed block ends in an empty line.
  if (!blocks.empty() && !endsWith(blocks.back().raw, "\r\n\r\n")) {
    report(name, line - 1, "the last block has no end line", true);
    blocks.back().raw += "\r\n";
  }
  if (blocks.size() > kMaxArtistsPerLetter)
    report(name, blocks[kMaxArtistsPerLetter].line,
           "more than 150 blocks (" + std::to_string(blocks.size()) + "): the programs see only the first 150", false);
  for (Block& block : blocks) checkBlock(name, block);

  // The mends: upper case, songs twice, artists twice, in that order.
  std::map<std::pair<std::string, std::string>, size_t> firstOf;
  for (size_t b = 0; b < blocks.size(); ++b) {
    Block& block = blocks[b];
    if (!block.withinLimits || !block.normalHeader) continue;
    if (recordHasLowerCase(block.record)) {
      upperCaseRecord(block.record);
      block.replaced = true;
    }
    if (dropDuplicateSongs(block.record)) block.replaced = true;
    auto [earlier, first] = firstOf.emplace(std::make_pair(block.record.mainName, block.record.secondPart), b);
    if (first) continue;
    Block& into = blocks[earlier->second];
    if (block.twiceFinding >= 0 && mergeRecords(into.record, block.record)) {
      into.replaced = true;
      block.removed = true;
      findings[block.twiceFinding].mended = true;
    }
  }
  std::string mended;
  for (Block& block : blocks) {
    if (block.removed) continue;
    mended += block.replaced ? formatBlock(block.record) : block.raw;
  }
  if (mended != *bytes) mendedFiles[name] = mended;
}

}  // namespace

Leftovers findLeftovers(Platform& platform, const std::string& filesPath) {
  Leftovers leftovers;
  leftovers.journal = platform.fileExists(filePath(filesPath, kChangeJournal));
  // The old copies a journal lists are part of the change it undoes.
  for (const std::string& name : catalogNames())
    for (const char* end : {".TMP", ".OLD"})
      if ((!leftovers.journal || end[1] == 'T') && platform.fileExists(filePath(filesPath, name + end)))
        leftovers.files.push_back(name + end);
  return leftovers;
}

CheckResult checkCatalog(const CatalogFiles& files, const std::string& programPath, const Leftovers& leftovers,
                         bool repair) {
  Platform& platform = files.platform();
  const std::string& filesPath = files.path();
  CheckResult result;
  // The lock is held from the first read (to the last write of a repair),
  // so that no program's change is read half done.
  std::optional<CatalogChange> change;
  std::optional<CatalogLock> readLock;
  if (repair)
    change.emplace(platform, filesPath);
  else
    readLock.emplace(platform, filesPath, platform.lockWaitSeconds);
  if (!(repair ? change->held() : readLock->held())) {
    result.error = lockRefusal(files) + (repair ? "; nothing was changed" : "");
    return result;
  }
  Checker checker(files);
  auto host = [&](const std::string& name) { return platform.hostPath(filePath(filesPath, name)); };
  // openCatalog has put these right on the way in (a journal seen before
  // its lock may have been a running program's, now done).
  if (files.changeUndone())
    checker.findings.push_back({host(kChangeJournal), 1, "a change was cut short (it has been undone)", false});
  for (const std::string& name : leftovers.files)
    checker.findings.push_back({host(name), 1, "a leftover of an interrupted write (it has been removed)", false});
  if (!platform.canReadFile(filePath(filesPath, "dfe"))) {
    result.error = dfeRefusal(files);
    return result;
  }
  LetterTable letters;
  checker.checkDfe(letters);
  for (int k = 0; k <= letters.lastLetter; ++k) checker.checkLetterFile(letters.slots[k].name);
  for (char c = 'A'; c <= 'Z'; ++c)
    if (findLetter(letters, std::string(1, c)) < 0) checker.checkLetterFile(std::string(1, c));
  result.findings = std::move(checker.findings);
  if (!repair) {
    for (Finding& finding : result.findings) finding.mended = false;
    return result;
  }
  if (checker.mendedFiles.empty()) return result;
  // Merged artists and new DFE lines make the list a program handed on
  // out of date: the next program must scan.
  std::string handOff = filePath(programPath, kArtistListFile);
  bool written = platform.removeFile(handOff) || !platform.fileExists(handOff);
  for (auto& [name, bytes] : checker.mendedFiles)
    written = written && replaceCatalogFile(platform, filesPath, name, bytes);
  if (!written || !change->commit()) {
    result = CheckResult{};
    result.error = "a write of the catalog failed; nothing was changed";
  }
  return result;
}

}  // namespace melvo
