/*
 * Makes the generated catalogs on scratch drives and does the timing and printing that the
 * benchmarks share. A drive is generated at the first request for its kind of text and kept for
 * the process, so a caller that times work should ask for it beforehand. Later calls return the
 * same drive, with whatever changes were made to it since. Times are the smallest of several runs,
 * in seconds, and become milliseconds only in print.
 */
#include "bench/bench_support.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalog/catalog.h"

namespace melvo::bench {
namespace fs = std::filesystem;

namespace {
// The clock counts the calling thread alone: work done on other threads, and time spent waiting,
// are not in it.
double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<std::string>& madeDrives() {
  static std::vector<std::string> drives;
  return drives;
}

std::string makeDrive(CatalogText text) {
  std::string pattern = (fs::temp_directory_path() / "melvo-bench-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so from here on `pattern` is the real
  // path.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::create_directories(pattern + "/CATALOG");
  fs::create_directories(pattern + "/MELVO");
  std::ofstream(pattern + "/CUSTOM.MLV", std::ios::binary) << "C:\\CATALOG\r\nC:\\MELVO\r\n\r\n 0 \r\n";
  CatalogShape shape;
  shape.text = text;
  generateCatalog(pattern + "/CATALOG", shape);
  // Calling madeDrives() here builds the list before the handler is registered. Exit undoes the
  // two in reverse order, so the handler still finds the list alive. The list is empty only for
  // the first drive, so there is one handler for all.
  if (madeDrives().empty())
    std::atexit([] {
      // With an error code remove_all reports failure without throwing; an exception leaving an
      // exit handler would end the program.
      std::error_code ignored;
      for (const std::string& drive : madeDrives()) fs::remove_all(drive, ignored);
    });
  madeDrives().push_back(pattern);
  return pattern;
}
}  // namespace

const char* catalogName(CatalogText text) {
  return text == CatalogText::Words ? "common words" : "random letters";
}

const std::string& fullCatalogDrive(CatalogText text) {
  if (text == CatalogText::Words) {
    // One static in each branch, so that asking for one kind of text does not generate the other.
    static const std::string words = makeDrive(CatalogText::Words);
    return words;
  }
  static const std::string random = makeDrive(CatalogText::Random);
  return random;
}

std::vector<std::string> letterFilePaths(CatalogText text) {
  std::vector<std::string> paths;
  for (char c = 'A'; c <= 'Z'; ++c) paths.push_back(fullCatalogDrive(text) + "/CATALOG/" + c);
  return paths;
}

void markOneAlbumPerFile(const std::string& title, CatalogText text) {
  for (const std::string& path : letterFilePaths(text)) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string all = bytes.str();
    // The first album line after the middle of the file.
    size_t marker = all.find(std::string("\r\n") + kAlbumMarker + "\r\n", all.size() / 2);
    // The 4 is the two \r\n around the marker: with a marker of 5 characters found at 1000, the
    // album line starts at 1009.
    size_t line = marker + std::strlen(kAlbumMarker) + 4;
    all.replace(line, all.find("\r\n", line) - line, title);
    // The whole file is in memory by now, so truncating it loses nothing.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << all;
  }
}

double commandCpuSeconds(const std::vector<std::string>& argv, int runs) {
  return bestCommandCost(argv, runs).cpu;
}

double bestCpuSeconds(const std::function<void()>& work, int runs) {
  // Larger than any real run, so the first one replaces it; with `runs` 0 it is returned as it is.
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    double start = threadCpuSeconds();
    work();
    best = std::min(best, threadCpuSeconds() - start);
  }
  return best;
}

double bestSeconds(void (*work)(), int runs) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    work();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds < best) best = seconds;
  }
  return best;
}

Paired inTurn(int runs, const std::function<CommandCost()>& ours, const std::vector<std::string>& reference) {
  Paired best;
  // Wall and CPU minima are kept apart and may come from different runs. Peak memory is not
  // carried over; bestCommandCost does that.
  auto keep = [](CommandCost& into, const CommandCost& cost) {
    into.wall = std::min(into.wall, cost.wall);
    into.cpu = std::min(into.cpu, cost.cpu);
  };
  for (int run = 0; run < runs; ++run) {
    keep(best.ours, ours());
    keep(best.reference, runCommand(reference));
  }
  return best;
}

double loadAverage() {
  std::ifstream in("/proc/loadavg");
  // Stays -1 where the file cannot be opened, as on a system without /proc.
  double load = -1;
  in >> load;
  return load;
}

void printHeading(CatalogText text, int runs) {
  std::printf("-- catalog at the full limits, titles of %s, best of %d runs, load average %.2f\n",
              catalogName(text), runs, loadAverage());
}

void printRatio(const std::string& what, double ours, double reference, const std::string& against,
                double limit) {
  // Going over the limit only adds a word to the line. A ratio equal to the limit is within it:
  // 0.5 s against 0.25 s prints 500.00 ms, 250.00 ms and ratio 2.00, with no OVER at limit 2.
  std::printf("%-34s %8.2f ms   %-32s %8.2f ms   ratio %.2f (limit %.2f)%s\n", what.c_str(), ours * 1e3,
              against.c_str(), reference * 1e3, ours / reference, limit, ours / reference <= limit ? "" : "   OVER");
}

}  // namespace melvo::bench
