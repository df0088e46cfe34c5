#include "catalog/catalog_change.h"

#include <algorithm>
#include <cctype>
#include <cassert>
#include <optional>

#include "catalog/file_replace.h"
#include "catalog/letter_reading.h"
#include "platform/drive.h"

namespace melvo {
namespace {

// The drives with a change open, only to hold the rule that changes never
// nest: a lock taken there outside the change would undo its journal.
std::vector<const Drive*>& drivesInChange() {
  static std::vector<const Drive*> drives;
  return drives;
}

[[maybe_unused]] bool changeOpenOn(const Drive& drive) {
  const std::vector<const Drive*>& drives = drivesInChange();
  return std::find(drives.begin(), drives.end(), &drive) != drives.end();
}

// A file's name as a refusal names it.
std::string upperName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string journalPath(const std::string& filesPath) { return filePath(filesPath, kChangeJournal); }
std::string oldCopy(const std::string& path) { return path + ".old"; }

// The file still holds the bytes its old copy kept: a write of it was
// refused (or never made), so there is nothing to put back.
bool stillAsKept(Drive& drive, const std::string& path) {
  std::optional<std::string> kept = drive.readFile(oldCopy(path));
  if (!kept) return false;
  std::optional<std::string> now = drive.readFile(path);
  return now && *now == *kept;
}

// Puts every file the journal lists back as it was; true when all went
// back and the journal is gone. Lines cut short were never acted on.
// `names` gets every file the journal named.
bool undoJournal(Drive& drive, const std::string& filesPath, bool& found,
                 std::vector<std::string>* names = nullptr) {
  std::optional<std::string> text = drive.readFile(journalPath(filesPath));
  found = text.has_value();
  if (!text) return true;
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text->find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text->substr(start, end - start));
  bool restored = true;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->size() < 3 || (*line)[1] != ' ') continue;
    std::string name = line->substr(2);
    if (!isPlainFileName(name)) continue;
    if (names != nullptr) names->push_back(name);
    std::string path = filePath(filesPath, name);
    // An old copy already put back, or a new file already gone, is done.
    // A file never replaced (its write refused, it may be read-only) still
    // is its old copy: the copy is dropped, never renamed over it.
    if ((*line)[0] == 'K') {
      if (stillAsKept(drive, path))
        drive.removeFile(oldCopy(path));
      else if (!drive.replaceFile(oldCopy(path), path) && drive.fileExists(oldCopy(path)))
        restored = false;
      else
        drive.removeFile(oldCopy(path));
    } else if ((*line)[0] == 'N' && !drive.removeFile(path) && drive.fileExists(path))
      restored = false;
  }
  return restored && drive.removeFile(journalPath(filesPath));
}

}  // namespace

CatalogLock::CatalogLock(Drive& drive, const std::string& filesPath) : CatalogLock(drive, filesPath, nullptr) {}

CatalogLock::CatalogLock(Drive& drive, const std::string& filesPath, const CatalogChange* within)
    : CatalogLock(drive, filesPath, drive.lockWaitSeconds, within == nullptr) {
  // What the writer read before was read while the cut change stood: it
  // must read again before it may write.
  if (held_ && undid_) {
    drive.unlockDirectory();
    held_ = false;
  }
}

CatalogLock::CatalogLock(Drive& drive, const std::string& filesPath, double waitSeconds)
    : CatalogLock(drive, filesPath, waitSeconds, true) {}

CatalogLock::CatalogLock(Drive& drive, const std::string& filesPath, double waitSeconds, bool undoCutChange)
    : drive_(drive), held_(drive.lockDirectory(filesPath, waitSeconds)) {
  // A journal while no change of ours is open was left by a program that
  // stopped in the middle; until it is undone nothing else is written.
  if (!held_ || !undoCutChange) return;
  assert(!changeOpenOn(drive) && "a lock inside an open change is taken with that change");
  bool found = false;
  if (undoJournal(drive, filesPath, found, &journalNames_)) {
    undid_ = found;
  } else {
    drive.unlockDirectory();
    held_ = false;
  }
}

CatalogLock::~CatalogLock() {
  if (held_) drive_.unlockDirectory();
}

CatalogChange::CatalogChange(Drive& drive, const std::string& filesPath)
    : drive_(drive), filesPath_(filesPath), lock_(drive, filesPath) {
  if (held()) drivesInChange().push_back(&drive);
}

CatalogChange::~CatalogChange() {
  if (!held()) return;
  std::vector<const Drive*>& drives = drivesInChange();
  drives.erase(std::find(drives.begin(), drives.end(), &drive_));
  bool found = false;
  if (!committed_ && !kept_.empty()) undoJournal(drive_, filesPath_, found);
}

bool CatalogChange::keep(const std::string& name) {
  if (std::find(kept_.begin(), kept_.end(), name) != kept_.end()) return true;
  std::string path = filePath(filesPath_, name);
  // The old bytes are on disk before the journal names them, so a listed
  // old copy is always whole. No write changes a catalog file in place
  // (each is replaced by a renamed copy), so a hard link keeps the old
  // bytes at no cost; a copy serves where a link cannot be made.
  bool exists = drive_.fileExists(path);
  if (exists && !drive_.linkFile(path, oldCopy(path))) {
    std::optional<std::string> old = drive_.readFile(path);
    if (!old || !drive_.writeFile(oldCopy(path), *old)) {
      drive_.removeFile(oldCopy(path));
      return false;
    }
  }
  std::string line = std::string(exists ? "K " : "N ") + name + "\r\n";
  if (!drive_.writeFile(journalPath(filesPath_), line, WriteMode::Append)) {
    if (exists) drive_.removeFile(oldCopy(path));
    if (kept_.empty()) drive_.removeFile(journalPath(filesPath_));
    return false;
  }
  kept_.push_back(name);
  return true;
}

bool CatalogChange::commit() {
  if (kept_.empty()) return true;
  // Removing the journal is the one step that makes the change stand.
  if (!drive_.removeFile(journalPath(filesPath_))) return false;
  committed_ = true;
  for (const std::string& name : kept_) drive_.removeFile(oldCopy(filePath(filesPath_, name)));
  return true;
}

CatalogWrite replaceCatalogFile(Drive& drive, const std::string& filesPath, const std::string& name,
                                const std::string& bytes, CatalogChange* change) {
  CatalogLock lock(drive, filesPath, change);
  if (!lock.held()) return CatalogWrite{};
  CatalogWrite write;
  std::string path = filePath(filesPath, name);
  write.written = (change == nullptr || change->keep(name)) && writeThroughCopy(drive, path, path + ".tmp", bytes);
  if (!write.written) write.unwritten = upperName(name);
  if (change != nullptr) change->unwritten_ = write.unwritten;
  return write;
}

std::string unwrittenFileText(const std::string& unwritten, const std::string& letter) {
  if (unwritten == "DFE") return unwritten;
  return "Letter file " + (unwritten.empty() ? letter : unwritten);
}

}  // namespace melvo
