// The scan and the artist-list file read on catalogs at the full limits
// (titles of random letters and of common words), taken in turn with
// `wc -l` over the same files: CPU time in this process against the CPU
// time of wc's whole process.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "catalog/artist_list_file.h"
#include "catalog/letter_reading.h"
#include "platform/scripted_platform.h"

namespace {

using namespace melvo;

// Both tables are filled together by one scan or one list read. The callers allocate a fresh pair
// on the heap for each run, so no run sees the results of an earlier one.
struct Tables {
  ArtistList artists;
  LetterTable letters;
};

// Reads the letter files in pieces as the programs on a terminal do.
struct HostPlatform : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  bool readFileInPieces(const std::string& dosPath, const TakePiece& take) override {
    return readHostFileInPieces(dosPath, take);
  }
};

CatalogText scanned = CatalogText::Random;

void scanOnce() {
  HostPlatform platform(bench::fullCatalogDrive(scanned));
  auto tables = std::make_unique<Tables>();
  scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), tables->artists, tables->letters);
}

// Writes the artist-list file of the full catalog once.
const std::string& artistListBytes() {
  static const std::string bytes = [] {
    ScriptedPlatform platform(bench::fullCatalogDrive());
    auto tables = std::make_unique<Tables>();
    scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), tables->artists, tables->letters);
    return formatArtistListFile(tables->artists, tables->letters);
  }();
  return bytes;
}

void readArtistListOnce() {
  ScriptedPlatform platform(bench::fullCatalogDrive());
  platform.writeFile("C:\\MELVO\\ARTLSTMP.MLV", artistListBytes(), WriteMode::Truncate, false);
  auto tables = std::make_unique<Tables>();
  readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", tables->artists, tables->letters);
}

void BM_Scan(benchmark::State& state) {
  scanned = bench::kCatalogTexts[state.range(0)];
  for (auto _ : state) scanOnce();
  state.SetLabel(bench::catalogName(scanned));
}
BENCHMARK(BM_Scan)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_ReadArtistListFile(benchmark::State& state) {
  for (auto _ : state) readArtistListOnce();
}
BENCHMARK(BM_ReadArtistListFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  constexpr int kRuns = 5;
  for (CatalogText catalog : bench::kCatalogTexts) {
    bench::printHeading(catalog, kRuns);
    scanned = catalog;
    std::vector<std::string> wc = {"wc", "-l"};
    for (const std::string& path : bench::letterFilePaths(catalog)) wc.push_back(path);
    bench::Paired cost = bench::inTurn(
        kRuns, [] { return bench::CommandCost{0, bench::bestCpuSeconds(scanOnce, 1)}; }, wc);
    bench::printRatio("scan, cpu", cost.ours.cpu, cost.reference.cpu, "wc -l letter files, cpu", 1.2);
  }
  std::string listPath = bench::fullCatalogDrive() + "/MELVO/ARTLSTMP.MLV";
  readArtistListOnce();
  ScriptedPlatform platform(bench::fullCatalogDrive());
  platform.writeFile("C:\\MELVO\\ARTLSTMP.MLV", artistListBytes(), WriteMode::Truncate, false);
  double wcList = bench::commandCpuSeconds({"wc", "-l", listPath});
  bench::printRatio("artist-list file read, cpu", bench::bestCpuSeconds(readArtistListOnce), wcList,
                    "wc -l ARTLSTMP.MLV, cpu", 1.5);
  benchmark::Shutdown();
  return 0;
}
