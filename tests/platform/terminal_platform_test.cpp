/*
 * Runs a TerminalPlatform on a pseudo-terminal and compares the bytes that reach the other side,
 * the terminal modes, and the keys and mouse readings handed back. A test types or draws, lets the
 * platform poll or present, then reads pty.output(), which gives what came since the last read.
 * Tests that share the process build the platform on the stack, often in an inner block, because
 * its destructor writes the leave sequence and the last console lines. Endings that replace or
 * kill the process run in a forked child, and the parent checks the wait status and the bytes left
 * in the terminal.
 */
#include "platform/terminal_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/terminal_guard.h"
#include "terminal_test_pty.h"

namespace melvo {
namespace {

// The expected bytes come from the guard's own functions; true selects the variant with the mouse
// modes, which the "xterm" tests expect.
const std::string kXtermEnter = enterSequence(true);
const std::string kXtermLeave = leaveSequence(true);

// Waits until a key comes (a lone ESC needs its timeout first).
std::string nextKey(Platform& platform) {
  // Half a second bounds the wait, so a key that does not come gives an empty string and a failed
  // comparison instead of a hang.
  double until = platform.monotonicSeconds() + 0.5;
  for (;;) {
    // Polled before the clock is looked at, so a key that arrives right at the deadline is still
    // returned.
    std::string key = platform.pollKey();
    if (!key.empty() || platform.monotonicSeconds() >= until) return key;
    // Takes a point on the monotonic clock, not a duration, so repeated waits share the one
    // deadline.
    platform.waitForInput(until);
  }
}

bool startsWith(const std::string& text, const std::string& prefix) {
  // A text shorter than the prefix compares unequal; position 0 is valid even in an empty text, so
  // nothing throws.
  return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(TerminalPlatform, ConsoleLinesAloneLeaveTheTerminalUntouched) {
  TestPty pty;
  termios before = pty.modes();
  {
    TerminalPlatform platform(pty.slave, pty.slave, "xterm");
    platform.screen().write("MELVO information", 0x0E);
    platform.screen().endLine();
    platform.present();
    platform.pause(0.01);
    // Neither present() nor pause() sends console lines here; they come out when the block ends
    // and the platform is destroyed.
    EXPECT_EQ(pty.output(), "");
    EXPECT_EQ(pty.modes().c_lflag, before.c_lflag);
  }
  // 0x0E is foreground 14 on background 0, hence 93;40, and the colours are reset before the line
  // ends.
  EXPECT_EQ(pty.output(), "\x1b[0;93;40mMELVO information\x1b[0m\r\n");
}

// An information text piped on (melvo X | less) is plain lines.
TEST(TerminalPlatform, ConsoleLinesToAPipeHaveNoColourCodes) {
  TestPty pty;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  {
    // Input stays on the terminal and only the output is a pipe, which is enough to drop colour
    // codes and the carriage return.
    TerminalPlatform platform(pty.slave, pipeEnds[1], "xterm");
    platform.screen().write("MELVO information", 0x0E);
    platform.screen().endLine();
    platform.screen().write("  plain", 0x07);
    platform.screen().endLine();
    platform.present();
  }
  // With this write end still open, the read loop below would never see end of file.
  close(pipeEnds[1]);
  std::string out;
  char buffer[256];
  ssize_t n = 0;
  while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  EXPECT_EQ(out, "MELVO information\n  plain\n");
  EXPECT_EQ(pty.output(), "");
}

TEST(TerminalPlatform, DrawnScreenEntersOnPresentAndLeavesOnEnd) {
  TestPty pty;
  {
    TerminalPlatform platform(pty.slave, pty.slave, "xterm");
    platform.screen().put(1, 1, 'M', 0x1F);
    platform.present();
    std::string start = pty.output();
    // 0x1F is foreground 15 on background 1, so M gets 97;44; the blank cell after it is 0x07 and
    // switches to 37;40.
    ASSERT_TRUE(startsWith(start, kXtermEnter + "\x1b[0m\x1b[2J\x1b[H\x1b[0;97;44mM\x1b[37;40m "));
    EXPECT_EQ(pty.modes().c_lflag & (ICANON | ECHO), 0u);
    platform.screen().put(2, 3, 'x', 0x07);
    platform.present();
    // Only the changed cell is sent, and without a colour code, because the blanks of the first
    // frame left 0x07 in force.
    EXPECT_EQ(pty.output(), "\x1b[2;3Hx");
    // A cleared screen with a finished line is console text again, so it must appear after the
    // leave sequence, on the normal screen.
    platform.screen().clear(0x07);
    platform.screen().write("Bye", 0x07);
    platform.screen().endLine();
  }
  std::string end = pty.output();
  EXPECT_TRUE(startsWith(end, kXtermLeave)) << testing::PrintToString(end);
  EXPECT_EQ(end.substr(end.size() - 5), "Bye\r\n");
}

TEST(TerminalPlatform, KeysArriveDecoded) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  // Looking for a key enters the terminal even though nothing has been drawn.
  EXPECT_EQ(platform.pollKey(), "");
  EXPECT_TRUE(startsWith(pty.output(), kXtermEnter));
  // Up, F1, F5 as the Linux console sends it, Backspace as DEL, a small letter and Enter, all in
  // one burst.
  pty.type("\x1b[A\x1bOP\x1b[[E\x7fq\r");
  // The length 2 is needed: extended keys start with a NUL byte, and without it the string would
  // be empty.
  for (std::string expected : {std::string("\0H", 2), std::string("\0;", 2), std::string("\0?", 2),
                               std::string("\b"), std::string("Q"), std::string("\r")}) {
    EXPECT_EQ(nextKey(platform), expected);
  }
  pty.type("\x1b");
  // A lone ESC could be the start of a sequence, so it becomes a key only after its timeout, which
  // nextKey waits out.
  EXPECT_EQ(nextKey(platform), "\x1b");
  EXPECT_EQ(platform.pollKey(), "");
}

TEST(TerminalPlatform, KeysSentTogetherAllWait) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.pollKey();
  std::string down = "\x1b[B";
  // 55 keys in one go: 20 letters, 30 times z and 5 Down sequences; none may be dropped or cut
  // apart.
  pty.type("abcdefghijklmnopqrst" + std::string(30, 'z') + down + down + down + down + down);
  usleep(20000);
  platform.pause(0.02);  // reads while the program is busy
  std::string got;
  // Polls without waiting and stops at the first empty answer, so a key not yet read in would be
  // missing from the result.
  for (std::string key = platform.pollKey(); !key.empty(); key = platform.pollKey()) got += key;
  std::string downKey("\0P", 2);
  EXPECT_EQ(got, "ABCDEFGHIJKLMNOPQRST" + std::string(30, 'Z') + downKey + downKey + downKey + downKey + downKey);
}

TEST(TerminalPlatform, TheMouseIsAStateWithThePressSinceTheLastLook) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.pollKey();
  // Press and release arrive together: the button is up, the press kept.
  pty.type("\x1b[<0;10;5M\x1b[<0;10;5m");
  usleep(20000);
  MouseReading reading = platform.mouse();
  // Reports count cells from 1, the state counts pixels of 8 by 8 cells from 0: column 10 gives
  // (10 - 1) * 8 = 72, row 5 gives (5 - 1) * 8 = 32.
  EXPECT_EQ(reading.state, (MouseState{0, 72, 32}));
  ASSERT_TRUE(reading.press);
  EXPECT_EQ(*reading.press, (MouseState{1, 72, 32}));
  EXPECT_FALSE(platform.mouse().press);  // the look forgot it
  // Button code 2 pressed at column 80, row 25, then two wheel steps down (65) and one up (64),
  // which add up to 2 - 1 = 1.
  pty.type("\x1b[<2;80;25M\x1b[<65;80;25M\x1b[<65;80;25M\x1b[<64;80;25M");
  usleep(20000);
  reading = platform.mouse();
  EXPECT_EQ(reading.state, (MouseState{2, 632, 192}));
  EXPECT_EQ(reading.press, (MouseState{2, 632, 192}));
  EXPECT_EQ(reading.wheel, 1);
  reading = platform.mouse();
  EXPECT_EQ(reading.state.buttons, 2);  // still held
  EXPECT_FALSE(reading.press);
  EXPECT_EQ(reading.wheel, 0);
  // A keyboard-only screen forgets what was pressed meanwhile.
  pty.type("\x1b[<2;80;25m\x1b[<0;1;1M\x1b[<0;1;1m\x1b[<65;1;1M");
  usleep(20000);
  // The reports are already waiting when watching stops; the poll that follows must swallow them
  // without turning them into keys.
  platform.watchMouse(false);
  EXPECT_EQ(platform.pollKey(), "");
  platform.watchMouse(true);
  reading = platform.mouse();
  // The position starts again at 0, 0 too, not at the last cell reported.
  EXPECT_EQ(reading.state, (MouseState{0, 0, 0}));
  EXPECT_FALSE(reading.press);
  EXPECT_EQ(reading.wheel, 0);
  pty.type("\x1b[<0;3;3M");
  usleep(20000);
  EXPECT_EQ(platform.mouse().state.buttons, 1);
  // No release was typed, so the button goes up through the reset alone.
  platform.resetMouse();
  EXPECT_EQ(platform.mouse().state.buttons, 0);
}

