// The files of a folder tree, for reading what they hold: entries whose
// name begins with a full stop (hidden folders and files, the "._" files
// other systems leave beside music) are passed over, a link is followed
// only to what lies inside the tree, and each folder is taken once however
// many links lead to it (a file's identity tells the reader the same).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace melvo {

struct FoundFile {
  std::string path;      // the folder as given, then the names below it
  std::string treePath;  // the same from the folder's absolute path
  std::string openPath;  // what to open: the path, or a link's target
  // Why the file cannot be read ("" when it can), for an entry that is
  // no regular file, a link out of the tree or a folder that cannot be read.
  std::string refusal;
};

struct FolderListing {
  std::string error;  // the folder itself cannot be read
  std::vector<FoundFile> files;  // in name order, each folder's before the next
};

bool isFolder(const std::string& path);

// Every file below `folder` that `wanted` takes by its name (and every
// folder's refusal), folders descended into as they come in name order.
FolderListing listFolder(const std::string& folder, const std::function<bool(std::string_view name)>& wanted);

// A regular file opened for reading, without waiting on a device or FIFO.
class ReadOnlyFile {
 public:
  // The reason in `error` when it cannot be opened or is no regular file.
  static std::optional<ReadOnlyFile> open(const std::string& path, std::string& error);
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) = delete;
  ~ReadOnlyFile();
  uint64_t size() const { return size_; }
  // Device and inode: the same for every path to one file.
  std::pair<uint64_t, uint64_t> identity() const { return identity_; }
  // Up to `count` bytes at `offset`; the number read, -1 on an error.
  long readAt(uint64_t offset, char* buffer, size_t count) const;

 private:
  ReadOnlyFile(int descriptor, uint64_t size, std::pair<uint64_t, uint64_t> identity)
      : descriptor_(descriptor), size_(size), identity_(identity) {}
  int descriptor_ = -1;
  uint64_t size_ = 0;
  std::pair<uint64_t, uint64_t> identity_;
};

}  // namespace melvo
