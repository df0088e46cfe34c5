// The three catalog-wide searches on a catalog at the full limits (26
// letter files of 150 artists with 201 songs and 51 albums each): their CPU
// time in this process against the CPU time of `grep -c -F` for the same
// text over the same letter files (grep's whole process). Each search
// runs twice: for a title found in one letter file, and for a text found
// in every letter file, so that every file must be read line by line.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "browser/search_engine.h"
#include "common/letter_files.h"
#include "platform/scripted_platform.h"

namespace {

using namespace melvo;
using namespace melvo::browser;

constexpr const char* kFilesPath = "C:\\CATALOG";

using Search = SearchEnd (*)(Platform&, const std::string&, const LetterTable&, const std::string&,
                             ResultStore&, const SearchHooks&);

struct Case {
  const char* name;
  Search search;
  std::string text;
};

// A line of a generated letter file, up to its comma: a real title.
std::string titleAt(const std::string& letter, int line) {
  std::ifstream in(bench::fullCatalogDrive() + "/CATALOG/" + letter, std::ios::binary);
  std::string text;
  for (int i = 0; i < line; ++i) std::getline(in, text);
  return text.substr(0, text.find_first_of(",\r"));
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"artists by song, one file", findArtistsBySong, titleAt("M", 100)},
      {"artists by song, every file", findArtistsBySong, "SONG AB"},
      {"songs by album, one file", findSongsByAlbum, titleAt("M", 210)},
      {"songs by album, every file", findSongsByAlbum, "ALBUM AB"},
      {"keyword, one file", findKeyword, titleAt("M", 100).substr(5, 8)},
      {"keyword, every file", findKeyword, "QXZJ"},
  };
  return all;
}

// One search as the browser runs it: the progress step and the keyboard
// check after every letter file.
int runSearch(const Case& c) {
  ScriptedPlatform platform(bench::fullCatalogDrive());
  LetterTable letters;
  if (!readDfe(melvo::openCatalog(platform, kFilesPath), letters)) std::abort();
  static ResultStore results;
  int files = 0;
  SearchHooks hooks{[&](int) { ++files; }, [] { return false; }};
  c.search(platform, kFilesPath, letters, c.text, results, hooks);
  benchmark::DoNotOptimize(results.last);
  return files;
}

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The best CPU time of the search in this process.
double bestSearchSeconds(const Case& c, int runs = 20) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    double start = cpuSeconds();
    runSearch(c);
    best = std::min(best, cpuSeconds() - start);
  }
  return best;
}

// The best CPU time of grep's whole process, start-up included.
double bestGrepSeconds(const std::string& text) {
  std::vector<std::string> argv{"grep", "-c", "-F", "--", text};
  for (const std::string& path : bench::letterFilePaths()) argv.push_back(path);
  return bench::commandCpuSeconds(argv, 20);
}

void BM_Search(benchmark::State& state) {
  const Case& c = cases()[static_cast<size_t>(state.range(0))];
  int files = 0;
  for (auto _ : state) files = runSearch(c);
  state.counters["letter_files"] = files;
  state.SetLabel(std::string(c.name) + ": \"" + c.text + "\"");
}
BENCHMARK(BM_Search)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const Case& c : cases())
    bench::printRatio(std::string(c.name) + ", cpu", bestSearchSeconds(c), bestGrepSeconds(c.text),
                      "grep -c -F \"" + c.text + "\", cpu", 1.5);
  benchmark::Shutdown();
  return 0;
}