// A poll never waits, so a lone ESC that came while the program was busy
// must be a key at the first look that finds it, however short.
TEST(TerminalPlatform, ALoneEscapeThatHasWaitedIsSeenByTheNextPoll) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.pollKey();
  pty.type("\x1b");
  usleep(60000);  // busy reading a slow letter file
  EXPECT_EQ(platform.pollKey(), "\x1b");
  EXPECT_EQ(platform.pollKey(), "");
  // A sequence typed meanwhile stays a sequence.
  pty.type("\x1b[B");
  usleep(60000);
  EXPECT_EQ(platform.pollKey(), std::string("\0P", 2));
  // Typed while the program waits: the wait ends once it is a key.
  pty.type("\x1b");
  platform.waitForInput(platform.monotonicSeconds() + 5);
  // The first wait may end when the byte arrives, before ESC counts as a key; one empty poll is
  // therefore allowed, and the second wait must bring it.
  if (platform.pollKey().empty()) {
    platform.waitForInput(platform.monotonicSeconds() + 5);
    EXPECT_EQ(platform.pollKey(), "\x1b");
  }
}

TEST(TerminalPlatform, LinuxConsoleHasNoMouseAndBoldBrights) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "linux");
  platform.screen().put(1, 1, 'B', 0x0F);
  platform.present();
  std::string start = pty.output();
  // The "linux" type gets the enter sequence without mouse modes, and 0x0F is sent as bold plus 37
  // instead of 97.
  EXPECT_TRUE(startsWith(start, enterSequence(false) + "\x1b[0m\x1b[2J\x1b[H\x1b[0;1;37;40mB"));
}

