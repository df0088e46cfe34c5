// A real program of the suite in a pseudo-terminal of 80x25, seen as a
// user sees it: keys go in, the terminal's bytes come out and are kept as
// a screen of text, and the process's CPU time can be read from outside.
#pragma once

#include <sys/types.h>

#include <array>
#include <string>
#include <vector>

namespace melvo::bench {

// What the terminal shows: one text per row, a glyph per cell. Knows the
// few sequences the renderer writes (cursor moves, clears, colours).
class ScreenText {
 public:
  ScreenText();
  void feed(const char* data, size_t size);
  bool shows(const std::string& text) const;
  std::string row(int row) const;  // 1 to 25

 private:
  void put(const std::string& glyph);
  void control(char final, const std::string& parameters);
  std::array<std::array<std::string, 80>, 25> cells_;
  int row_ = 1, column_ = 1;
  enum class State { Text, Escape, Csi, Osc } state_ = State::Text;
  std::string sequence_;
  std::string glyph_;
  int glyphLeft_ = 0;
};

// CPU time the process has run, in seconds (/proc/PID/schedstat).
double processCpuSeconds(pid_t pid);
double wallSeconds();

class PtySession {
 public:
  // Starts `argv` with MELVO_DRIVE = `drive`, in the drive's root.
  PtySession(const std::string& drive, const std::vector<std::string>& argv);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void send(const std::string& bytes);
  // Reads the terminal until the screen shows `text`; the wall clock at
  // that moment, or a negative value after `timeout` seconds.
  double waitFor(const std::string& text, double timeout = 20);
  // Reads whatever the program wrote for `seconds`.
  void drain(double seconds);
  double cpuSeconds() const { return processCpuSeconds(pid_); }
  const ScreenText& screen() const { return screen_; }
  pid_t pid() const { return pid_; }

 private:
  bool readSome(double timeout);
  pid_t pid_ = -1;
  int master_ = -1;
  ScreenText screen_;
};

// A command run directly, output to a scratch file: its wall time and the
// CPU time of its whole process, start-up included.
struct CommandCost {
  double wall = 0;
  double cpu = 0;
  long peakKilobytes = 0;  // the process's largest resident set
};
CommandCost runCommand(const std::vector<std::string>& argv);
// The best wall time and the best CPU time of `runs` runs.
CommandCost bestCommandCost(const std::vector<std::string>& argv, int runs);

}  // namespace melvo::bench
