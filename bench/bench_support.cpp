#include "bench/bench_support.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/pty_session.h"
#include "tools/catalog_generator.h"

namespace melvo::bench {
namespace fs = std::filesystem;

namespace {
double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string makeDrive() {
  std::string pattern = (fs::temp_directory_path() / "melvo-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::create_directories(pattern + "/CATALOG");
  fs::create_directories(pattern + "/MELVO");
  std::ofstream(pattern + "/CUSTOM.MLV", std::ios::binary) << "C:\\CATALOG\r\nC:\\MELVO\r\n\r\n 0 \r\n";
  generateCatalog(pattern + "/CATALOG", CatalogShape{});
  static std::string root;
  root = pattern;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  });
  return pattern;
}
}  // namespace

const std::string& fullCatalogDrive() {
  static const std::string drive = makeDrive();
  return drive;
}

std::vector<std::string> letterFilePaths() {
  std::vector<std::string> paths;
  for (char c = 'A'; c <= 'Z'; ++c) paths.push_back(fullCatalogDrive() + "/CATALOG/" + c);
  return paths;
}

void markOneAlbumPerFile(const std::string& title) {
  for (const std::string& path : letterFilePaths()) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    size_t line = text.find("\r\nALBUM ", text.size() / 2) + 2;
    text.replace(line, text.find("\r\n", line) - line, title);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
}

double commandCpuSeconds(const std::vector<std::string>& argv, int runs) {
  return bestCommandCost(argv, runs).cpu;
}

double bestCpuSeconds(void (*work)(), int runs) {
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

void printRatio(const std::string& what, double ours, double reference, const std::string& against,
                double limit) {
  std::printf("%-28s %8.2f ms   %-26s %8.2f ms   ratio %.2f (limit %.2f)\n", what.c_str(), ours * 1e3,
              against.c_str(), reference * 1e3, ours / reference, limit);
}

}  // namespace melvo::bench
