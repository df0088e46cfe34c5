// The three catalog-wide searches on catalogs at the full limits (26
// letter files of 150 artists with 201 songs and 51 albums each), titles
// of random letters and of common words: their CPU time in this process
// taken in turn with the CPU time of `grep -c -F` for the same text over
// the same letter files (grep's whole process). Each search runs for a
// text found nowhere, in one letter file and in every letter file.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_searches.h"
#include "bench/bench_support.h"
#include "browser/search_engine.h"
#include "catalog/letter_reading.h"
#include "platform/scripted_platform.h"

namespace {

using namespace melvo;
using namespace melvo::browser;

constexpr const char* kFilesPath = "C:\\CATALOG";

using Search = SearchEnd (*)(Platform&, const std::string&, const LetterTable&, const std::string&,
                             ResultStore&, const SearchHooks&);

struct Case {
  CatalogText catalog;
  bench::BenchSearch search;
  Search run;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = [] {
    std::vector<Case> made;
    for (CatalogText catalog : bench::kCatalogTexts)
      for (const bench::BenchSearch& s : bench::benchSearches(catalog))
        made.push_back({catalog, s,
                        s.objective == 'A'   ? findArtistsBySong
                        : s.objective == 'L' ? findSongsByAlbum
                                             : findKeyword});
    return made;
  }();
  return all;
}

// One search as the browser runs it: the progress step and the keyboard
// check after every letter file.
int runSearch(const Case& c) {
  ScriptedPlatform platform(bench::fullCatalogDrive(c.catalog));
  LetterTable letters;
  if (!readDfe(melvo::openCatalog(platform, kFilesPath), letters)) std::abort();
  static ResultStore results;
  int files = 0;
  SearchHooks hooks{[&](int) { ++files; }, [] { return false; }};
  c.run(platform, kFilesPath, letters, c.search.text, results, hooks);
  benchmark::DoNotOptimize(results.last);
  return files;
}

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_Search(benchmark::State& state) {
  const Case& c = cases()[static_cast<size_t>(state.range(0))];
  int files = 0;
  for (auto _ : state) files = runSearch(c);
  state.counters["letter_files"] = files;
  state.SetLabel(std::string(bench::catalogName(c.catalog)) + ", " + c.search.what + ": \"" + c.search.text +
                 "\"");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_Search", BM_Search)
      ->DenseRange(0, static_cast<int>(cases().size()) - 1)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  constexpr int kRuns = 5;
  for (CatalogText catalog : bench::kCatalogTexts) {
    bench::printHeading(catalog, kRuns);
    for (const Case& c : cases()) {
      if (c.catalog != catalog) continue;
      std::vector<std::string> grep{"grep", "-c", "-F", "--", c.search.text};
      for (const std::string& path : bench::letterFilePaths(catalog)) grep.push_back(path);
      bench::Paired cost = bench::inTurn(
          kRuns,
          [&] {
            double start = cpuSeconds();
            runSearch(c);
            return bench::CommandCost{0, cpuSeconds() - start};
          },
          grep);
      bench::printRatio(std::string(c.search.what) + ", cpu", cost.ours.cpu, cost.reference.cpu,
                        "grep -c -F \"" + c.search.text + "\"", 1.0);
    }
  }
  benchmark::Shutdown();
  return 0;
}
