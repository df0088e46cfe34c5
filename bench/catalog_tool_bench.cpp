// melvo-catalog on the full-limits catalogs (titles of random letters and
// of common words): the export as a whole process taken in turn with cat
// over the same letter files, output to a file each, and the import of
// that export into an empty drive (to be within 2 s).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/bench_support.h"
#include "catalog_tool/catalog_tool.h"
#include "platform/scripted_platform.h"

namespace {

using namespace melvo;
namespace fs = std::filesystem;

std::string toolPath() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "melvo-catalog").string();
}

const std::string& exportFile() {
  static const std::string path = [] {
    std::string file = bench::fullCatalogDrive() + "/export.csv";
    ScriptedPlatform platform(bench::fullCatalogDrive());
    std::istringstream in;
    std::ostringstream err;
    std::ofstream out(file, std::ios::binary);
    ToolStreams streams{in, out, err, false};
    runCatalogTool(platform, {"export"}, streams);
    return file;
  }();
  return path;
}

// An empty drive beside the full one, made afresh.
std::string emptyDrive() {
  std::string root = bench::fullCatalogDrive() + "-empty";
  fs::remove_all(root);
  fs::create_directories(root + "/CATALOG");
  std::ofstream(root + "/CUSTOM.MLV", std::ios::binary) << "C:\\CATALOG\r\nC:\\MELVO\r\n\r\n 0 \r\n";
  std::ofstream(root + "/CATALOG/DFE", std::ios::binary);
  return root;
}

void BM_ExportCsv(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedPlatform platform(bench::fullCatalogDrive());
    std::istringstream in;
    std::ostringstream out, err;
    ToolStreams streams{in, out, err, false};
    runCatalogTool(platform, {"export"}, streams);
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_ImportIntoEmptyDrive(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ScriptedPlatform platform(emptyDrive());
    std::istringstream in;
    std::ostringstream out, err;
    ToolStreams streams{in, out, err, false};
    state.ResumeTiming();
    runCatalogTool(platform, {"import", exportFile()}, streams);
  }
}
BENCHMARK(BM_ImportIntoEmptyDrive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Whole processes, output to a file each: the tool's CPU against cat's.
  constexpr int kRuns = 5;
  for (CatalogText catalog : bench::kCatalogTexts) {
    bench::printHeading(catalog, kRuns);
    setenv("MELVO_DRIVE", bench::fullCatalogDrive(catalog).c_str(), 1);
    std::vector<std::string> cat = {"cat"};
    for (const std::string& path : bench::letterFilePaths(catalog)) cat.push_back(path);
    bench::Paired cost = bench::inTurn(kRuns, [] { return bench::runCommand({toolPath(), "export"}); }, cat);
    bench::printRatio("export (csv), cpu", cost.ours.cpu, cost.reference.cpu, "cat letter files, cpu", 2.5);
  }
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    setenv("MELVO_DRIVE", emptyDrive().c_str(), 1);
    best = std::min(best, bench::commandCpuSeconds({toolPath(), "import", exportFile()}, 1));
  }
  std::printf("%-28s %8.2f ms   (limit 2000 ms)\n", "import, empty drive (CPU)", best * 1e3);
  fs::remove_all(bench::fullCatalogDrive() + "-empty");
  benchmark::Shutdown();
  return 0;
}
