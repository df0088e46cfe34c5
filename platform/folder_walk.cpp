/*
 * Lists the wanted files below a folder and opens single files for reading at given offsets.
 * listFolder checks the root and hands it to a Walk, where folder() reads one directory and passes
 * whatever is not plainly a regular file to entry(), which follows links and calls folder() again
 * for directories. Both add to one shared listing, in which an item that cannot be used stands
 * with its reason instead of stopping the walk. A failure at the root itself goes into the
 * listing's `error`.
 */
#include "platform/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

namespace melvo {
namespace {

std::string reasonOf(int error) { return std::string("cannot be read (") + std::strerror(error) + ")"; }

// On failure errno is still that of realpath, and listFolder builds its message from it.
std::optional<std::string> realPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved)) return std::nullopt;
  return std::string(resolved);
}

class Walk {
 public:
  Walk(std::string realRoot, const std::function<bool(std::string_view)>& wanted, FolderListing& listing)
      : realRoot_(std::move(realRoot)), wanted_(wanted), listing_(listing) {}

  // The three paths part at links. For "books", really /srv/books, with a link a to its folder b,
  // a file F is "books/a/F" as shown, "/srv/books/a/F" in the tree and "/srv/books/b/F" to open.
  void folder(const std::string& path, const std::string& treePath, const std::string& openPath) {
    DIR* dir = ::opendir(openPath.c_str());
    if (!dir) {
      listing_.files.push_back({path, treePath, openPath, "the folder " + reasonOf(errno)});
      return;
    }
    // The entry's type as the directory gives it spares a look at each file.
    std::vector<std::pair<std::string, unsigned char>> entries;
    // readdir returns null both at the end and on an error; only errno tells them apart, so it is
    // cleared before each call.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
      // Skips hidden names and with them "." and "..", which would lead the walk back up.
      if (entry->d_name[0] != '.') entries.emplace_back(entry->d_name, entry->d_type);
      errno = 0;
    }
    // Kept before closedir can change errno. The entries read up to the error are still listed.
    int readError = errno;
    ::closedir(dir);
    if (readError != 0) listing_.files.push_back({path, treePath, openPath, "the folder " + reasonOf(readError)});
    // Directory order is arbitrary. Sorting makes the listing repeatable and settles which of two
    // names for one folder is walked.
    std::sort(entries.begin(), entries.end());
    for (const auto& [name, type] : entries) {
      if (type == DT_REG) {
        if (wanted_(name))
          listing_.files.push_back({path + "/" + name, treePath + "/" + name, openPath + "/" + name, ""});
        continue;
      }
      // Links, folders and entries of unknown type (some file systems give none) need a closer
      // look.
      entry(path + "/" + name, treePath + "/" + name, openPath + "/" + name, name);
    }
  }

  // A folder taken a second time (by a link) is not taken again.
  bool firstVisit(const struct stat& info) { return seen_.insert({info.st_dev, info.st_ino}).second; }

 private:
  void entry(const std::string& path, const std::string& treePath, const std::string& openPath,
             const std::string& name) {
    struct stat info;
    if (::lstat(openPath.c_str(), &info) != 0) {
      if (wanted_(name)) listing_.files.push_back({path, treePath, openPath, reasonOf(errno)});
      return;
    }
    std::string target = openPath;
    if (S_ISLNK(info.st_mode)) {
      std::optional<std::string> resolved = realPath(openPath);
      struct stat targetInfo;
      if (!resolved || ::stat(resolved->c_str(), &targetInfo) != 0) {
        if (wanted_(name)) listing_.files.push_back({path, treePath, openPath, "a link to nothing that is there"});
        return;
      }
      // The added "/" keeps /srv/books2 from passing as inside /srv/books.
      bool inside = *resolved == realRoot_ || resolved->rfind(realRoot_ + "/", 0) == 0;
      if (!inside) {
        // A folder outside is reported whatever its name, as wanted files might be in it; a file
        // only if its name is wanted.
        if (S_ISDIR(targetInfo.st_mode) || wanted_(name))
          listing_.files.push_back({path, treePath, openPath, "a link out of the folder, not followed"});
        return;
      }
      info = targetInfo;
      target = *resolved;
    }
    if (S_ISDIR(info.st_mode)) {
      // Without this check a link to a folder above would make the walk endless.
      if (firstVisit(info)) folder(path, treePath, target);
      return;
    }
    if (wanted_(name))
      listing_.files.push_back({path, treePath, target, S_ISREG(info.st_mode) ? "" : "not a regular file"});
  }

  std::string realRoot_;
  // Held by reference, as is the listing, so both must outlive the Walk.
  const std::function<bool(std::string_view)>& wanted_;
  FolderListing& listing_;
  // Device and inode together identify a folder, whatever path led to it.
  std::set<std::pair<dev_t, ino_t>> seen_;
};

}  // namespace

bool isFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FolderListing listFolder(const std::string& folder, const std::function<bool(std::string_view name)>& wanted) {
  FolderListing listing;
  std::optional<std::string> realRoot = realPath(folder);
  struct stat info;
  if (!realRoot || ::stat(realRoot->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    listing.error = realRoot ? "not a folder" : reasonOf(errno);
    return listing;
  }
  // Opened once as a trial, so that an unreadable root becomes the listing's error and not an
  // entry among its files.
  if (DIR* dir = ::opendir(realRoot->c_str())) {
    ::closedir(dir);
  } else {
    listing.error = reasonOf(errno);
    return listing;
  }
  std::string shown = folder;
  while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  if (shown == "/") shown.clear();  // its files are "/NAME"
  Walk walk(*realRoot, wanted, listing);
  // folder() does not mark what it walks, so the root is marked here; a link back to it is then
  // skipped.
  walk.firstVisit(info);
  walk.folder(shown, *realRoot == "/" ? "" : *realRoot, *realRoot == "/" ? "" : *realRoot);
  return listing;
}

std::optional<ReadOnlyFile> ReadOnlyFile::open(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = reasonOf(errno);
    return std::nullopt;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  return ReadOnlyFile(fd, static_cast<uint64_t>(info.st_size),
                      {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)});
}

// The source is left with -1, so only one of the two closes the descriptor.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_), identity_(other.identity_) {}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// Gives fewer than `count` bytes only at the end of the file, 0 from there on, and -1 on an error
// even after some bytes arrived. pread leaves the file position alone, so calls do not depend on
// each other's order.
long ReadOnlyFile::readAt(uint64_t offset, char* buffer, size_t count) const {
  size_t done = 0;
  while (done < count) {
    ssize_t got = ::pread(descriptor_, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<long>(done);
}

}  // namespace melvo
