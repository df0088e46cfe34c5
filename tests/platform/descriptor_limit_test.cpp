// Under a low `ulimit -n` a program ends at its start in one line, before
// it has read anything (an open failing later made a settings file read as
// missing); a low soft limit under a higher hard one is raised instead.
#include "platform/descriptor_limit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "support/forked_child.h"

namespace melvo {
namespace {

struct Ended {
  int status;
  std::string err;
};

// requireDescriptors in a child whose limit leaves only `free` descriptors
// (the hard limit `hardFree` of them).
Ended underLimit(int free, int hardFree) {
  testing::ChildEnd end = testing::runInChild([&](int writeEnd) {
    dup2(writeEnd, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd) close(fd);  // 0, 1 and 2 open, the rest free
    rlimit limit{static_cast<rlim_t>(3 + free), static_cast<rlim_t>(3 + hardFree)};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 3;
    requireDescriptors();
    return descriptorsFree(kDescriptorsNeeded) ? 0 : 2;
  });
  return Ended{end.status, end.text};
}

TEST(DescriptorLimit, TooFewEndsTheStartInOneLine) {
  Ended ended = underLimit(4, 4);
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err, std::string(program_invocation_short_name) +
                           ": too few files may be open (ulimit -n); 12 more are needed\n");
}

TEST(DescriptorLimit, ALowSoftLimitIsRaisedToWhatIsNeeded) {
  Ended ended = underLimit(4, 100);
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.err, "");
}

TEST(DescriptorLimit, EnoughAreLeftAlone) {
  Ended ended = underLimit(kDescriptorsNeeded, kDescriptorsNeeded);
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.err, "");
}

}  // namespace
}  // namespace melvo
