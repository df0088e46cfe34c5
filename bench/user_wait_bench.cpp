// What the user waits for, measured from outside: the real melvo and varex
// in a pseudo-terminal on the catalog at the full limits, once with titles
// of random letters and once with titles of common words. For each search
// the CPU time of the whole melvo process from the key that starts it to
// the answer on the screen (/proc/PID/schedstat) and the wall time between
// the two; taken in turn with `grep -c -F` for the same text over the same
// letter files (CPU of its whole process, its wall time), and the start-up
// scan in turn with `wc -l`. Goals: the searches' CPU at most grep's, the
// scan's at most 1.2x wc's, the wall time within 3x grep's plus the time a
// screen of that size takes to draw.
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

#include "bench/bench_searches.h"
#include "bench/bench_support.h"
#include "bench/pty_session.h"

#ifndef MELVO_BIN_DIR
#error "MELVO_BIN_DIR names the built programs"
#endif

namespace {

using namespace melvo;
using namespace melvo::bench;

const std::string kBin = MELVO_BIN_DIR;
const char* const kAlbum = "BENCH MIX";
int runs = 5;

std::vector<std::string> withLetterFiles(std::vector<std::string> argv, CatalogText text) {
  for (const std::string& path : letterFilePaths(text)) argv.push_back(path);
  return argv;
}

std::vector<std::string> grepFor(const std::string& needle, CatalogText text) {
  return withLetterFiles({"grep", "-c", "-F", "--", needle}, text);
}

bool allWithin = true;

void report(const std::string& what, const Paired& cost, const std::string& against, double cpuLimit,
            double drawing) {
  const CommandCost &ours = cost.ours, &reference = cost.reference;
  double cpuRatio = ours.cpu / reference.cpu;
  double wallGoal = 3 * reference.wall + drawing;
  bool ok = cpuRatio <= cpuLimit && (drawing < 0 || ours.wall <= wallGoal);
  allWithin = allWithin && ok;
  std::printf("%-34s cpu %7.2f ms  %-30s cpu %7.2f ms  ratio %4.2f (goal %.1f)", what.c_str(), ours.cpu * 1e3,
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
void startUp(CatalogText text) {
  const std::string& drive = fullCatalogDrive(text);
  Paired cost = inTurn(
      runs,
      [&] {
        touch(drive + "/SKIPTMP.MLV");
        std::filesystem::remove(drive + "/MELVO/ARTLSTMP.MLV");
        double start = wallSeconds();
        PtySession melvo(drive, {kBin + "/melvo"});
        double shown = melvo.waitFor("Options Menu");
        if (shown < 0) std::abort();
        return CommandCost{shown - start, melvo.cpuSeconds()};
      },
      withLetterFiles({"wc", "-l"}, text));
  report("start-up with the scan", cost, "wc -l", 1.2, -1);
  std::printf("%-34s wall %7.2f ms (wc -l: %.2f ms)\n", "", cost.ours.wall * 1e3, cost.reference.wall * 1e3);
}

// Types the objective, then times its last letter to the answer.
CommandCost timeSearch(PtySession& melvo, const BenchSearch& s) {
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
  CommandCost cost{shown - start, melvo.cpuSeconds() - cpu};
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
  return cost;
}

// How long a key takes to reach the screen with no search behind it: a
// letter's echo on the input line, and a whole screen drawn anew (back
// from a result screen to the artist list). The second is the drawing
// allowed for in the wall-time goal.
void drawingTimes(PtySession& melvo, const std::string& overflowing, double& echo, double& screen) {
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
    melvo.send(overflowing + "/K");
    if (melvo.waitFor("Overflow!") < 0) std::abort();
    melvo.send(" ");
    if (melvo.waitFor("Keyword=" + overflowing) < 0) std::abort();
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

void searches(CatalogText catalog) {
  const std::string& drive = fullCatalogDrive(catalog);
  std::vector<BenchSearch> all = benchSearches(catalog);
  touch(drive + "/SKIPTMP.MLV");
  PtySession melvo(drive, {kBin + "/melvo"});
  if (melvo.waitFor("Options Menu") < 0) std::abort();
  melvo.send("2");
  if (melvo.waitFor("Enter your search objective") < 0) std::abort();
  melvo.drain(0.1);
  double echo = 0, screen = 0;
  drawingTimes(melvo, all.back().text, echo, screen);
  std::printf("%-34s key echo %.2f ms, a whole screen %.2f ms\n", "drawing, no search", echo * 1e3,
              screen * 1e3);
  for (const BenchSearch& s : all) {
    Paired cost = inTurn(runs, [&] { return timeSearch(melvo, s); }, grepFor(s.text, catalog));
    report(s.what, cost, "grep -c -F \"" + s.text + "\"", 1.0, screen);
  }
  std::printf("%-34s %.1f MB (VmHWM, after every search)\n", "melvo's peak memory", peakMegabytes(melvo.pid()));
}

// varex started from the shell with the album: its start, the scan of
// every letter file and the album edit screen, against grep for the title.
void albumScans(CatalogText catalog) {
  const std::string& drive = fullCatalogDrive(catalog);
  for (const char* album : {kAlbum, catalog == CatalogText::Random ? "ALBUM" : "MY LOVE"}) {
    std::string title = album;
    Paired cost = inTurn(
        runs,
        [&] {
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
          return CommandCost{shown - start, varex.cpuSeconds()};
        },
        grepFor(title, catalog));
    report(std::string("varex album scan, \"") + album + "\"", cost, "grep -c -F \"" + title + "\"", 1.5, -1);
    std::printf("%-34s wall %7.2f ms (grep: %.2f ms)\n", "", cost.ours.wall * 1e3, cost.reference.wall * 1e3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
  for (CatalogText catalog : kCatalogTexts) {
    markOneAlbumPerFile(kAlbum, catalog);
    printHeading(catalog, runs);
    startUp(catalog);
    searches(catalog);
    albumScans(catalog);
  }
  std::printf("%s (load average %.2f)\n", allWithin ? "every figure within its goal" : "some figures over their goals",
              loadAverage());
  return 0;
}
