// The album editor on a catalog at the full limits: the album scan's CPU
// time against that of `grep -c -F` for the album title over the same files
// (its whole process), and the rename over
// all 26 letter files against copying them and flushing each copy to disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include "album_editor/album_rename.h"
#include "album_editor/album_scan.h"
#include "bench/bench_support.h"
#include "catalog/letter_reading.h"
#include "platform/scripted_platform.h"

namespace {

using namespace melvo;

const char* const kBenchAlbum = "BENCH MIX";

// The full catalog with an album of 26 artists, one in each file.
const std::string& benchDrive() {
  static const std::string drive = [] {
    bench::markOneAlbumPerFile(kBenchAlbum);
    return bench::fullCatalogDrive();
  }();
  return drive;
}

LetterTable& letters() {
  static LetterTable table = [] {
    ScriptedPlatform platform(benchDrive());
    LetterTable read;
    readDfe(melvo::openCatalog(platform, "C:\\CATALOG"), read);
    return read;
  }();
  return table;
}

std::string scannedAlbum = kBenchAlbum;

void scanOnce() {
  ScriptedPlatform platform(benchDrive());
  auto table = std::make_unique<AlbumTable>();
  int found = scanAlbum(platform, "C:\\CATALOG", letters(), scannedAlbum, *table, nullptr);
  benchmark::DoNotOptimize(found);
}

// Every rename turns the album into the other name, so each one rewrites
// all 26 files.
void renameOnce() {
  static bool forth = true;
  ScriptedPlatform platform(benchDrive());
  const char* from = forth ? kBenchAlbum : "BENCH HITS";
  const char* to = forth ? "BENCH HITS" : kBenchAlbum;
  forth = !forth;
  if (!renameAlbumInFiles(platform, "C:\\CATALOG", letters(), from, to, nullptr).empty()) std::abort();
}

// The floor of a safe rewrite: read each file, write a copy, flush it.
void copyOnce() {
  std::vector<char> buffer(1 << 20);
  for (const std::string& path : bench::letterFilePaths()) {
    int in = ::open(path.c_str(), O_RDONLY);
    int out = ::open((path + ".copy").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t n = 0;
    while ((n = ::read(in, buffer.data(), buffer.size())) > 0)
      if (::write(out, buffer.data(), static_cast<size_t>(n)) != n) std::abort();
    ::fsync(out);
    ::close(out);
    ::close(in);
  }
}

void BM_AlbumScan(benchmark::State& state) {
  for (auto _ : state) scanOnce();
}
BENCHMARK(BM_AlbumScan)->Unit(benchmark::kMillisecond);

void BM_AlbumRename(benchmark::State& state) {
  for (auto _ : state) renameOnce();
}
BENCHMARK(BM_AlbumRename)->Unit(benchmark::kMillisecond);

void BM_CopyAndFlush(benchmark::State& state) {
  for (auto _ : state) copyOnce();
}
BENCHMARK(BM_CopyAndFlush)->Unit(benchmark::kMillisecond);

double grepSeconds(const std::string& title) {
  std::vector<std::string> grep = {"grep", "-c", "-F", title};
  for (const std::string& path : bench::letterFilePaths()) grep.push_back(path);
  return bench::commandCpuSeconds(grep);
}

}  // namespace

int main(int argc, char** argv) {
  benchDrive();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  bench::printRatio("album scan, cpu", bench::bestCpuSeconds(scanOnce), grepSeconds(kBenchAlbum),
                    "grep -c -F album title, cpu", 1.5);
  // A title that is part of every album line: every hit is looked at.
  scannedAlbum = "ALBUM";
  bench::printRatio("album scan, title everywhere", bench::bestCpuSeconds(scanOnce), grepSeconds("ALBUM"),
                    "grep -c -F ALBUM, cpu", 1.5);
  bench::printRatio("album rename, 26 files", bench::bestSeconds(renameOnce), bench::bestSeconds(copyOnce),
                    "copy and flush 26 files", 3);
  benchmark::Shutdown();
  return 0;
}
