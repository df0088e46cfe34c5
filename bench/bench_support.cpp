#include "bench/bench_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/catalog_generator.h"

extern char** environ;

namespace melvo::bench {
namespace fs = std::filesystem;

namespace {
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

double commandSeconds(const std::vector<std::string>& argv, int runs) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A file, not /dev/null: grep takes /dev/null as a sign to stop at the
    // first match.
    posix_spawn_file_actions_addopen(&actions, 1, "/tmp/melvo-bench-output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (seconds < best) best = seconds;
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

void printRatio(const std::string& what, double ours, double reference, const std::string& against) {
  std::printf("%-28s %8.2f ms   %-22s %8.2f ms   ratio %.2f (limit 3.00)\n", what.c_str(), ours * 1e3,
              against.c_str(), reference * 1e3, ours / reference);
}

}  // namespace melvo::bench
