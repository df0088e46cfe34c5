// Writing the catalog safely: one program at a time, and changes that span
// several files (a new letter file and DFE, an artist moved to another
// letter, an album renamed everywhere) either wholly done or not at all.
#pragma once

#include <string>
#include <vector>

namespace melvo {

class Drive;

// Lists the files a change has written, kept as NAME.old, in the files path.
inline constexpr const char* kChangeJournal = "UNDOTMP.MLV";

// What a write of the catalog came to, and the file (upper case, as DFE
// names it, or "DFE") it could not write: "" when it went through, or was
// refused before any file was written (the lock, a limit, a read).
struct CatalogWrite {
  bool written = false;
  std::string unwritten;
  explicit operator bool() const { return written; }
};

class CatalogChange;

// The advisory lock on the files path, held while the catalog is written.
// Taking it first puts back whatever a change cut short (a program killed
// in the middle of one) had written.
class CatalogLock {
 public:
  // A writer's lock outside any change: when it had to undo a change, it
  // is not held (the writer read the catalog while that change stood).
  CatalogLock(Drive& drive, const std::string& filesPath);
  // A writer's lock, taken again by a write inside `within` when that is
  // not null: the journal there is the open change's own, never undone.
  CatalogLock(Drive& drive, const std::string& filesPath, const CatalogChange* within);
  // A reader's lock (openCatalog): held after an undo as well.
  CatalogLock(Drive& drive, const std::string& filesPath, double waitSeconds);
  ~CatalogLock();
  CatalogLock(const CatalogLock&) = delete;
  CatalogLock& operator=(const CatalogLock&) = delete;
  // False when another program held the lock all the wait long: nothing
  // may be written.
  bool held() const { return held_; }
  // A change cut short by a program that stopped was found and undone:
  // what the caller read of the catalog before may be out of date.
  bool undidChange() const { return undid_; }
  // The files the undone change's journal named (its new files' copies
  // are leftovers, never a file's only copy).
  const std::vector<std::string>& undoneFiles() const { return journalNames_; }

 private:
  CatalogLock(Drive& drive, const std::string& filesPath, double waitSeconds, bool undoCutChange);
  Drive& drive_;
  bool held_;
  bool undid_ = false;
  std::vector<std::string> journalNames_;
};

// Several writes that count as one. Every write that belongs to the change
// is given it; before its first write in the change, a file's old bytes
// are kept (NAME.old) and its name listed in the journal. A change that
// ends without commit() is undone, and so is one whose program was
// killed: the next program to take the lock undoes it. One change is open
// on a drive at a time: a write that is part of a wider change is handed
// that change, never opens one of its own.
class CatalogChange {
 public:
  CatalogChange(Drive& drive, const std::string& filesPath);
  ~CatalogChange();
  CatalogChange(const CatalogChange&) = delete;
  CatalogChange& operator=(const CatalogChange&) = delete;

  bool held() const { return lock_.held(); }
  // Not held because a change cut short had to be undone first.
  bool undidChange() const { return lock_.undidChange(); }
  // Called by every write of the catalog in the change; false when the
  // old bytes could not be kept (then the file must not be written).
  bool keep(const std::string& name);
  // Everything is written: the change stands. False when it could not be
  // made to stand; then it is undone.
  bool commit();
  // The file (upper case, as DFE names it, or "DFE") that the last write
  // in the change could not write; "" after a write that went through. A
  // refusal names it.
  const std::string& unwrittenFile() const { return unwritten_; }

 private:
  friend CatalogWrite replaceCatalogFile(Drive& drive, const std::string& filesPath, const std::string& name,
                                         const std::string& bytes, CatalogChange* change);
  Drive& drive_;
  std::string filesPath_;
  CatalogLock lock_;
  bool committed_ = false;
  std::vector<std::string> kept_;
  std::string unwritten_;
};

// What a writer says when its lock had to undo such a change first.
inline constexpr const char* kCutChangeUndone = "A change another program cut short was undone";

// What a write of the catalog is given when it belongs to no change: it
// replaces its one file through the copy, and no journal is kept.
inline constexpr CatalogChange* kNoChange = nullptr;

// Replaces a file of the files path (a letter file, DFE) by `bytes`
// through NAME.tmp, as part of `change` (kept in its journal first) or of
// none. The change, too, remembers a file it could not write.
CatalogWrite replaceCatalogFile(Drive& drive, const std::string& filesPath, const std::string& name,
                                const std::string& bytes, CatalogChange* change);

// How a refusal names the file: "DFE", or "Letter file " + the name (the
// letter being written when no write of a file was refused).
std::string unwrittenFileText(const std::string& unwritten, const std::string& letter);

}  // namespace melvo