TEST(TerminalPlatform, SmallTerminalAsksToBeEnlargedAndResumesOnResize) {
  TestPty pty(true, 20, 60);
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.screen().put(1, 1, 'S', 0x07);
  EXPECT_EQ(platform.pollKey(), "");
  // The drawn S is held back while the terminal is too small; the message gives columns before
  // rows, so 20 rows by 60 columns reads 60x20.
  EXPECT_EQ(pty.output(), kXtermEnter + "\x1b[0m\x1b[2J\x1b[HPlease enlarge the terminal to 80x25 (it is 60x20).");
  pty.resize(30, 100);
  // Sent to the test process itself, so the next poll measures the terminal again; it then paints
  // the whole screen, S included.
  raise(SIGWINCH);
  EXPECT_EQ(platform.pollKey(), "");
  EXPECT_TRUE(startsWith(pty.output(), "\x1b[0m\x1b[2J\x1b[H\x1b[0;37;40mS"));
}

TEST(TerminalPlatform, BellAndColourDisplay) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.beep();
  // The bell alone: beeping does not enter the terminal.
  EXPECT_EQ(pty.output(), "\a");
  EXPECT_TRUE(platform.colourDisplay());
}

TEST(TerminalPlatform, DumbTerminalShowsNoColours) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "dumb");
  EXPECT_FALSE(platform.colourDisplay());
}

TEST(TerminalPlatform, TonesRingOnceAndTakeTheirTime) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  double start = platform.monotonicSeconds();
  platform.tone(440, 0.05);
  platform.tone(880, 0.05);
  // Each tone blocks for its length, so two of 0.05 s take at least 0.1 s, yet the second,
  // following at once, adds no bell.
  EXPECT_GE(platform.monotonicSeconds() - start, 0.1);
  EXPECT_EQ(pty.output(), "\a");
}

TEST(TerminalPlatform, KeyClicksRingNothingAndDoNotHideTheNextTone) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  const double tick = 1 / 18.2;
  // A tenth of a tick is about 5.5 ms. Silent clicks must not count as a ring, or the refusal tone
  // right after them would be swallowed.
  platform.tone(100, 0.1 * tick);  // the click of a typed key
  platform.tone(100, 0.1 * tick);
  EXPECT_EQ(pty.output(), "");
  platform.tone(700, 0.5 * tick);  // a refused key, just after
  EXPECT_EQ(pty.output(), "\a");
}

