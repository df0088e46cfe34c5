/*
 * Runs outside programs for the benchmarks, in two ways. PtySession starts one on a
 * pseudo-terminal of 80 by 25 and passes its output through ScreenText, a small terminal emulator,
 * so that a caller can send keys and wait for a text to appear. The screen moves on only while the
 * session is being read, as in waitFor and drain. runCommand instead runs a command to its end
 * with standard output in a file, and takes its wall time, CPU time and peak memory.
 */
#include "bench/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

namespace melvo::bench {

ScreenText::ScreenText() {
  // A cell is a string because one glyph may take up to four bytes of UTF-8. Blank cells hold a
  // space, so a searched text can contain blanks.
  for (auto& row : cells_) row.fill(" ");
}

void ScreenText::put(const std::string& glyph) {
  // Rows and columns count from 1. A cursor move may have gone outside the screen, and a glyph
  // there is dropped. At column 80 the cursor stays, so the next glyph replaces the last cell.
  if (row_ >= 1 && row_ <= 25 && column_ >= 1 && column_ <= 80) cells_[row_ - 1][column_ - 1] = glyph;
  if (column_ < 80) ++column_;  // autowrap is off
}

void ScreenText::control(char final, const std::string& parameters) {
  if (!parameters.empty() && parameters[0] == '?') return;  // modes
  // Starts with one zero, so numbers[0] exists even without parameters; "12;5" gives 12 and 5.
  std::vector<int> numbers{0};
  for (char c : parameters) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  // A number left out and a 0 both mean the default: "H" alone goes to row 1, column 1, and ";5H"
  // to row 1, column 5.
  auto number = [&](size_t i, int fallback) {
    return i < numbers.size() && numbers[i] != 0 ? numbers[i] : fallback;
  };
  switch (final) {
    case 'H':
    case 'f':
      row_ = number(0, 1);
      column_ = number(1, 1);
      break;
    case 'C':
      column_ = std::min(80, column_ + number(0, 1));
      break;
    case 'J':
      // Clears the cells but leaves the cursor where it is.
      if (numbers[0] == 2)
        for (auto& row : cells_) row.fill(" ");
      break;
    default:
      break;  // colours and the rest change no text
  }
}

void ScreenText::feed(const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    char c = data[i];
    unsigned char u = static_cast<unsigned char>(c);
    // The state, the sequence and the glyph so far are members, because a read can end in the
    // middle of any of them and the next call has to go on from there.
    switch (state_) {
      case State::Escape:
        if (c == '[') {
          state_ = State::Csi;
          sequence_.clear();
        } else if (c == ']') {
          state_ = State::Osc;
        } else {
          state_ = State::Text;
        }
        continue;
      case State::Csi:
        // A byte from 0x40 to 0x7e ends the sequence and names the command; those before it are
        // its parameters.
        if (u >= 0x40 && u <= 0x7e) {
          control(c, sequence_);
          state_ = State::Text;
        } else {
          sequence_ += c;
        }
        continue;
      case State::Osc:
        if (c == '\a' || c == '\x1b') state_ = State::Text;
        continue;
      case State::Text:
        break;
    }
    // The bytes after a lead byte are gathered until the glyph is whole, so it fills one cell: C3
    // sets one byte to come, and A9 completes the é.
    if (glyphLeft_ > 0) {
      glyph_ += c;
      if (--glyphLeft_ == 0) put(glyph_);
      continue;
    }
    if (c == '\x1b') {
      state_ = State::Escape;
    } else if (c == '\r') {
      column_ = 1;
    } else if (c == '\n') {
      row_ = std::min(25, row_ + 1);
    } else if (c == '\b') {
      column_ = std::max(1, column_ - 1);
    } else if (u >= 0xc0) {
      glyph_ = std::string(1, c);
      // The lead byte tells how many bytes follow: three from F0 up, two from E0, one from C0.
      glyphLeft_ = u >= 0xf0 ? 3 : u >= 0xe0 ? 2 : 1;
    } else if (u >= 0x20) {
      put(std::string(1, c));
    }
  }
}

std::string ScreenText::row(int row) const {
  std::string text;
  // The row counts from 1 and is not checked, so it must be 1 to 25.
  for (const std::string& cell : cells_[row - 1]) text += cell;
  return text;
}

bool ScreenText::shows(const std::string& text) const {
  // Rows are searched one by one, so a text that runs on into the next row is not found.
  for (int r = 1; r <= 25; ++r)
    if (row(r).find(text) != std::string::npos) return true;
  return false;
}

double processCpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  // Stays 0 if the file cannot be opened; runCommand takes 0 as a sign to use other figures.
  unsigned long long nanoseconds = 0;
  in >> nanoseconds;
  return static_cast<double>(nanoseconds) * 1e-9;
}

