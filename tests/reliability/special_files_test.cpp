// A FIFO, a directory or a device where the suite expects a file is a file
// that cannot be read: every program and command ends in its message for
// an unreadable file within a second (a FIFO once made open() wait for a
// writer for good), and nothing is written to it or in its place.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>

#include "catalog_tool/catalog_tool.h"
#include "reliability/child_process.h"
#include "reliability/letter_readers.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kAbba = crlf({"ABBA, ", "SOS,  0", "**AL%**", "SUITES", ""});
const std::string kBach = crlf({"BACH, ", "AIR,  0", "**AL%**", "SUITES", ""});
const char* const kLetterNamed = "I can't read the letter file C:\\CATALOG\\B--its artists are left out!";
const char* const kNoDfe = "C:\\CATALOG\\DFE was not found, it should contain the names of";

enum class Kind { Fifo, Directory, Device };
const Kind kKinds[] = {Kind::Fifo, Kind::Directory, Kind::Device};

const char* kindName(Kind kind) {
  return kind == Kind::Fifo ? "FIFO" : kind == Kind::Directory ? "directory" : "device";
}

// `path` on the drive becomes a special file. The device is /dev/zero
// (reached by a link, as any user can make one): read, it never ends.
void makeSpecial(const TestDrive& drive, const std::string& path, Kind kind) {
  std::string host = drive.root() + "/" + path;
  std::remove(host.c_str());
  int made = kind == Kind::Fifo ? mkfifo(host.c_str(), 0666)
             : kind == Kind::Directory ? mkdir(host.c_str(), 0777)
                                       : symlink("/dev/zero", host.c_str());
  ASSERT_EQ(made, 0) << host;
}

bool stillSpecial(const TestDrive& drive, const std::string& path, Kind kind) {
  struct stat info {};
  if (stat((drive.root() + "/" + path).c_str(), &info) != 0) return false;
  return kind == Kind::Fifo ? S_ISFIFO(info.st_mode) : kind == Kind::Directory ? S_ISDIR(info.st_mode)
                                                                               : S_ISCHR(info.st_mode);
}

// Runs `body` in a child and gives what it reported ("" is all well);
// a child still running after a second is killed and reported.
std::string withinASecond(const std::function<std::string()>& body) {
  Child child = startChild([&](int toParent) {
    std::string report = body();
    (void)!::write(toParent, report.data(), report.size());
  });
  std::string report;
  bool ended = false;
  timespec start {};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    int left = 1000 - static_cast<int>((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000);
    pollfd from{child.fromChild, POLLIN, 0};
    if (left <= 0 || poll(&from, 1, left) <= 0) break;
    char buffer[512];
    ssize_t n = ::read(child.fromChild, buffer, sizeof buffer);
    if (n <= 0) {
      ended = true;
      break;
    }
    report.append(buffer, static_cast<size_t>(n));
  }
  if (!ended) kill(child.pid, SIGKILL);
  waitForChild(child.pid);
  ::close(child.fromChild);
  return ended ? report : "still running after a second: " + report;
}

// What the program showed among `wanted`; "" when it showed them all.
std::string runShowing(const LetterReader& program, const TestDrive& drive, const std::vector<std::string>& wanted) {
  KeyHookPlatform platform(drive.root(), 0, nullptr);
  runTyped(program, platform);
  std::string missing;
  for (const std::string& text : wanted) {
    bool inConsole = false;
    for (const ConsoleText& piece : platform.screen().console()) inConsole |= piece.text == text;
    if (!inConsole && !platform.showed(text)) missing += "not shown: " + text + "\n";
  }
  return missing;
}