TEST(TerminalPlatform, TheShortTonesOfTheAlarmRing) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  // About 2.7 ms, shorter than a key click and still heard, so shortness alone must not silence a
  // tone.
  platform.tone(250, 0.05 / 18.2);  // the first tone of the password alarm
  EXPECT_EQ(pty.output(), "\a");
}

// A file that cannot be opened reads as an empty text, so a child that wrote nothing shows up as a
// failed comparison.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TerminalPlatform, ChildGetsTheSecretThroughAPipeAndTheScreenComesBack) {
  TestPty pty;
  std::string out = testing::TempDir() + "child_secret.txt";
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.setShiftFlags(0x40);
  platform.screen().put(1, 1, 'C', 0x07);
  platform.present();
  pty.output();
  // "sh" becomes $0 and the path $1. cat copies the secret from the descriptor named in the
  // environment and ends only at end of file, so the pipe's write end has to be closed; echo then
  // adds a space, the flags and a newline.
  int status = platform.runChild(
      "/bin/sh",
      {"-c", "cat <&\"$MELVO_ACCESS_FD\" > \"$1\"; echo \" $MELVO_SHIFT_FLAGS\" >> \"$1\"; exit 3", "sh", out},
      "SECRET");
  EXPECT_EQ(status, 3);
  // The flags travel as hexadecimal digits without a prefix: 0x40 arrives as 40, not 64.
  EXPECT_EQ(fileText(out), "SECRET 40\n");
  std::string handOver = pty.output();
  EXPECT_TRUE(startsWith(handOver, kXtermLeave + kXtermEnter + "\x1b[0m\x1b[2J\x1b[H\x1b[0;37;40mC"))
      << testing::PrintToString(handOver.substr(0, 120));
  // A program that cannot be started gives -1, which no exit status from 0 to 255 can be mistaken
  // for.
  EXPECT_EQ(platform.runChild("/no/such/program", {}, ""), -1);
}

TEST(TerminalPlatform, ShellRunsWithTheMessageOnAClearedNormalScreen) {
  TestPty pty;
  std::string out = testing::TempDir() + "shell_ran.txt";
  // A file left by an earlier run would let the test pass without the shell having run.
  std::remove(out.c_str());
  setenv("MELVO_TEST_SHELL_OUT", out.c_str(), 1);
  std::string shell = testing::TempDir() + "fake_shell.sh";
  {
    // The block closes the stream, so the script is completely written before it is run.
    std::ofstream script(shell);
    script << "#!/bin/sh\necho ran > \"$MELVO_TEST_SHELL_OUT\"\n";
  }
  chmod(shell.c_str(), 0700);
  const char* oldShell = std::getenv("SHELL");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  std::string savedShell = oldShell ? oldShell : "";
  setenv("SHELL", shell.c_str(), 1);
  {
    TerminalPlatform platform(pty.slave, pty.slave, "xterm");
    platform.pollKey();
    platform.screen().clear(0x07);
    platform.screen().write("Type 'exit' to return to the MELVO program.", 0x07);
    platform.screen().endLine();
    pty.output();
    platform.runShell();
    std::string bytes = pty.output();
    // The order matters: leave first, then clear the normal screen and print the message there,
    // and enter again only once the shell has ended.
    EXPECT_TRUE(startsWith(bytes, kXtermLeave + "\x1b[0m\x1b[H\x1b[2J" +
                                      "Type 'exit' to return to the MELVO program.\r\n" + kXtermEnter))
        << testing::PrintToString(bytes.substr(0, 150));
  }
  setenv("SHELL", savedShell.c_str(), 1);
  EXPECT_EQ(fileText(out), "ran\n");
}

