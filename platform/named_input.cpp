#include "platform/named_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace melvo {
namespace {

std::optional<std::string> readToEnd(int fd) {
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

NamedInput readNamedInput(const std::string& hostPath) {
  NamedInput input;
  // The first look never waits: a device is refused before it is read.
  int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return input;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    ::close(fd);
    return input;
  }
  if (S_ISFIFO(info.st_mode)) {
    // A pipe is read as the user asked: opened again to wait for its
    // writer (a FIFO opened without waiting would end at once when its
    // writer comes later).
    ::close(fd);
    fd = ::open(hostPath.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &info) != 0) {
      if (fd >= 0) ::close(fd);
      return input;
    }
  }
  if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode))
    input.bytes = readToEnd(fd);
  else
    input.whyNot = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a file";
  ::close(fd);
  return input;
}

}  // namespace melvo
