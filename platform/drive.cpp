#include "platform/drive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/dos_path.h"

namespace melvo {
namespace {

// Opened without waiting: a FIFO would wait for a writer, a terminal
// device could become the controlling one. Only a regular file is read,
// and there the flag changes nothing.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A descriptor of the regular file at `path` ("" names none) and its size;
// -1 when there is none that opens.
int openRegularFile(const std::string& path, size_t& size) {
  if (path.empty()) return -1;
  int fd = ::open(path.c_str(), kReadFlags);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  size = static_cast<size_t>(info.st_size);
  return fd;
}

// The rest of an open file of about `size` bytes; a file that grows
// meanwhile is read to its end all the same.
std::optional<std::string> readOpenFile(int fd, size_t size) {
  std::string bytes(size + 1, '\0');
  size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
    ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  bytes.resize(used);
  return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a path names once symbolic links are followed (a link whose
// target does not exist yet names that target); the path itself when it
// is no link.
std::string throughLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 16; ++depth) {
    struct stat info {};
    if (path.empty() || lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    char target[4096];
    ssize_t n = readlink(current.c_str(), target, sizeof target - 1);
    if (n <= 0) return current;
    std::string next(target, static_cast<size_t>(n));
    current = next[0] == '/' ? next : directoryOf(current) + "/" + next;
  }
  return current;
}

void syncDirectory(const std::string& directory) {
  int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    ::close(dir);
  }
}

// A file the user made read-only: no write bit for this process's class
// (owner, group, others). Root passes every access() test, so the bits
// themselves decide; for root, a file with no write bit at all.
bool isWriteProtected(const std::string& path, const struct stat& info) {
  if (geteuid() == 0) return (info.st_mode & 0222) == 0;
  return access(path.c_str(), W_OK) != 0;
}

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

Drive::Drive() {
  const char* drive = std::getenv(kDriveVariable);
  driveRoot_ = (drive != nullptr && *drive != '\0') ? std::string(drive) : defaultDriveRoot();
}

Drive::~Drive() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::string Drive::hostPath(const std::string& dosPath) const {
  // Where the process stands costs a call per component of the root; only
  // a relative path needs it.
  std::string here = dosPathIsRelative(dosPath) ? workingDirectoryOnDrive(driveRoot_) : "";
  return resolveDosPath(driveRoot_, here, dosPath);
}

std::string Drive::programHostPath(const std::string& dosPath) const {
  std::string path = hostPath(dosPath);
  if (path.empty()) return "";
  if (isExecutableFile(path)) return path;
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string bare = path.substr(0, dot);
  std::string dir = directoryOf(bare);
  std::string resolved = resolveDosPath(dir, "", bare.substr(slash + 1));
  return isExecutableFile(resolved) ? resolved : "";
}

std::string Drive::currentDosDirectory() const {
  std::string relative = workingDirectoryOnDrive(driveRoot_);
  for (char& c : relative)
    if (c == '/') c = '\\';
  return "C:\\" + relative;
}

std::optional<std::string> Drive::readFile(const std::string& dosPath) {
  beforeFileWork("read", dosPath);
  size_t size = 0;
  int fd = openRegularFile(hostPath(dosPath), size);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes = readOpenFile(fd, size);
  ::close(fd);
  return bytes;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), size_(other.size_), mapped_(other.mapped_), read_(std::move(other.read_)) {
  other.data_ = nullptr;
  other.size_ = 0;
  other.mapped_ = false;
}

// The old mapping goes with `other`.
MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  std::swap(mapped_, other.mapped_);
  std::swap(read_, other.read_);
  return *this;
}

MappedFile::~MappedFile() {
  if (mapped_) munmap(const_cast<char*>(data_), size_);
}

std::optional<MappedFile> Drive::mapFile(const std::string& dosPath, MapPages pages) {
  beforeFileWork("read", dosPath);
  size_t size = 0;
  int fd = openRegularFile(hostPath(dosPath), size);
  if (fd < 0) return std::nullopt;
  MappedFile file;
  int flags = MAP_PRIVATE | (pages == MapPages::AtOnce ? MAP_POPULATE : 0);
  void* data = size > 0 ? mmap(nullptr, size, PROT_READ, flags, fd, 0) : MAP_FAILED;
  if (data != MAP_FAILED) {
    file.data_ = static_cast<const char*>(data);
    file.size_ = size;
    file.mapped_ = true;
  } else {
    std::optional<std::string> bytes = readOpenFile(fd, size);
    if (!bytes) {
      ::close(fd);
      return std::nullopt;
    }
    file.read_ = std::move(*bytes);
  }
  ::close(fd);
  return file;
}

bool Drive::readFileInPieces(const std::string& dosPath, const TakePiece& take) {
  std::optional<std::string> bytes = readFile(dosPath);
  if (!bytes) return false;
  if (!bytes->empty()) take(*bytes);
  return true;
}

bool Drive::readHostFileInPieces(const std::string& dosPath, const TakePiece& take, size_t pieceSize) {
  beforeFileWork("read", dosPath);
  size_t size = 0;
  int fd = openRegularFile(hostPath(dosPath), size);
  if (fd < 0) return false;
  if (pieceBufferSize_ < pieceSize) {
    pieceBuffer_.reset(static_cast<char*>(std::aligned_alloc(4096, (pieceSize + 4095) / 4096 * 4096)));
    if (!pieceBuffer_) std::abort();
    pieceBufferSize_ = pieceSize;
  }
  bool wanted = true;
  while (wanted) {
    ssize_t n = ::read(fd, pieceBuffer_.get(), pieceSize);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    wanted = take(std::string_view(pieceBuffer_.get(), static_cast<size_t>(n)));
  }
  ::close(fd);
  return true;
}

bool Drive::canReadFile(const std::string& dosPath) {
  beforeFileWork("check", dosPath);
  std::string path = hostPath(dosPath);
  if (path.empty()) return false;
  int fd = ::open(path.c_str(), kReadFlags);
  if (fd < 0) return false;
  struct stat info {};
  char byte = 0;
  ssize_t n = -1;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    do {
      n = ::read(fd, &byte, 1);
    } while (n < 0 && errno == EINTR);
  }
  ::close(fd);
  return n >= 0;
}

