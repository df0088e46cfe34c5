/*
 * Runs a check in a child whose mounts are cut off from the host's, so the tmpfs laid over the
 * directory is seen inside that child alone. One string comes back through a pipe: the check's
 * answer, an exception's text or a skip mark. The fault functions change that tmpfs, so they
 * belong inside the check.
 */
#include "reliability/private_mount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "reliability/child_process.h"

namespace melvo::testing {
namespace {

// Sets a failed mount apart from the empty answer, which means all held.
constexpr char kSkip = '\x01';

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

// A mount namespace of our own: directly as root, else inside a user
// namespace where this user is root.
bool ownMountNamespace() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  // Read before unshare, since the new user namespace shows unmapped ids until the maps below are
  // written.
  uid_t uid = getuid();
  gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // Without this the kernel refuses an unprivileged process's gid_map.
  writeText("/proc/self/setgroups", "deny");
  writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
  writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
  return true;
}

void sendAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::optional<std::string> inPrivateTmpfs(const std::string& dir, size_t bytes,
                                          const std::function<std::string()>& check) {
  Child child = startChild([&](int toParent) {
    std::string options = "size=" + std::to_string(bytes);
    // Private propagation comes first, or the new tmpfs could spread to the host's mounts.
    if (!ownMountNamespace() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      sendAll(toParent, std::string(1, kSkip));
      return;
    }
    std::string answer;
    try {
      answer = check();
    } catch (const std::exception& e) {
      answer = std::string("exception: ") + e.what();
    }
    sendAll(toParent, answer);
  });
  std::string answer;
  char buffer[512];
  // Read to the end before waiting: a child blocked on a full pipe would never exit.
  for (;;) {
    ssize_t n = ::read(child.fromChild, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<size_t>(n));
  }
  ::close(child.fromChild);
  int status = waitForChild(child.pid);
  if (answer == std::string(1, kSkip)) return std::nullopt;
  if (!WIFEXITED(status)) return "the check's process crashed";
  return answer;
}

void remountReadOnly(const std::string& dir) { mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }

void clearFault(const std::string& dir) {
  mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT, nullptr);
  ::unlink((dir + "/FILLER").c_str());
}

void fillUp(const std::string& dir) {
  int fd = ::open((dir + "/FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::string page(4096, 'x');
  while (::write(fd, page.data(), page.size()) > 0) {
  }
  // A refused page can still leave room for fewer bytes; single ones use it up.
  while (::write(fd, page.data(), 1) > 0) {
  }
  ::close(fd);
}

}  // namespace melvo::testing
