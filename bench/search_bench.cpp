// The three catalog-wide searches against `grep -c -F` for the same text
// over the same letter files, on a generated catalog at the full limits
// (26 letter files of 150 artists, 201 songs and 51 albums each). Each
// search reports its time per run next to grep's and the ratio.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/search_engine.h"
#include "common/letter_files.h"
#include "platform/scripted_platform.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs a program (no shell) and waits; its output goes through a pipe, as
// grep answers at once when it sees its output is /dev/null.
std::string runProgram(const std::vector<std::string>& argv) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return text;
}

// The generated catalog, made once for the whole run.
struct Catalog {
  fs::path drive;
  melvo::LetterTable letters;
  std::vector<std::string> letterFiles;  // host paths, for grep

  Catalog() {
    drive = fs::temp_directory_path() / ("melvo_search_bench_" + std::to_string(getpid()));
    fs::create_directories(drive / "CATALOG");
    runProgram({MELVO_GEN_CATALOG, (drive / "CATALOG").string()});
    melvo::ScriptedPlatform platform(drive.string());
    if (!melvo::readDfe(platform, kFilesPath, letters)) throw std::runtime_error("no DFE");
    for (int f = 0; f <= letters.lastLetter; ++f)
      letterFiles.push_back((drive / "CATALOG" / letters.slots[f].name).string());
  }
  ~Catalog() {
    std::error_code ignored;
    fs::remove_all(drive, ignored);
  }
  // The text of line `line` (from 1) of a letter file, up to its comma.
  std::string titleAt(const std::string& letter, int line) const {
    std::ifstream in(drive / "CATALOG" / letter, std::ios::binary);
    std::string text;
    for (int i = 0; i < line; ++i) std::getline(in, text);
    return text.substr(0, text.find_first_of(",\r"));
  }
  static constexpr const char* kFilesPath = "C:\\CATALOG";
};

Catalog& catalog() {
  static Catalog instance;
  return instance;
}

double grepSeconds(const std::string& text) {
  std::vector<std::string> argv{"grep", "-c", "-F", "--", text};
  argv.insert(argv.end(), catalog().letterFiles.begin(), catalog().letterFiles.end());
  Clock::time_point start = Clock::now();
  benchmark::DoNotOptimize(runProgram(argv));
  return std::chrono::duration<double>(Clock::now() - start).count();
}

using Search = melvo::SearchEnd (*)(melvo::Platform&, const std::string&, const melvo::LetterTable&,
                                    const std::string&, melvo::SearchResults&,
                                    const melvo::SearchHooks&);

// Times the search (what the benchmark reports) and, outside the timing,
// grep for the same text; the counters give both per run and the ratio.
void compareWithGrep(benchmark::State& state, Search search, const std::string& text) {
  Catalog& cat = catalog();
  melvo::ScriptedPlatform platform(cat.drive.string());
  melvo::SearchResults results;
  int bar = 0;
  melvo::SearchHooks hooks{[&](int letter) { bar = letter; }, [] { return false; }};
  double searchTotal = 0, grepTotal = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    search(platform, Catalog::kFilesPath, cat.letters, text, results, hooks);
    searchTotal += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    grepTotal += grepSeconds(text);
    state.ResumeTiming();
  }
  double runs = static_cast<double>(state.iterations());
  state.counters["search_ms"] = searchTotal / runs * 1000;
  state.counters["grep_ms"] = grepTotal / runs * 1000;
  state.counters["ratio"] = searchTotal / grepTotal;
  state.counters["found"] = results.count();
  state.counters["files"] = bar + 1;
  state.SetLabel("\"" + text + "\"");
}

// A title that occurs in one letter file, and texts that occur in every
// one, so that every file must be read line by line.
void BM_ArtistsBySong_OneTitle(benchmark::State& state) {
  compareWithGrep(state, melvo::findArtistsBySong, catalog().titleAt("M", 100));
}
void BM_ArtistsBySong_EveryFile(benchmark::State& state) {
  compareWithGrep(state, melvo::findArtistsBySong, "SONG AB");
}
void BM_SongsByAlbum_OneTitle(benchmark::State& state) {
  compareWithGrep(state, melvo::findSongsByAlbum, catalog().titleAt("M", 210));
}
void BM_SongsByAlbum_EveryFile(benchmark::State& state) {
  compareWithGrep(state, melvo::findSongsByAlbum, "ALBUM AB");
}
void BM_Keyword_OneTitle(benchmark::State& state) {
  compareWithGrep(state, melvo::findKeyword, catalog().titleAt("M", 100).substr(5, 8));
}
void BM_Keyword_EveryFile(benchmark::State& state) {
  compareWithGrep(state, melvo::findKeyword, "QXZJ");
}

BENCHMARK(BM_ArtistsBySong_OneTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtistsBySong_EveryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SongsByAlbum_OneTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SongsByAlbum_EveryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keyword_OneTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keyword_EveryFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