TEST(SpecialFiles, AsALetterFileItIsNamedOnceAndNeverWritten) {
  for (Kind kind : kKinds)
    for (const LetterReader& program : letterReaders()) {
      SCOPED_TRACE(std::string(program.name) + ", " + kindName(kind));
      TestDrive drive;
      drive.writeCatalog({{"A", kAbba}, {"B", kBach}});
      makeSpecial(drive, "CATALOG/B", kind);
      EXPECT_EQ(withinASecond([&] { return runShowing(program, drive, {kLetterNamed}); }), "");
      EXPECT_TRUE(stillSpecial(drive, "CATALOG/B", kind));
      EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "B", "DFE"}));
      EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\n");
    }
}

TEST(SpecialFiles, AsDfeOrSettingsFileTheProgramEndsWithItsMessage) {
  struct Case {
    const char* path;
    std::vector<std::string> lines;
  };
  for (Kind kind : kKinds)
    for (const LetterReader& program : letterReaders()) {
      TestDrive drive;
      const Case cases[] = {{"CATALOG/DFE", {kNoDfe}}, {"CUSTOM.MLV", {missingSettingsLines(drive.root())[0]}}};
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(program.name) + ", " + c.path + " a " + kindName(kind));
        drive.writeCatalog({{"A", kAbba}, {"B", kBach}});
        drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 "});
        makeSpecial(drive, c.path, kind);
        EXPECT_EQ(withinASecond([&] { return runShowing(program, drive, c.lines); }), "");
        EXPECT_TRUE(stillSpecial(drive, c.path, kind));
        drive.remove(c.path);
      }
    }
}

// The help files, the hand-off file and the splash: the program goes on
// without them as it does when they are missing.
TEST(SpecialFiles, AsAHelpHandOffOrSplashFileTheProgramGoesOn) {
  struct Case {
    const char* program;
    const char* path;
    std::string typed;
    const char* shown;  // the screen reached
  };
  const Case cases[] = {
      {"melvo", "MELVO/MELVO.HLP", " 6", "1. Exit to DOS"},
      {"melvo", "MELVO/DATA.MLV", " 3", "ABBA"},
      {"melvo", "MELVO/ARTLSTMP.MLV", " 3", "ABBA"},
      {"katlog", "MELVO/KATLOG.HLP", " 6", "1. Exit to DOS"},
      {"katlog", "MELVO/ARTLSTMP.MLV", " 4", "ABBA"},
  };
  for (Kind kind : kKinds)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.program) + ", " + c.path + " a " + kindName(kind));
      TestDrive drive;
      drive.writeCatalog({{"A", kAbba}, {"B", kBach}});
      bool handOff = std::string(c.path).find("ARTLSTMP") != std::string::npos;
      if (handOff) drive.write("SKIPTMP.MLV", "");
      // The editor shows its menu when the browser started it.
      if (!handOff && std::string(c.program) == "katlog") drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
      makeSpecial(drive, c.path, kind);
      LetterReader program = letterReaders()[std::string(c.program) == "melvo" ? 0 : 1];
      program.typed = c.typed;
      EXPECT_EQ(withinASecond([&] { return runShowing(program, drive, {c.shown}); }), "");
      // The hand-off file is removed once taken, as a file is.
      EXPECT_TRUE(handOff || stillSpecial(drive, c.path, kind));
    }
}

struct ToolCase {
  const char* name;
  const char* path;  // made special; "" for none
  std::vector<std::string> args;
  int status;
  std::string err;  // {drive} stands for the drive's directory
};

std::string withDrive(std::string text, const TestDrive& drive) {
  for (size_t at; (at = text.find("{drive}")) != std::string::npos;) text.replace(at, 7, drive.root());
  return text;
}

std::string runToolIn(const TestDrive& drive, const std::vector<std::string>& args, int& status) {
  ScriptedPlatform platform(drive.root());
  std::istringstream in;
  std::ostringstream out, err;
  ToolStreams streams{in, out, err, false};
  status = runCatalogTool(platform, args, streams);
  return err.str() + out.str();
}

