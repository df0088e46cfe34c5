#include "catalog_tool/check_catalog.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "catalog_tool/block_line_faults.h"
#include "catalog_tool/catalog_files.h"
#include "catalog/block_body.h"
#include "catalog/text_rules.h"
#include "catalog/artist_list_file.h"
#include "catalog/catalog_change.h"
#include "catalog/open_catalog.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/line_ends.h"
#include "platform/drive.h"

namespace melvo {
namespace {

// The names a letter file and DFE may have, for the leftovers' names.
std::vector<std::string> catalogNames() {
  std::vector<std::string> names{"DFE"};
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  return names;
}

// --- line ends (the raw bytes) ---

// A run of lines that all end alike, but not in CR LF.
struct OddEnds {
  bool lfOnly = false;
  int first = 0;
  int last = 0;
};

struct LineEnds {
  std::vector<OddEnds> odd;
  int openLastLine = 0;  // 0 when the last line is ended
  int lines = 0;         // the last line's number
  std::string crlf;      // the text with every line ended by CR LF
};

// Line by line as the readers end lines (catalog/line_ends.h).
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
      bool lfOnly = bytes[end] == '\n';
      if (!ends.odd.empty() && ends.odd.back().last == line - 1 && ends.odd.back().lfOnly == lfOnly)
        ends.odd.back().last = line;
      else
        ends.odd.push_back({lfOnly, line, line});
    }
    ends.crlf += "\r\n";
  }
  ends.lines = line - 1;
  return ends;
}

std::string oddEndsText(const OddEnds& run, int lastEnded) {
  std::string kind = run.lfOnly ? "LF-only" : "CR-only";
  // To the end, and more than one line or every line of the file.
  if (run.last == lastEnded && (run.first < run.last || run.first == 1)) return kind + " line ends (from this line on)";
  if (run.first == run.last) return std::string(run.lfOnly ? "an " : "a ") + kind + " line end";
  return kind + " line ends (lines " + std::to_string(run.first) + " to " + std::to_string(run.last) + ")";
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
  bool removed = false;   // merged into an earlier block, or moved
  std::vector<LineFault> lineFaults;
  bool misfiled = false;  // in another letter's file
};

