/*
 * Counts free descriptors by really opening some, and raises the soft limit when there are too
 * few, ending the process if that does not help.
 */
#include "platform/descriptor_limit.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace melvo {

bool descriptorsFree(int count) {
  int opened[kDescriptorsNeeded * 4];
  int n = 0;
  // All stay open together, as one opened again and again would prove nothing; a `count` above the
  // array's 48 gives false.
  while (n < count && n < static_cast<int>(sizeof opened / sizeof opened[0])) {
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) break;
    opened[n++] = fd;
  }
  for (int i = 0; i < n; ++i) ::close(opened[i]);
  return n == count;
}

void requireDescriptors() {
  if (descriptorsFree(kDescriptorsNeeded)) return;
  rlimit limit {};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    // With a soft limit of 8 and a hard one of 16, 8 + 12 is cut to 16, so the count is tried
    // again.
    rlim_t wanted = limit.rlim_cur + kDescriptorsNeeded;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || wanted < limit.rlim_max ? wanted : limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0 && descriptorsFree(kDescriptorsNeeded)) return;
  }
  std::string line = std::string(program_invocation_short_name) + ": too few files may be open (ulimit -n); " +
                     std::to_string(kDescriptorsNeeded) + " more are needed\n";
  (void)!::write(STDERR_FILENO, line.data(), line.size());
  _exit(1);
}

}  // namespace melvo