TEST(SpecialFiles, EveryToolCommandEndsWithOneLine) {
  for (Kind kind : kKinds) {
    const std::string input = "{drive}/IN";
    const std::string kDfeUnreadable = "the DFE {drive}/CATALOG/DFE cannot be read\n";
    const ToolCase cases[] = {
        {"check, letter file", "CATALOG/B", {"check"}, 2,
         kind == Kind::Directory ? "{drive}/CATALOG/DFE:2: names the letter file B, which is a directory\n"
                                 : "{drive}/CATALOG/B:1: cannot be read: the programs leave its artists out\n"},
        {"export, letter file", "CATALOG/B", {"export"}, 1,
         "melvo-catalog: the letter file {drive}/CATALOG/B cannot be read; nothing was exported\n"},
        {"import, letter file", "CATALOG/B", {"import", input}, 2,
         "{drive}/IN:2: the letter file B cannot be read\nadded 0 artists, 0 albums, 0 songs; 1 row refused\n"},
        {"check, DFE", "CATALOG/DFE", {"check"}, 1, "melvo-catalog: " + kDfeUnreadable},
        {"export, DFE", "CATALOG/DFE", {"export"}, 1, "melvo-catalog: " + kDfeUnreadable},
        {"import, DFE", "CATALOG/DFE", {"import", input}, 1, "melvo-catalog: " + kDfeUnreadable},
        {"check, settings", "CUSTOM.MLV", {"check"}, 1,
         "melvo-catalog: I can't find \\CUSTOM.MLV on the drive {drive} (MELVO_DRIVE)\n"},
        {"import argument", "IN", {"import", input}, 1, "melvo-catalog: cannot read {drive}/IN: it is not a file\n"},
    };
    for (const ToolCase& c : cases) {
      // A FIFO is read as a stream (below), a folder for its music files.
      if (kind != Kind::Device && std::string(c.path) == "IN") continue;
      SCOPED_TRACE(std::string(c.name) + ", " + kindName(kind));
      TestDrive drive;
      drive.writeCatalog({{"A", kAbba}, {"B", kBach}});
      drive.write("IN", "artist_main,artist_second,album,song\r\nBACH,,SUITES,GIGUE\r\n");
      std::vector<std::string> args = c.args;
      for (std::string& arg : args) arg = withDrive(arg, drive);
      std::string expected = withDrive(c.err, drive);
      makeSpecial(drive, c.path, kind);
      std::string said = withinASecond([&] {
        int status = -1;
        std::string text = runToolIn(drive, args, status);
        return std::to_string(status) + "\n" + text;
      });
      EXPECT_EQ(said.substr(0, said.find('\n')), std::to_string(c.status)) << said;
      if (!expected.empty()) {
        EXPECT_EQ(said.substr(said.find('\n') + 1), expected);
      }
      EXPECT_TRUE(stillSpecial(drive, c.path, kind));
    }
  }
}

// The one file the suite reads from a pipe: the one a user hands to import.
TEST(SpecialFiles, ImportReadsANamedPipeAsAStream) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba}, {"B", kBach}});
  makeSpecial(drive, "IN", Kind::Fifo);
  const std::string fifo = drive.root() + "/IN";
  Child writer = startChild([&](int) {
    usleep(100000);  // the tool waits for a writer that comes later
    int fd = ::open(fifo.c_str(), O_WRONLY);
    const std::string rows = "artist_main,artist_second,album,song\r\nBACH,,SUITES,GIGUE\r\n";
    (void)!::write(fd, rows.data(), rows.size());
    ::close(fd);
  });
  std::string said = withinASecond([&] {
    int status = -1;
    std::string text = runToolIn(drive, {"import", "--dry-run", fifo}, status);
    return std::to_string(status) + "\n" + text;
  });
  waitForChild(writer.pid);
  ::close(writer.fromChild);
  EXPECT_EQ(said, "0\nadded 0 artists, 0 albums, 1 song; 0 rows refused\n");
}

}  // namespace
}  // namespace melvo::testing
