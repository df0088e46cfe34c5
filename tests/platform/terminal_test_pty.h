// A pseudo-terminal for tests: the program side is `slave`, the test reads
// what was written and types through `master`.
#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace melvo {

struct TestPty {
  int master = -1;
  int slave = -1;

  // `rawOutput` passes written bytes unchanged (no LF to CR LF).
  explicit TestPty(bool rawOutput = true, int rows = 25, int columns = 80) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
    if (rawOutput) {
      termios t{};
      tcgetattr(slave, &t);
      t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      tcsetattr(slave, TCSANOW, &t);
    }
  }
  ~TestPty() {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
  }
  TestPty(const TestPty&) = delete;
  TestPty& operator=(const TestPty&) = delete;

  // What the program wrote, read until the line has been quiet a while.
  std::string output(int quietMs = 60) const {
    std::string out;
    char buffer[4096];
    pollfd fd{master, POLLIN, 0};
    while (poll(&fd, 1, quietMs) > 0) {
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  void type(const std::string& bytes) const { (void)!::write(master, bytes.data(), bytes.size()); }
  termios modes() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }
  void resize(int rows, int columns) const {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master, TIOCSWINSZ, &size);
  }
};

}  // namespace melvo
