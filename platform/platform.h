// The one boundary between the suite and the host: screen cells, keyboard,
// mouse, sound, clock, the drive's files and starting programs. Everything
// above it is plain C++ that runs the same on a terminal and in tests.
#pragma once

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_buffer.h"

namespace melvo {

// What a mouse driver's service 3 answers: buttons (bit 0 left, bit 1
// right) and the pointer in the 640x200 virtual screen, x = 8(col-1),
// y = 8(row-1).
struct MouseState {
  int buttons = 0;
  int x = 0;
  int y = 0;
  bool operator==(const MouseState&) const = default;
};

// One look at the mouse. A terminal reports presses and releases, not the
// state in between, so a press and its release that both came since the
// last look leave the first press in `press`; the wheel's notches since
// then are in `wheel` (up negative, down positive).
struct MouseReading {
  MouseState state;
  std::optional<MouseState> press;
  int wheel = 0;
};

// A deadline that never comes.
inline constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

// How a program ends: back to the shell, or replaced by another program.
struct Exit {
  enum class Kind { Done, Chain };
  Kind kind = Kind::Done;
  std::string program;            // host path of the program to chain to
  std::vector<std::string> args;  // its arguments (without argv[0])
  int status = 0;
  std::string dosProgram;         // its DOS path, as the user knows it

  static Exit done(int status = 0) { return Exit{Kind::Done, {}, {}, status, {}}; }
  static Exit chain(std::string program, std::vector<std::string> args = {}, std::string dosProgram = {}) {
    return Exit{Kind::Chain, std::move(program), std::move(args), 0, std::move(dosProgram)};
  }
};

// File services on the current drive. Paths are DOS paths ("\DFE",
// "C:\CATALOG\A"); the platform resolves them on the drive.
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
  friend class Platform;
  const char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  std::string read_;
};

class Platform {
 public:
  Platform();
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // --- screen -----------------------------------------------------------
  // The 80x25 cells; the kit writes here, the platform shows it.
  ScreenBuffer& screen() { return screen_; }
  // Shows the buffer now (also done before every poll and pause).
  virtual void present() = 0;

  // --- keyboard -----------------------------------------------------------
  // "" when nothing waits, one byte for an ordinary key, "\0" + scan code
  // for an extended key. While the emulated CAPS LOCK bit (40h) of the
  // shift flags is set, letters arrive in the other case. Never waits.
  std::string pollKey();

  // --- mouse --------------------------------------------------------------
  virtual void resetMouse() = 0;
  virtual void showPointer() = 0;
  virtual void hidePointer() = 0;
  // The buttons and pointer now, and what was pressed since the last look
  // (which this look forgets). Never waits.
  virtual MouseReading mouse() = 0;
  // Whether the screen now running reads the mouse. What is pressed or
  // wheeled while no screen watches is never seen: it is forgotten when
  // watching starts (the buttons held then count as held).
  virtual void watchMouse(bool watched) = 0;

  // --- waiting --------------------------------------------------------------
  // Shows the screen and sleeps until input may have come, the terminal
  // changed, or the monotonic clock reaches `until`; returns at once when
  // input is already waiting.
  virtual void waitForInput(double until) = 0;

  // --- sound and time -------------------------------------------------------
  virtual void beep() = 0;
  virtual void tone(int hertz, double seconds) = 0;
  // Waits with the screen shown; keys typed meanwhile stay queued.
  virtual void pause(double seconds) = 0;
  // Seconds on a clock that never jumps or wraps.
  virtual double monotonicSeconds() = 0;
  // Local time of day in seconds since midnight.
  virtual double secondsSinceMidnight() = 0;
  // Whether the screen can show colours (the browser's display probe).
  virtual bool colourDisplay() = 0;

  // --- keyboard shift flags (emulated BIOS byte at 0040h:0017h) ----------
  unsigned char shiftFlags() const { return shiftFlags_; }
  void setShiftFlags(unsigned char flags) { shiftFlags_ = flags; }

  // --- the drive ------------------------------------------------------------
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

  // --- programs ---------------------------------------------------------------
  // Runs a program as a child with the terminal handed over and waits.
  // `secret` travels by a private channel (a pipe named in the
  // environment), never in argv. Returns the child's exit status, -1 when
  // it could not be started.
  virtual int runChild(const std::string& hostProgram,
                       const std::vector<std::string>& args,
                       const std::string& secret) = 0;
  // Runs the user's interactive shell and waits.
  virtual void runShell() = 0;
  // What a parent handed over by the private channel, once.
  virtual std::optional<std::string> takeHandedSecret();
  // Replaces the running program (called by main with the Exit a program
  // returned); returns only when the exec failed.
  virtual void chain(const Exit& exit) = 0;

 protected:
  // The decoded key, before CAPS LOCK is applied.
  virtual std::string readKey() = 0;
  // The environment a started program gets: the shift flags are handed on.
  void exportShiftFlags() const;
  void setDriveRoot(std::string root) { driveRoot_ = std::move(root); }
  // Every file service starts here: the screen is shown first, so that a
  // text written before file work ("**Saving**", "please wait") is on the
  // terminal while the work runs, also while a lock is waited for.
  void beforeFileWork(const char* service, const std::string& dosPath);
  // readFileInPieces on the host's files: pieces of at most `pieceSize`.
  bool readHostFileInPieces(const std::string& dosPath, const TakePiece& take, size_t pieceSize = 128 * 1024);
  // Told of every file service after the screen was shown (the scripted
  // platform keeps what was shown at each).
  virtual void noteFileWork(const char* /*service*/, const std::string& /*dosPath*/) {}

  ScreenBuffer screen_;

 private:
  unsigned char shiftFlags_;
  std::string driveRoot_;
  int lockFd_ = -1;
  int lockDepth_ = 0;
  LockRefusal lockRefusal_ = LockRefusal::Busy;
  // Page-aligned: the kernel's copy is slow into a buffer that starts just
  // past a page boundary.
  std::unique_ptr<char, void (*)(void*)> pieceBuffer_{nullptr, &std::free};
  size_t pieceBufferSize_ = 0;
};

// What main does with the Exit a program returned: chain to the next
// program or end with the status.
inline int finishProgram(Platform& platform, const Exit& exit) {
  if (exit.kind == Exit::Kind::Chain) {
    platform.chain(exit);
    // The exec failed: say so where it stays readable after the end.
    platform.screen().clear(0x07);
    platform.screen().write("Can't start " + (exit.dosProgram.empty() ? exit.program : exit.dosProgram), 0x07);
    platform.screen().endLine();
    return 1;
  }
  return exit.status;
}

// Names of the environment variables the suite passes between programs.
inline constexpr const char* kDriveVariable = "MELVO_DRIVE";
inline constexpr const char* kShiftFlagsVariable = "MELVO_SHIFT_FLAGS";
inline constexpr const char* kSecretFdVariable = "MELVO_ACCESS_FD";

}  // namespace melvo