bool Drive::writeFile(const std::string& dosPath, const std::string& bytes, WriteMode mode,
                         bool ownerOnly) {
  beforeFileWork(mode == WriteMode::Append ? "append" : "write", dosPath);
  std::string path = hostPath(dosPath);
  if (path.empty()) return false;
  // Never waits for a FIFO's reader; only a regular file is written.
  int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
              (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
  struct stat before {};
  bool created = lstat(path.c_str(), &before) != 0 && errno == ENOENT;
  int fd = ::open(path.c_str(), flags, ownerOnly ? 0600 : 0666);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (!ownerOnly || fchmod(fd, 0600) == 0) &&
            writeAll(fd, bytes) && fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  // A file's flush does not hold its name: a new journal or old copy must
  // be found after a crash.
  if (ok && created) syncDirectory(directoryOf(path));
  return ok;
}

bool Drive::replaceFile(const std::string& from, const std::string& to) {
  beforeFileWork("replace", to);
  std::string source = hostPath(from);
  std::string target = throughLinks(hostPath(to));
  if (source.empty() || target.empty()) return false;
  // The new file takes the place of the old one as the user had it: its
  // mode, its owner and group where this process may give them, and a
  // file the user made read-only is not replaced. A copy made readable by
  // its owner only (it holds a secret) stays so.
  struct stat old {};
  struct stat copy {};
  if (stat(target.c_str(), &old) == 0 && stat(source.c_str(), &copy) == 0) {
    if (!S_ISREG(old.st_mode) || isWriteProtected(target, old)) return false;
    bool ownerOnly = (copy.st_mode & 077) == 0;
    chmod(source.c_str(), old.st_mode & (ownerOnly ? 0700 : 07777));
    if (chown(source.c_str(), old.st_uid, old.st_gid) != 0 && chown(source.c_str(), -1, old.st_gid) != 0) {
      // Neither may be given: the file stays the writer's own.
    }
  }
  if (std::rename(source.c_str(), target.c_str()) != 0) return false;
  // The rename itself must reach the disk before the change counts as done.
  syncDirectory(directoryOf(target));
  return true;
}

bool Drive::linkFile(const std::string& existing, const std::string& newName) {
  beforeFileWork("link", newName);
  std::string source = hostPath(existing);
  std::string target = hostPath(newName);
  if (source.empty() || target.empty()) return false;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0 && (S_ISDIR(info.st_mode) || ::unlink(target.c_str()) != 0))
    return false;
  // A name that is a symbolic link stands for its target's bytes.
  if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  // The new name (an old copy a journal will list) must survive a crash.
  syncDirectory(directoryOf(target));
  return true;
}

bool Drive::removeFile(const std::string& dosPath) {
  beforeFileWork("remove", dosPath);
  std::string path = hostPath(dosPath);
  if (path.empty()) return false;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  if (::unlink(path.c_str()) != 0) return false;
  // Removing the journal is what makes a change stand: it must reach the
  // disk as the renames do.
  syncDirectory(directoryOf(path));
  return true;
}

bool Drive::fileExists(const std::string& dosPath) const {
  std::string path = hostPath(dosPath);
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool Drive::directoryExists(const std::string& dosPath) const {
  std::string path = hostPath(dosPath);
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> Drive::upperNamesIn(const std::string& dosDirectory) const {
  std::vector<std::string> names;
  std::string path = hostPath(dosDirectory);
  DIR* dir = path.empty() ? nullptr : opendir(path.c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  closedir(dir);
  return names;
}

bool Drive::lockDirectory(const std::string& dosPath, double waitSeconds) {
  beforeFileWork("lock", dosPath);
  if (lockDepth_ > 0) {
    ++lockDepth_;
    return true;
  }
  std::string path = hostPath(dosPath);
  lockRefusal_ = LockRefusal::NoDirectory;
  if (path.empty()) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) lockRefusal_ = LockRefusal::CannotOpen;
    return false;
  }
  lockRefusal_ = LockRefusal::Busy;
  // Real time, also under a test clock: the other holder is a real process.
  timespec start {};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    int error = errno;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    double waited = static_cast<double>(now.tv_sec - start.tv_sec) +
                    static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e9;
    if ((error != EWOULDBLOCK && error != EINTR) || waited >= waitSeconds) {
      if (error != EWOULDBLOCK && error != EINTR) lockRefusal_ = LockRefusal::CannotOpen;
      ::close(fd);
      return false;
    }
    timespec step {0, 10'000'000};
    nanosleep(&step, nullptr);
  }
  lockFd_ = fd;
  lockDepth_ = 1;
  return true;
}

void Drive::unlockDirectory() {
  if (lockDepth_ == 0 || --lockDepth_ > 0) return;
  ::close(lockFd_);  // closing the descriptor releases the lock
  lockFd_ = -1;
}

}  // namespace melvo
