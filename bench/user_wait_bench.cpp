// What the user waits for, measured from outside: the real melvo and varex
// in a pseudo-terminal on the catalog at the full limits. For each search
// the CPU time of the whole melvo process from the key that starts it to
// the answer on the screen (/proc/PID/schedstat) and the wall time between
// the two; in the same run `grep -c -F` for the same text over the same
// letter files (CPU of its whole process, its wall time), and `wc -l` for
// the start-up scan. Goals: CPU within 1.5x grep's (the scan: wc's), wall
// time within 3x grep's plus the time a screen of that size takes to draw.
//
//   user_wait_bench [runs]     (best of `runs`, 5 unless given)
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "album_editor/album_scan.h"
#include "bench/bench_support.h"
#include "bench/pty_session.h"
#include "common/letter_files.h"
#include "platform/scripted_platform.h"

#ifndef MELVO_BIN_DIR
#error "MELVO_BIN_DIR names the built programs"
#endif

namespace {

using namespace melvo;
using namespace melvo::bench;

const std::string kBin = MELVO_BIN_DIR;
const char* const kAlbum = "BENCH MIX";
int runs = 5;

struct Best {
  double cpu = 1e9;
  double wall = 1e9;
  void keep(double c, double w) {
    cpu = std::min(cpu, c);
    wall = std::min(wall, w);
  }
};

std::vector<std::string> withLetterFiles(std::vector<std::string> argv) {
  for (const std::string& path : letterFilePaths()) argv.push_back(path);
  return argv;
}

CommandCost grepCost(const std::string& text) {
  return bestCommandCost(withLetterFiles({"grep", "-c", "-F", "--", text}), runs);
}

bool allWithin = true;

void report(const std::string& what, const Best& ours, const CommandCost& reference, const std::string& against,
            double cpuLimit, double drawing) {
  double cpuRatio = ours.cpu / reference.cpu;
  double wallGoal = 3 * reference.wall + drawing;
  bool ok = cpuRatio <= cpuLimit && (drawing < 0 || ours.wall <= wallGoal);
  allWithin = allWithin && ok;
  std::printf("%-34s cpu %7.2f ms  %-24s cpu %7.2f ms  ratio %4.2f (goal %.1f)", what.c_str(), ours.cpu * 1e3,
              against.c_str(), reference.cpu * 1e3, cpuRatio, cpuLimit);
  if (drawing >= 0)
    std::printf("   wall %7.2f ms, goal %7.2f ms (3 x %.2f + drawing %.2f)", ours.wall * 1e3, wallGoal * 1e3,
                reference.wall * 1e3, drawing * 1e3);
  std::printf("%s\n", ok ? "" : "   OVER");
  std::fflush(stdout);
}

// The most memory the process has held (its resident set), in MB.
double peakMegabytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return -1;
}

void touch(const std::string& path) { std::ofstream(path, std::ios::binary); }

// melvo from its start to its first screen, with the skip marker (no
// splash, no loading wait) and no artist-list file, so that it scans.
void startUp(const std::string& drive) {
  Best best;
  for (int run = 0; run < runs; ++run) {
    touch(drive + "/SKIPTMP.MLV");
    std::filesystem::remove(drive + "/MELVO/ARTLSTMP.MLV");
    double start = wallSeconds();
    PtySession melvo(drive, {kBin + "/melvo"});
    double shown = melvo.waitFor("Options Menu");
    if (shown < 0) std::abort();
    best.keep(melvo.cpuSeconds(), shown - start);
  }
  CommandCost wc = bestCommandCost(withLetterFiles({"wc", "-l"}), runs);
  report("start-up with the scan", best, wc, "wc -l", 1.5, -1);
  std::printf("%-34s wall %7.2f ms (wc -l: %.2f ms)\n", "", best.wall * 1e3, wc.wall * 1e3);
}

struct Search {
  const char* what;
  std::string text;
  char objective;      // the letter after the slash
  std::string answer;  // what the screen shows when it is done
};

// Types the objective, then times its last letter to the answer.
Best timeSearch(PtySession& melvo, const Search& s) {
  Best best;
  for (int run = 0; run < runs; ++run) {
    melvo.send(s.text + "/");
    if (melvo.waitFor(s.text + "/") < 0) std::abort();
    melvo.drain(0.05);
    double cpu = melvo.cpuSeconds();
    double start = wallSeconds();
    melvo.send(std::string(1, s.objective));
    double shown = melvo.waitFor(s.answer);
    if (shown < 0) {
      std::fprintf(stderr, "no answer for %s\n", s.what);
      std::abort();
    }
    best.keep(melvo.cpuSeconds() - cpu, shown - start);
    // Back to command mode: a key cuts the message's wait short, ESC
    // leaves a result screen.
    if (s.answer.find("Overflow") != std::string::npos) {
      melvo.send(" ");
      melvo.waitFor("Keyword=");
    }
    if (s.answer.find("No matches") != std::string::npos)
      melvo.send(" ");
    else
      melvo.send("\x1b");
    melvo.drain(0.1);
    if (melvo.waitFor("Enter your search objective") < 0) std::abort();
  }
  return best;
}