double wallSeconds() {
  // Counted from an arbitrary start, so only differences between two calls mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Started as the commands it is compared with are (posix_spawn, no copy
// of this process's memory), in a session of its own with the terminal as
// its controlling one: a fork of this process would add its own cost.
PtySession::PtySession(const std::string& drive, const std::vector<std::string>& argv) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  if (openpty(&master_, &terminal, nullptr, nullptr, &size) != 0) std::abort();
  // Copied at once, since ttyname returns a buffer of its own that a later call may overwrite. The
  // child opens the terminal by this name.
  std::string terminalPath = ttyname(terminal);
  close(terminal);
  // The two values set here replace inherited ones, which the loop leaves out so that neither name
  // is there twice.
  std::vector<std::string> variables{"MELVO_DRIVE=" + drive, "TERM=xterm-256color"};
  for (char** v = environ; *v != nullptr; ++v)
    if (std::strncmp(*v, "MELVO_DRIVE=", 12) != 0 && std::strncmp(*v, "TERM=", 5) != 0) variables.push_back(*v);
  std::vector<char*> env;
  // The pointers go into the strings of `variables`, so they are taken only when it has stopped
  // growing.
  for (std::string& v : variables) env.push_back(v.data());
  env.push_back(nullptr);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened after the new session starts: it becomes the controlling terminal.
  posix_spawn_file_actions_addopen(&actions, 0, terminalPath.c_str(), O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, 0, 1);
  posix_spawn_file_actions_adddup2(&actions, 0, 2);
  // The child must not keep the master side, or the terminal would stay open after this process
  // closes it.
  posix_spawn_file_actions_addclose(&actions, master_);
  posix_spawn_file_actions_addchdir_np(&actions, drive.c_str());
  // Does not search PATH, so argv[0] has to be a path, unlike in runCommand.
  if (posix_spawn(&pid_, args[0], &actions, &attributes, args.data(), env.data()) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With O_NONBLOCK neither a read nor a write can hang the benchmark; a full terminal makes send
  // fail instead.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  // Killed first, so that the wait is sure to end; the wait then leaves no zombie behind.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  close(master_);
}

void PtySession::send(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
}

bool PtySession::readSome(double timeout) {
  pollfd fd{master_, POLLIN, 0};
  // poll takes whole milliseconds, so a timeout of 0.0005 s becomes 0 and returns at once. False
  // means that nothing was read, for want of time or because the other side is gone.
  if (poll(&fd, 1, static_cast<int>(timeout * 1000)) <= 0) return false;
  char buffer[65536];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  screen_.feed(buffer, static_cast<size_t>(n));
  return true;
}

double PtySession::waitFor(const std::string& text, double timeout) {
  double end = wallSeconds() + timeout;
  // The screen is looked at before anything is read, so a text left from an earlier step counts at
  // once; wait for one that is not there yet. The result is a moment on the clock of wallSeconds,
  // not a duration, or -1 when time runs out.
  while (!screen_.shows(text)) {
    double left = end - wallSeconds();
    if (left <= 0) return -1;
    readSome(left);
  }
  return wallSeconds();
}

void PtySession::drain(double seconds) {
  double end = wallSeconds() + seconds;
  // Reads on for the whole time, even when the program has gone quiet.
  for (double left = seconds; left > 0; left = end - wallSeconds()) readSome(left);
}

CommandCost runCommand(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A file, not /dev/null: grep takes /dev/null as a sign to stop at the
  // first match.
  posix_spawn_file_actions_addopen(&actions, 1, "/tmp/melvo-bench-output", O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // Bytes as bytes, as the suite compares them: the C locale, which is
  // also grep's fastest.
  std::vector<std::string> variables{"LC_ALL=C"};
  for (char** v = environ; *v != nullptr; ++v)
    if (std::strncmp(*v, "LC_ALL=", 7) != 0) variables.push_back(*v);
  std::vector<char*> env;
  for (std::string& v : variables) env.push_back(v.data());
  env.push_back(nullptr);
  double start = wallSeconds();
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) std::abort();
  siginfo_t info{};
  // WNOWAIT waits for the exit but leaves the process unreaped, so that its entry in /proc can
  // still be read.
  waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  CommandCost cost;
  cost.wall = wallSeconds() - start;
  cost.cpu = processCpuSeconds(pid);  // still there until it is reaped
  rusage usage{};
  // This wait reaps the process, so it has to come after the CPU time is read.
  wait4(pid, nullptr, 0, &usage);
  cost.peakKilobytes = usage.ru_maxrss;
  // Without a figure from /proc the CPU time is user plus system time: 1.2 s and 0.3 s give 1.5 s.
  if (cost.cpu == 0)
    cost.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  posix_spawn_file_actions_destroy(&actions);
  return cost;
}

CommandCost bestCommandCost(const std::vector<std::string>& argv, int runs) {
  CommandCost best{1e9, 1e9};
  for (int run = 0; run < runs; ++run) {
    CommandCost cost = runCommand(argv);
    best.wall = std::min(best.wall, cost.wall);
    best.cpu = std::min(best.cpu, cost.cpu);
    // Times keep the smallest run but memory the largest, so a memory limit is held against the
    // worst run.
    best.peakKilobytes = std::max(best.peakKilobytes, cost.peakKilobytes);
  }
  return best;
}

}  // namespace melvo::bench