// The block's song lines as they stand (for the blanks a title lost), and
// its counts as the readers take them.
void countLines(Block& block, std::string_view body) {
  TextLine line;
  for (size_t pos = 0; nextLine(body, pos, body.size(), line);) {
    if (readsAsMarker(line.text)) break;
    block.songLines.push_back(line.text);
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

// A letter file's blocks as checked, with the mends made to them.
struct LetterState {
  std::string bytes;         // as read
  bool created = false;      // made by a repair for a block moved here
  std::vector<Block> blocks;
  std::string text() const {
    std::string out;
    for (const Block& block : blocks)
      if (!block.removed) out += block.replaced ? formatBlock(block.record) : block.raw;
    return out;
  }
  int blockCount() const {
    int count = 0;
    for (const Block& block : blocks) count += !block.removed;
    return count;
  }
};

// A block filed under the wrong letter, to be moved to its own.
struct Misfiled {
  std::string from;
  size_t block = 0;
  std::string to;
  size_t finding = 0;
};

bool mergeable(const Block& block) { return block.withinLimits && block.normalHeader && block.lineFaults.empty(); }

class Checker {
 public:
  explicit Checker(const CatalogFiles& files) : drive_(files.drive()), filesPath_(files.path()) {}

  std::vector<Finding> findings;

  void checkDfe();
  // The letter files DFE names, in the order of the scan, then those it
  // does not name.
  std::vector<std::string> lettersToCheck() const;
  void checkLetterFile(const std::string& name);
  void moveMisfiled();
  // The mended bytes of each file that a repair changes.
  std::map<std::string, std::string> mendedFiles() const;

 private:
  std::string hostPath(const std::string& name) { return drive_.hostPath(filePath(filesPath_, name)); }
  void report(const std::string& name, int line, std::string text, bool mended) {
    findings.push_back(Finding{hostPath(name), line, std::move(text), mended});
  }
  void checkBlock(const std::string& name, Block& block);
  LineEnds checkLineEnds(const std::string& name, const std::string& bytes);
  bool moveBlock(const Misfiled& move);

  Drive& drive_;
  std::string filesPath_;
  // Every artist seen, with where (for "the same artist twice").
  std::map<std::pair<std::string, std::string>, std::pair<std::string, int>> artists_;
  std::string dfeBytes_;
  std::vector<std::string> dfeLines_;  // as mended
  std::vector<std::string> dfeNames_;  // the letter files it names, upper case, once each
  std::map<std::string, size_t> missingFinding_;  // a named file that is not there
  std::map<std::string, LetterState> letters_;
  std::vector<Misfiled> misfiled_;
};

// The marks the readers pass over and the line ends; all go in a mend.
LineEnds Checker::checkLineEnds(const std::string& name, const std::string& bytes) {
  std::string_view marked = withoutFileMarks(bytes);
  if (fileMarkLength(bytes)) report(name, 1, "a byte-order mark before the first line", true);
  LineEnds ends = lineEndsOf(marked);
  if (marked.size() + fileMarkLength(bytes) < bytes.size())
    report(name, ends.lines, "1Ah bytes (DOS end of file) at the end", true);
  int lastEnded = ends.openLastLine ? ends.lines - 1 : ends.lines;
  for (const OddEnds& run : ends.odd) report(name, run.first, oddEndsText(run, lastEnded), true);
  if (ends.openLastLine) report(name, ends.openLastLine, "the last line has no line end", true);
  return ends;
}

void Checker::checkDfe() {
  std::optional<std::string> bytes = drive_.readFile(filePath(filesPath_, "dfe"));
  if (!bytes) return;
  dfeBytes_ = *bytes;
  LineEnds ends = checkLineEnds("DFE", *bytes);
  std::map<std::string, int> lineOf;
  int line = 0;
  FieldReader reader(ends.crlf);
  while (std::optional<std::string> text = reader.readLine()) {
    ++line;
    std::string name(withoutEndBlanks(*text));
    if (!isPlainFileName(name)) {
      dfeLines_.push_back(*text);
      continue;
    }
    // Letter files are named in upper case: the programs find "e" on the
    // drive, but never take it for the letter E.
    std::string upper = upperCase(name);
    if (auto seen = lineOf.find(upper); seen != lineOf.end()) {
      report("DFE", line, "names the letter file " + upper + " a second time (also on line " +
                              std::to_string(seen->second) + "): the programs list its artists twice", true);
      continue;
    }
    lineOf.emplace(upper, line);
    if (upper != name) report("DFE", line, "names the letter file " + name + " in lower case (as " + upper + ")", true);
    dfeLines_.push_back(upper == name ? *text : upper);
    dfeNames_.push_back(upper);
    std::string path = filePath(filesPath_, upper);
    if (drive_.directoryExists(path)) {
      report("DFE", line, "names the letter file " + upper + ", which is a directory", false);
    } else if (!drive_.fileExists(path)) {
      missingFinding_[upper] = findings.size();
      report("DFE", line, "names the letter file " + upper + ", which does not exist", false);
    }
  }
  // The readers take 26 names: past them a name would be read by no program.
  int named = static_cast<int>(dfeNames_.size());
  for (char c = 'A'; c <= 'Z'; ++c) {
    std::string name(1, c);
    if (lineOf.count(name) || !drive_.fileExists(filePath(filesPath_, name))) continue;
    bool room = named < kMaxLetters;
    report("DFE", line, "does not name the letter file " + name + ", which exists", room);
    if (!room) continue;
    dfeLines_.push_back(name);
    ++named;
  }
}

std::vector<std::string> Checker::lettersToCheck() const {
  // The scan takes the first 26 names, sorted by byte value.
  std::vector<std::string> names(dfeNames_.begin(), dfeNames_.begin() + std::min<size_t>(dfeNames_.size(), kMaxLetters));
  std::sort(names.begin(), names.end());
  for (char c = 'A'; c <= 'Z'; ++c)
    if (std::find(names.begin(), names.end(), std::string(1, c)) == names.end()) names.emplace_back(1, c);
  return names;
}

void Checker::checkBlock(const std::string& name, Block& block) {
  if (!block.normalHeader) report(name, block.line, "the header cannot be taken apart into main name and second part", false);
  if (block.songCount > kMaxSongs)
    report(name, block.line, "more than 201 songs (" + std::to_string(block.songCount) + "): the programs misread the block", false);
  if (block.albumCount > kMaxAlbums)
    report(name, block.line, "more than 51 albums (" + std::to_string(block.albumCount) + "): the programs misread the block", false);
  for (const LineFault& fault : block.lineFaults) report(name, block.line + fault.line, fault.text, false);
  // The programs find an artist in the letter file of its main name's
  // first character (case-blind, as the drive names files).
  std::string upperMain = upperCase(block.mainName);
  std::string letter = upperMain.substr(0, 1);
  if (letter != name) {
    if (letter.empty() || letter[0] < 'A' || letter[0] > 'Z') {
      report(name, block.line, "the main name " + block.mainName +
                                   " does not begin with a letter A to Z: the programs list the artist and cannot open it",
             false);
    } else {
      misfiled_.push_back({name, 0, letter, findings.size()});
      report(name, block.line, "the artist " + listName(block.mainName, block.secondPart) +
                                   " belongs in the letter file " + letter + ": the programs list it and cannot open it",
             false);
    }
    block.misfiled = true;
  }
  // Names that differ only in case are one artist once the case is mended.
  if (!block.misfiled) {
    auto key = std::make_pair(upperMain, upperCase(block.secondPart));
    auto [seen, first] = artists_.emplace(key, std::make_pair(hostPath(name), block.line));
    if (!first) {
      block.twiceFinding = static_cast<int>(findings.size());
      report(name, block.line,
             "the same artist twice (also at " + seen->second.first + ":" + std::to_string(seen->second.second) + ")", false);
    }
  }
  // A block read out of step gives songs and albums that are no cause.
  if (!mergeable(block)) return;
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
      size_t k = earlier->second;
      bool blanks = static_cast<size_t>(i) < block.songLines.size() && block.songLines[k].substr(0, block.songLines[k].find(',')) !=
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
  std::optional<std::string> bytes = drive_.readFile(path);
  if (!bytes) {
    // A directory DFE names is reported on its DFE line.
    if (drive_.fileExists(path) && !drive_.directoryExists(path))
      report(name, 1, "cannot be read: the programs leave its artists out", false);
    return;
  }
  LetterState& state = letters_[name];
  state.bytes = *bytes;
  LineEnds ends = checkLineEnds(name, *bytes);
  // Every block, also past the 150th, walked as the programs walk them.
  BlockWalker walker(ends.crlf, std::numeric_limits<int>::max());
  std::string_view text = walker.text();
  std::vector<Block>& blocks = state.blocks;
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
    block.lineFaults = blockLineFaults(std::string(body) + (span.closed ? "" : "\r\n"));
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
  for (size_t b = 0; b < blocks.size(); ++b) {
    size_t before = misfiled_.size();
    checkBlock(name, blocks[b]);
    if (misfiled_.size() > before) misfiled_.back().block = b;
    blocks[b].songLines.clear();  // the walker's text goes with it
  }

  // The mends: upper case, songs twice, artists twice, in that order.
  std::map<std::pair<std::string, std::string>, size_t> firstOf;
  for (size_t b = 0; b < blocks.size(); ++b) {
    Block& block = blocks[b];
    if (!mergeable(block)) continue;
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
}

// Into the block of the same artist there, or at the end of the letter
// file (made when it is not there); false when the letter cannot take it.
bool Checker::moveBlock(const Misfiled& move) {
  Block& block = letters_[move.from].blocks[move.block];
  if (block.removed) return false;
  auto target = letters_.find(move.to);
  if (target == letters_.end()) {
    std::string path = filePath(filesPath_, move.to);
    if (drive_.fileExists(path) || drive_.directoryExists(path)) return false;
    target = letters_.emplace(move.to, LetterState{}).first;
    target->second.created = true;
  }
  LetterState& into = target->second;
  std::string main = upperCase(block.mainName), second = upperCase(block.secondPart);
  for (Block& other : into.blocks) {
    if (other.removed || upperCase(other.mainName) != main || upperCase(other.secondPart) != second) continue;
    if (!mergeable(block) || !mergeable(other) || !mergeRecords(other.record, block.record)) return false;
    other.replaced = true;
    block.removed = true;
    return true;
  }
  if (into.blockCount() >= kMaxArtistsPerLetter) return false;
  into.blocks.push_back(block);
  into.blocks.back().misfiled = false;
  block.removed = true;
  return true;
}

void Checker::moveMisfiled() {
  for (const Misfiled& move : misfiled_) {
    if (!moveBlock(move)) continue;
    findings[move.finding].mended = true;
    // The file DFE names but that was not there is there now.
    if (auto missing = missingFinding_.find(move.to); missing != missingFinding_.end())
      findings[missing->second].mended = true;
  }
}

std::map<std::string, std::string> Checker::mendedFiles() const {
  std::map<std::string, std::string> files;
  std::vector<std::string> dfe = dfeLines_;
  for (const auto& [name, state] : letters_) {
    std::string text = state.text();
    if (text != state.bytes || (state.created && !text.empty())) files[name] = text;
    if (state.created && std::find(dfe.begin(), dfe.end(), name) == dfe.end()) dfe.push_back(name);
  }
  std::string dfeText;
  for (const std::string& line : dfe) dfeText += line + "\r\n";
  if (dfeText != dfeBytes_) files["dfe"] = dfeText;
  return files;
}

// Each file's findings together, in line order; the files in the order
// they were first named.
void sortFindings(std::vector<Finding>& findings) {
  std::map<std::string, size_t> rank;
  for (const Finding& finding : findings) rank.emplace(finding.file, rank.size());
  std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
    size_t ra = rank[a.file], rb = rank[b.file];
    return ra != rb ? ra < rb : a.line < b.line;
  });
}

}  // namespace