// How long a key takes to reach the screen with no search behind it: a
// letter's echo on the input line, and a whole screen drawn anew (back
// from a result screen to the artist list). The second is the drawing
// allowed for in the wall-time goal.
void drawingTimes(PtySession& melvo, double& echo, double& screen) {
  echo = screen = 1e9;
  for (int run = 0; run < runs; ++run) {
    double start = wallSeconds();
    melvo.send("Q");
    double shown = melvo.waitFor("Q\xe2\x99\xab");  // the input line's note mark
    if (shown < 0) std::abort();
    echo = std::min(echo, shown - start);
    melvo.send("\x08");
    melvo.drain(0.05);
  }
  for (int run = 0; run < runs; ++run) {
    melvo.send("SONG/K");
    if (melvo.waitFor("Overflow!") < 0) std::abort();
    melvo.send(" ");
    if (melvo.waitFor("Keyword=SONG") < 0) std::abort();
    melvo.drain(0.05);
    double start = wallSeconds();
    melvo.send("\x1b[D");  // Left: back to the artist list
    double shown = melvo.waitFor("Artist List");
    if (shown < 0) std::abort();
    screen = std::min(screen, shown - start);
    melvo.send("\x1b[D");  // the artist list's own Left: command mode
    if (melvo.waitFor("Enter your search objective") < 0) std::abort();
    melvo.drain(0.05);
  }
}

// A real title: a line of a letter file up to its comma.
std::string lineOf(const std::string& letter, int line) {
  std::ifstream in(fullCatalogDrive() + "/CATALOG/" + letter, std::ios::binary);
  std::string text;
  for (int i = 0; i < line; ++i) std::getline(in, text);
  return text.substr(0, text.find_first_of(",\r"));
}

void searches(const std::string& drive) {
  touch(drive + "/SKIPTMP.MLV");
  PtySession melvo(drive, {kBin + "/melvo"});
  if (melvo.waitFor("Options Menu") < 0) std::abort();
  melvo.send("2");
  if (melvo.waitFor("Enter your search objective") < 0) std::abort();
  melvo.drain(0.1);
  double echo = 0, screen = 0;
  drawingTimes(melvo, echo, screen);
  std::printf("%-34s key echo %.2f ms, a whole screen %.2f ms\n", "drawing, no search", echo * 1e3,
              screen * 1e3);
  std::string song = lineOf("M", 100), album = lineOf("M", 210);
  const std::vector<Search> all = {
      {"artists by song, nowhere", "SONG QXZJQXZJ 7", 'A', "No matches found!"},
      {"artists by song, one file", song, 'A', "Artists that sing " + song},
      {"artists by song, every file", "SONG AB", 'A', "No matches found!"},
      {"songs by album, nowhere", "ALBUM QXZJQX 7", 'L', "No matches found!"},
      {"songs by album, one file", album, 'L', "Album=" + album},
      {"songs by album, every file", "ALBUM AB", 'L', "No matches found!"},
      {"keyword, nowhere", "QXZJQXZ", 'K', "No matches found!"},
      {"keyword, one file", song.substr(5, 8), 'K', "Keyword=" + song.substr(5, 8)},
      {"keyword, every file", "QXZJ", 'K', "Keyword=QXZJ"},
      {"keyword, 500 at once", "SONG", 'K', "Overflow! (500 max)"},
  };
  for (const Search& s : all) {
    Best ours = timeSearch(melvo, s);
    report(s.what, ours, grepCost(s.text), "grep -c -F \"" + s.text + "\"", 1.5, screen);
  }
  std::printf("%-34s %.1f MB (VmHWM, after every search)\n", "melvo's peak memory", peakMegabytes(melvo.pid()));
}

// varex started from the shell with the album: its start, the scan of
// every letter file and the album edit screen, against grep for the title.
void albumScans(const std::string& drive) {
  for (const char* album : {kAlbum, "ALBUM"}) {
    Best best;
    std::string title = album;
    for (int run = 0; run < runs; ++run) {
      double start = wallSeconds();
      std::vector<std::string> argv{kBin + "/varex"};
      for (size_t at = 0; at < title.size();) {
        size_t blank = std::min(title.find(' ', at), title.size());
        argv.push_back(title.substr(at, blank - at));
        at = blank + 1;
      }
      PtySession varex(drive, argv);
      double shown = varex.waitFor("rename album");
      if (shown < 0) std::abort();
      best.keep(varex.cpuSeconds(), shown - start);
    }
    CommandCost grep = grepCost(title);
    report(std::string("varex album scan, \"") + album + "\"", best, grep, "grep -c -F \"" + title + "\"", 1.5,
           -1);
    std::printf("%-34s wall %7.2f ms (grep: %.2f ms)\n", "", best.wall * 1e3, grep.wall * 1e3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
  const std::string& drive = fullCatalogDrive();
  markOneAlbumPerFile(kAlbum);
  std::printf("catalog at the full limits in %s, best of %d runs\n", drive.c_str(), runs);
  startUp(drive);
  searches(drive);
  albumScans(drive);
  std::printf("%s\n", allWithin ? "every figure within its goal" : "some figures over their goals");
  return 0;
}
