/*
 * Runs a test's work as a user whom file modes bind, if need be in a forked child that takes over
 * the drive and returns the result as its exit status.
 */
#include "support/as_nobody.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace melvo::testing {

int asUserTheModeBinds(const TestDrive& drive, const std::function<int()>& work) {
  if (geteuid() != 0) return work();
  constexpr uid_t kNobody = 65534;
  pid_t pid = fork();
  if (pid < 0) return kNoOtherUser;
  if (pid == 0) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(drive.root()))
      if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) std::_Exit(kNoOtherUser);
    if (chown(drive.root().c_str(), kNobody, kNobody) != 0) std::_Exit(kNoOtherUser);
    // Groups and gid go first: after setuid the process may no longer change them.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(kNoOtherUser);
    std::_Exit(work());
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return kNoOtherUser + 1;
  return WEXITSTATUS(status);
}

}  // namespace melvo::testing
