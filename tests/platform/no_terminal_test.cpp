// Started with no terminal at all (no controlling terminal, so no
// /dev/tty, and standard input and output not terminals), each program
// says so in one line on standard error and ends with status 1, instead of
// writing escape codes into its output and ending by hangup.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/test_drive.h"

namespace melvo::testing {
namespace {

struct Ended {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program in a session of its own, input from /dev/null and both
// outputs into pipes; kills it after ten seconds.
Ended runWithoutTerminal(const std::string& program, const std::string& drive) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    int none = open("/dev/null", O_RDONLY);
    dup2(none, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    setenv("MELVO_DRIVE", drive.c_str(), 1);
    unsetenv("MELVO_TTY");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Ended ended;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  for (int openPipes = 2; openPipes > 0;) {
    if (poll(fds, 2, 10000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --openPipes;
        continue;
      }
      (i == 0 ? ended.out : ended.err).append(buffer, static_cast<size_t>(n));
    }
  }
  for (pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  waitpid(pid, &ended.status, 0);
  return ended;
}

// The built programs: MELVO_BIN_DIR when set, else bin/ beside this test's folder.
std::string binDirectory() {
  if (const char* bin = std::getenv("MELVO_BIN_DIR")) return bin;
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string path(exe, n > 0 ? static_cast<size_t>(n) : 0);
  path = path.substr(0, path.rfind('/'));
  return path.substr(0, path.rfind('/')) + "/bin";
}

TEST(NoTerminal, EachProgramSaysSoOnStandardErrorAndEndsWithOne) {
  std::string bin = binDirectory();
  TestDrive drive;
  drive.writeCatalog({{"A", crlf({"ABBA, ", "SOS,  0", "**AL%**", "ARRIVAL", ""})}});
  for (const char* name : {"melvo", "katlog", "varex", "tweakr"}) {
    Ended ended = runWithoutTerminal(bin + "/" + name, drive.root());
    ASSERT_TRUE(WIFEXITED(ended.status)) << name << " ended by signal " << WTERMSIG(ended.status);
    EXPECT_EQ(WEXITSTATUS(ended.status), 1) << name;
    EXPECT_EQ(ended.err, std::string(name) + ": needs a terminal (/dev/tty, or standard input and output on one)\n");
    EXPECT_EQ(ended.out.find('\x1b'), std::string::npos) << name << " wrote escape codes";
  }
}

}  // namespace
}  // namespace melvo::testing