Leftovers findLeftovers(Drive& drive, const std::string& filesPath) {
  Leftovers leftovers;
  leftovers.journal = drive.fileExists(filePath(filesPath, kChangeJournal));
  // The old copies a journal lists are part of the change it undoes.
  for (const std::string& name : catalogNames())
    for (const char* end : {".TMP", ".OLD"})
      if ((!leftovers.journal || end[1] == 'T') && drive.fileExists(filePath(filesPath, name + end)))
        leftovers.files.push_back(name + end);
  return leftovers;
}

CheckResult checkCatalog(const CatalogFiles& files, const std::string& programPath, const Leftovers& leftovers,
                         bool repair) {
  Drive& drive = files.drive();
  const std::string& filesPath = files.path();
  CheckResult result;
  // The lock is held from the first read (to the last write of a repair),
  // so that no program's change is read half done.
  std::optional<CatalogChange> change;
  std::optional<CatalogLock> readLock;
  if (repair)
    change.emplace(drive, filesPath);
  else
    readLock.emplace(drive, filesPath, drive.lockWaitSeconds);
  if (!(repair ? change->held() : readLock->held())) {
    result.error = lockRefusal(files) + (repair ? "; nothing was changed" : "");
    return result;
  }
  Checker checker(files);
  auto host = [&](const std::string& name) { return drive.hostPath(filePath(filesPath, name)); };
  // openCatalog has put these right on the way in (a journal seen before
  // its lock may have been a running program's, now done).
  if (files.changeUndone())
    checker.findings.push_back({host(kChangeJournal), 1, "a change was cut short (it has been undone)", false, true});
  const std::vector<std::string>& restored = files.restoredFiles();
  for (const std::string& name : leftovers.files) {
    bool only = std::find(restored.begin(), restored.end(), name.substr(0, name.size() - 4)) != restored.end();
    checker.findings.push_back({host(name), 1,
                                only ? "the only copy of a file whose rewrite was cut short (it has been put in place)"
                                     : "a leftover of an interrupted write (it has been removed)",
                                false, true});
  }
  if (!drive.canReadFile(filePath(filesPath, "dfe"))) {
    result.error = dfeRefusal(files);
    return result;
  }
  checker.checkDfe();
  for (const std::string& name : checker.lettersToCheck()) checker.checkLetterFile(name);
  checker.moveMisfiled();
  std::map<std::string, std::string> mendedFiles = checker.mendedFiles();
  result.findings = std::move(checker.findings);
  sortFindings(result.findings);
  if (!repair) {
    for (Finding& finding : result.findings) finding.mended = false;
    return result;
  }
  if (mendedFiles.empty()) return result;
  // Merged artists and new DFE lines make the list a program handed on
  // out of date: the next program must scan.
  std::string handOff = filePath(programPath, kArtistListFile);
  bool written = drive.removeFile(handOff) || !drive.fileExists(handOff);
  for (auto& [name, bytes] : mendedFiles)
    written = written && replaceCatalogFile(drive, filesPath, name, bytes, &*change);
  if (!written || !change->commit()) {
    result = CheckResult{};
    result.error = writeFailedError(files, *change);
  }
  return result;
}

}  // namespace melvo
