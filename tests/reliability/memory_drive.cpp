// The drives of these tests go to a memory file system when there is one:
// they flush thousands of files, which costs real time on a disk and
// nothing there, while a kill still meets the same steps.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

const bool kMemoryDrive = [] {
  struct stat info {};
  if (std::getenv("TMPDIR") == nullptr && stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) &&
      access("/dev/shm", W_OK) == 0)
    setenv("TMPDIR", "/dev/shm", 0);
  return true;
}();

}  // namespace