TEST(TerminalPlatform, AShellThatCannotRunFallsBackToBinSh) {
  TestPty pty;
  std::string out = testing::TempDir() + "fallback_ran.txt";
  std::remove(out.c_str());
  // The shell reads its commands from standard input, here a file.
  std::string commands = testing::TempDir() + "fallback_commands.sh";
  {
    std::ofstream script(commands);
    script << "echo ran > '" << out << "'\nexit\n";
  }
  std::fflush(nullptr);
  // A child takes the changed standard input and SHELL, so the test process keeps its own.
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(commands.c_str(), O_RDONLY);
    // The platform reads keys from the pty, so the command file is left for the shell that
    // inherits standard input.
    dup2(in, 0);
    setenv("SHELL", "/no/such/shell", 1);
    {
      // _exit runs no destructors; the block ends the platform before it.
      TerminalPlatform platform(pty.slave, pty.slave, "xterm");
      platform.pollKey();
      platform.runShell();
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(fileText(out), "ran\n");
}

TEST(TerminalPlatform, ChainReplacesTheProgramAfterRestoring) {
  TestPty pty;
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pty.slave, 1);  // what the next program prints goes to the terminal too
    TerminalPlatform platform(pty.slave, pty.slave, "xterm");
    platform.pollKey();
    platform.setShiftFlags(0x42);
    platform.chain(Exit::chain("/bin/sh", {"-c", "printf 'chained %s' \"$MELVO_SHIFT_FLAGS\""}));
    // Reached only if chain() returns; the 99 then fails the check for status 0.
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string bytes = pty.output();
  EXPECT_TRUE(startsWith(bytes, kXtermEnter));
  std::string tail = kXtermLeave + "chained 42";
  ASSERT_GE(bytes.size(), tail.size());
  // Compared from the end, since the frame painted between entering and leaving is of no interest
  // here. The leave sequence must directly precede what the next program prints.
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

TEST(TerminalPlatform, FailedChainComesBackToTheScreen) {
  TestPty pty;
  TerminalPlatform platform(pty.slave, pty.slave, "xterm");
  platform.pollKey();
  pty.output();
  // Runs in the test process itself, as a chain to a missing program has to return and repaint.
  platform.chain(Exit::chain("/no/such/program"));
  EXPECT_TRUE(startsWith(pty.output(), kXtermLeave + kXtermEnter + "\x1b[0m\x1b[2J"));
}

}  // namespace
}  // namespace melvo

namespace melvo {
namespace {

// A program on the terminal that writes a last message and then ends by
// `ending`; returns its wait status and what the terminal received.
template <typename Ending>
int endedBy(TestPty& pty, Ending ending) {
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t pid = fork();
  if (pid == 0) {
    // Never deleted, so the restoring seen by the tests comes from the way the process ends and
    // not from a destructor call.
    auto* platform = new TerminalPlatform(pty.slave, pty.slave, "xterm");
    // Enters the terminal, so that there is something to restore.
    platform->pollKey();
    platform->screen().write("Fatal: gone", 0x07);
    platform->screen().endLine();
    ending();
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(TerminalPlatform, ExitAndTerminateRestoreAndKeepTheMessage) {
  {
    TestPty pty;
    int status = endedBy(pty, [] { std::exit(4); });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
    std::string bytes = pty.output();
    // The message follows the leave sequence; written before it, it would vanish with the
    // alternate screen.
    std::string tail = kXtermLeave + "Fatal: gone\r\n";
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  }
  {
    TestPty pty;
    int status = endedBy(pty, [] { std::terminate(); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    std::string bytes = pty.output();
    std::string tail = kXtermLeave + "Fatal: gone\r\n";
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  }
}

// An exception that ends the program is named after the terminal is back:
// memory run out (ulimit -v) is no bare "Aborted".
TEST(TerminalPlatform, AnExceptionThatEndsTheProgramIsNamed) {
  TestPty pty;
  int slave = pty.slave;
  int status = endedBy(pty, [slave]() noexcept {
    // Standard error goes to the pty, so the line naming the exception lands among the bytes
    // checked below.
    dup2(slave, STDERR_FILENO);
    // Past noexcept, as past main: nothing catches it.
    [] { throw std::bad_alloc(); }();
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  std::string bytes = pty.output();
  // Searching for the name from the last leave sequence onwards proves it was written after the
  // terminal was restored.
  size_t leave = bytes.rfind(kXtermLeave);
  ASSERT_NE(leave, std::string::npos);
  EXPECT_NE(bytes.find(std::string(program_invocation_short_name) + ": out of memory (ulimit -v)", leave), std::string::npos)
      << bytes.substr(leave);
}

TEST(TerminalPlatform, CrashRestoresTheTerminal) {
  TestPty pty(false);
  termios before = pty.modes();
  int status = endedBy(pty, [] { raise(SIGSEGV); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  std::string bytes = pty.output();
  ASSERT_GE(bytes.size(), kXtermLeave.size());
  // After a crash the leave sequence must be the very last output; unlike at exit and terminate,
  // no message follows.
  EXPECT_EQ(bytes.substr(bytes.size() - kXtermLeave.size()), kXtermLeave);
  // Modes belong to the terminal and outlive the child, so a raw mode left behind would show here.
  EXPECT_EQ(pty.modes().c_lflag, before.c_lflag);
}

}  // namespace
}  // namespace melvo
