// The drive half of the platform: the host directory that is C:\, DOS
// paths resolved on it, every file service and the lock writers take.
// The catalog and the catalog tool need nothing else of the host.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace melvo {

// File services on the current drive. Paths are DOS paths ("\DFE",
// "C:\CATALOG\A"); the drive resolves them.
enum class WriteMode { Truncate, Append };

// A file's bytes mapped read-only (or read, where it cannot be mapped);
// unmapped when it goes.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  ~MappedFile();
  std::string_view bytes() const { return mapped_ ? std::string_view(data_, size_) : std::string_view(read_); }

 private:
  friend class Drive;
  const char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  std::string read_;
};

class Drive {
 public:
  Drive();
  virtual ~Drive();
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  // Host directory that is C:\ (MELVO_DRIVE).
  const std::string& driveRoot() const { return driveRoot_; }
  // Host path for a DOS path, "" when it names no place on a drive here.
  std::string hostPath(const std::string& dosPath) const;
  // Host path of an executable program named by a DOS path such as
  // "C:\MELVO\KATLOG.EXE": the file itself or the same name without the
  // extension, matched case-blind; "" when none is there.
  std::string programHostPath(const std::string& dosPath) const;
  // C:\ plus the working directory relative to the drive root.
  std::string currentDosDirectory() const;

  // The whole file, or nothing when it cannot be opened for reading.
  virtual std::optional<std::string> readFile(const std::string& dosPath);
  // The same bytes given to `take` piece by piece, in order, until it
  // returns false; false when the file cannot be opened or read. Here one
  // piece from readFile; the terminal reads small pieces into one buffer
  // that stays in the cache, so that a scan of every letter file costs
  // about the copy from the page cache.
  using TakePiece = std::function<bool(std::string_view piece)>;
  // The whole file mapped rather than copied, for a pass over the whole
  // catalog; nothing when it cannot be opened or read. The suite replaces
  // files by renaming a copy over them, never in place, so the bytes
  // mapped stay as they were.
  // Its pages all mapped at once, or as they are first read (cheaper for
  // one pass that reads each file in turn, as measured).
  enum class MapPages { AtOnce, AsRead };
  virtual std::optional<MappedFile> mapFile(const std::string& dosPath, MapPages pages = MapPages::AtOnce);
  virtual bool readFileInPieces(const std::string& dosPath, const TakePiece& take);
  // Whether a file that is there can be opened and its first byte read
  // (it may be locked out by its mode, or give an I/O error).
  virtual bool canReadFile(const std::string& dosPath);
  // Writes (or appends) the bytes and flushes them to disk; false when
  // any step failed. An owner-only file is readable by its owner alone.
  virtual bool writeFile(const std::string& dosPath, const std::string& bytes,
                         WriteMode mode = WriteMode::Truncate, bool ownerOnly = false);
  // Renames `from` over `to` in one step; false when it failed.
  virtual bool replaceFile(const std::string& from, const std::string& to);
  // Gives an existing file a second name (a hard link), replacing a file
  // of that name; false when it cannot be done here.
  virtual bool linkFile(const std::string& existing, const std::string& newName);
  // Deletes a file; true when it existed and is gone.
  virtual bool removeFile(const std::string& dosPath);
  // Whether anything is there by that name: a FIFO, a directory or a
  // device counts, so that it is a file that cannot be read (and is never
  // made anew), not a missing one.
  bool fileExists(const std::string& dosPath) const;
  bool directoryExists(const std::string& dosPath) const;
  // The names a directory of the drive holds, upper case; empty when it
  // cannot be read.
  std::vector<std::string> upperNamesIn(const std::string& dosDirectory) const;

  // An advisory lock on a directory of the drive that every program of
  // the suite holds while it writes there, so that two programs never
  // interleave their writes. Waits up to `waitSeconds` while another
  // process holds it; false when it is still held then (or the directory
  // cannot be opened). Nested locks in one program only count.
  virtual bool lockDirectory(const std::string& dosPath, double waitSeconds);
  virtual void unlockDirectory();
  // Why the last lock was not taken: only Busy means another program.
  enum class LockRefusal { Busy, NoDirectory, CannotOpen };
  LockRefusal lockRefusal() const { return lockRefusal_; }
  // How long a writer waits for the lock before it gives up.
  double lockWaitSeconds = 4;

 protected:
  void setDriveRoot(std::string root) { driveRoot_ = std::move(root); }
  // Every file service starts here. A drive with a screen shows it first,
  // so that a text written before file work ("**Saving**", "please
  // wait") is on the terminal while the work runs, also while a lock is
  // waited for.
  virtual void beforeFileWork(const char* /*service*/, const std::string& /*dosPath*/) {}
  // readFileInPieces on the host's files: pieces of at most `pieceSize`.
  bool readHostFileInPieces(const std::string& dosPath, const TakePiece& take, size_t pieceSize = 128 * 1024);

 private:
  std::string driveRoot_;
  int lockFd_ = -1;
  int lockDepth_ = 0;
  LockRefusal lockRefusal_ = LockRefusal::Busy;
  // Page-aligned: the kernel's copy is slow into a buffer that starts just
  // past a page boundary.
  std::unique_ptr<char, void (*)(void*)> pieceBuffer_{nullptr, &std::free};
  size_t pieceBufferSize_ = 0;
};

// The variable that names the host directory of drive C:.
inline constexpr const char* kDriveVariable = "MELVO_DRIVE";

}  // namespace melvo
