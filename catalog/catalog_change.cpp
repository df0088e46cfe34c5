#include "catalog/catalog_change.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "catalog/file_replace.h"
#include "catalog/letter_reading.h"
#include "platform/platform.h"

namespace melvo {
namespace {

std::vector<CatalogChange*>& openChanges() {
  static std::vector<CatalogChange*> changes;
  return changes;
}

std::map<const Platform*, std::string>& unwrittenFiles() {
  static std::map<const Platform*, std::string> files;
  return files;
}

std::string journalPath(const std::string& filesPath) { return filePath(filesPath, kChangeJournal); }
std::string oldCopy(const std::string& path) { return path + ".old"; }

// The file still holds the bytes its old copy kept: a write of it was
// refused (or never made), so there is nothing to put back.
bool stillAsKept(Platform& platform, const std::string& path) {
  std::optional<std::string> kept = platform.readFile(oldCopy(path));
  if (!kept) return false;
  std::optional<std::string> now = platform.readFile(path);
  return now && *now == *kept;
}

// Puts every file the journal lists back as it was; true when all went
// back and the journal is gone. Lines cut short were never acted on.
// `names` gets every file the journal named.
bool undoJournal(Platform& platform, const std::string& filesPath, bool& found,
                 std::vector<std::string>* names = nullptr) {
  std::optional<std::string> text = platform.readFile(journalPath(filesPath));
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
      if (stillAsKept(platform, path))
        platform.removeFile(oldCopy(path));
      else if (!platform.replaceFile(oldCopy(path), path) && platform.fileExists(oldCopy(path)))
        restored = false;
      else
        platform.removeFile(oldCopy(path));
    } else if ((*line)[0] == 'N' && !platform.removeFile(path) && platform.fileExists(path))
      restored = false;
  }
  return restored && platform.removeFile(journalPath(filesPath));
}

}  // namespace

CatalogLock::CatalogLock(Platform& platform, const std::string& filesPath)
    : CatalogLock(platform, filesPath, platform.lockWaitSeconds) {
  // A write that follows starts with nothing refused.
  unwrittenFiles().erase(&platform);
  // What the writer read before was read while the cut change stood: it
  // must read again before it may write.
  if (held_ && undid_) {
    platform.unlockDirectory();
    held_ = false;
  }
}

CatalogLock::CatalogLock(Platform& platform, const std::string& filesPath, double waitSeconds)
    : platform_(platform), held_(platform.lockDirectory(filesPath, waitSeconds)) {
  // A journal while no change of ours is open was left by a program that
  // stopped in the middle; until it is undone nothing else is written.
  if (!held_ || openCatalogChange(platform) != nullptr) return;
  bool found = false;
  if (undoJournal(platform, filesPath, found, &journalNames_)) {
    undid_ = found;
  } else {
    platform.unlockDirectory();
    held_ = false;
  }
}

CatalogLock::~CatalogLock() {
  if (held_) platform_.unlockDirectory();
}

CatalogChange* openCatalogChange(Platform& platform) {
  for (CatalogChange* change : openChanges())
    if (change->platform() == &platform) return change;
  return nullptr;
}

CatalogChange::CatalogChange(Platform& platform, const std::string& filesPath)
    : platform_(platform), filesPath_(filesPath), lock_(platform, filesPath),
      outer_(openCatalogChange(platform)) {
  if (outer_ == nullptr && held()) openChanges().push_back(this);
}

CatalogChange::~CatalogChange() {
  if (outer_ != nullptr || !held()) return;
  std::vector<CatalogChange*>& changes = openChanges();
  changes.erase(std::remove(changes.begin(), changes.end(), this), changes.end());
  bool found = false;
  if (!committed_ && !kept_.empty()) undoJournal(platform_, filesPath_, found);
}

bool CatalogChange::keep(const std::string& name) {
  if (outer_ != nullptr) return outer_->keep(name);
  if (std::find(kept_.begin(), kept_.end(), name) != kept_.end()) return true;
  std::string path = filePath(filesPath_, name);
  // The old bytes are on disk before the journal names them, so a listed
  // old copy is always whole. No write changes a catalog file in place
  // (each is replaced by a renamed copy), so a hard link keeps the old
  // bytes at no cost; a copy serves where a link cannot be made.
  bool exists = platform_.fileExists(path);
  if (exists && !platform_.linkFile(path, oldCopy(path))) {
    std::optional<std::string> old = platform_.readFile(path);
    if (!old || !platform_.writeFile(oldCopy(path), *old)) {
      platform_.removeFile(oldCopy(path));
      return false;
    }
  }
  std::string line = std::string(exists ? "K " : "N ") + name + "\r\n";
  if (!platform_.writeFile(journalPath(filesPath_), line, WriteMode::Append)) {
    if (exists) platform_.removeFile(oldCopy(path));
    if (kept_.empty()) platform_.removeFile(journalPath(filesPath_));
    return false;
  }
  kept_.push_back(name);
  return true;
}

bool CatalogChange::commit() {
  if (outer_ != nullptr || kept_.empty()) return true;
  // Removing the journal is the one step that makes the change stand.
  if (!platform_.removeFile(journalPath(filesPath_))) return false;
  committed_ = true;
  for (const std::string& name : kept_) platform_.removeFile(oldCopy(filePath(filesPath_, name)));
  return true;
}

bool replaceCatalogFile(Platform& platform, const std::string& filesPath, const std::string& name,
                        const std::string& bytes) {
  CatalogLock lock(platform, filesPath);
  if (!lock.held()) return false;
  std::string& unwritten = unwrittenFiles()[&platform];
  unwritten.clear();
  CatalogChange* change = openCatalogChange(platform);
  std::string path = filePath(filesPath, name);
  if ((change == nullptr || change->keep(name)) && writeThroughCopy(platform, path, path + ".tmp", bytes))
    return true;
  unwritten = name;
  for (char& c : unwritten) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return false;
}

std::string unwrittenCatalogFile(Platform& platform) {
  auto found = unwrittenFiles().find(&platform);
  return found == unwrittenFiles().end() ? std::string() : found->second;
}

std::string unwrittenFileText(Platform& platform, const std::string& letter) {
  std::string name = unwrittenCatalogFile(platform);
  if (name == "DFE") return name;
  return "Letter file " + (name.empty() ? letter : name);
}

}  // namespace melvo
