// melvo-catalog import of a folder of 20,000 small tagged music files of
// every format, warm cache: its wall time against reading the first 64 KB
// of each of those files in the same run (at most 2x), files a second (at
// least 5,000) and the tool's peak memory as a process (under 50 MB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/bench_support.h"
#include "bench/pty_session.h"
#include "catalog_tool/catalog_tool.h"
#include "platform/scripted_platform.h"
#include "tools/music_file_generator.h"

namespace {

using namespace melvo;
namespace fs = std::filesystem;

// 1,000 artists with 20 songs each, on two albums.
constexpr int kFiles = 20000;
constexpr int kSongsPerAlbum = 10;

std::string scratch(const char* name) {
  std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// Artist/Album/NN - Title.ext, the formats in turn.
const std::string& musicFolder() {
  // The first call writes all the files, so callers ask for the folder once before they start a
  // clock.
  static const std::string folder = [] {
    std::string root = scratch("melvo-bench-music");
    // atexit takes a plain function, so the lambda can capture nothing and the path has to be
    // static. It is built before the handler is registered and so outlives it.
    static std::string removed;
    removed = root;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(removed, ignored);
    });
    for (int i = 0; i < kFiles; ++i) {
      // File 4637 gives artist 231, album 1 and track 8. As 231 % 26 is 23, the letter is X, and
      // the path is "Xrtist 231/Album 2/08 - Song." with the extension of its format.
      int artist = i / (2 * kSongsPerAlbum), album = i / kSongsPerAlbum % 2, track = i % kSongsPerAlbum + 1;
      std::string artistName = std::string(1, static_cast<char>('A' + artist % 26)) + "rtist " + std::to_string(artist);
      std::string albumName = "Album " + std::to_string(album + 1);
      MusicFormat format = kMusicFormats[i % std::size(kMusicFormats)];
      std::string dir = root + "/" + artistName + "/" + albumName;
      // Files are made in rising order, so track 1 is the first of its folder and the other nine
      // find it there.
      if (track == 1) fs::create_directories(dir);
      MusicTagValues tags;
      // The number of the song is in the tag alone; the file name says just "Song", so it cannot
      // stand in for the title.
      tags.title = {"Song number " + std::to_string(i)};
      tags.artist = {artistName};
      tags.album = {albumName};
      std::string path = dir + "/" + (track < 10 ? "0" : "") + std::to_string(track) + " - Song." +
                         musicFormatExtension(format);
      if (!writeMusicFile(path, format, tags)) std::abort();
    }
    return root;
  }();
  return folder;
}

// A drive with an empty catalog, made afresh.
std::string emptyDrive() {
  // The path is the same for every call, so a new call also empties the drive that an earlier one
  // returned.
  static const std::string root = scratch("melvo-bench-music-drive");
  fs::remove_all(root);
  fs::create_directories(root + "/CATALOG");
  fs::create_directories(root + "/MELVO");
  std::ofstream(root + "/CUSTOM.MLV", std::ios::binary) << "C:\\CATALOG\r\nC:\\MELVO\r\n\r\n 0 \r\n";
  // Opened and closed at once, which leaves a DFE of zero bytes.
  std::ofstream(root + "/CATALOG/DFE", std::ios::binary);
  return root;
}

// What the latest import printed; main shows it once, after its timed runs.
std::string importSummary;

void importFolder(const std::string& drive) {
  ScriptedPlatform platform(drive);
  std::istringstream in;
  std::ostringstream out, err;
  ToolStreams streams{in, out, err, false};
  runCatalogTool(platform, {"import", musicFolder()}, streams);
  importSummary = out.str();
}

// The floor: the folder walked and the first 64 KB of each file read.
void readFirst64KB() {
  // Static, so that its allocation is not paid again in each timed pass.
  static std::vector<char> buffer(64 * 1024);
  size_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(musicFolder())) {
    if (!entry.is_regular_file()) continue;
    int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    // One read a file is enough for a floor: a shorter file just gives fewer bytes, and a failed
    // read counts as none.
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    bytes += got > 0 ? static_cast<size_t>(got) : 0;
  }
  benchmark::DoNotOptimize(bytes);
}

void BM_ImportMusicFolder(benchmark::State& state) {
  musicFolder();
  for (auto _ : state) {
    // Each import needs an empty catalog, and emptying the drive is not part of what is measured.
    state.PauseTiming();
    std::string drive = emptyDrive();
    state.ResumeTiming();
    importFolder(drive);
  }
}
// The count is fixed because the library would otherwise choose its own, and each round handles
// all 20,000 files.
BENCHMARK(BM_ImportMusicFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadFirst64KB(benchmark::State& state) {
  musicFolder();
  for (auto _ : state) readFirst64KB();
}
BENCHMARK(BM_ReadFirst64KB)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string toolPath() {
  // Two levels up from the running program, then into bin: a benchmark at /b/bench/x runs
  // /b/bin/melvo-catalog.
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "melvo-catalog").string();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  musicFolder();
  readFirst64KB();  // the cache warmed
  double floor = bench::bestSeconds(readFirst64KB, 5);
  double ours = 1e9;
  for (int run = 0; run < 5; ++run) {
    std::string drive = emptyDrive();
    // Written out because bestSeconds would time its whole function, the emptying of the drive
    // included; here the clock starts after it.
    auto start = std::chrono::steady_clock::now();
    importFolder(drive);
    ours = std::min(ours, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("%s", importSummary.c_str());
  bench::printRatio("import of 20,000 files", ours, floor, "first 64 KB of each", 2.0);
  std::printf("%-28s %8.0f files/s (at least 5000)\n", "import", kFiles / ours);
  // runCommand passes this process's environment on, so the variable has to be set before the tool
  // is started.
  setenv("MELVO_DRIVE", emptyDrive().c_str(), 1);
  bench::CommandCost process = bench::bestCommandCost({toolPath(), "import", musicFolder()}, 3);
  // The peak is the largest of the three runs and the wall time the smallest. Kilobytes over 1024
  // give megabytes.
  std::printf("%-28s %8.1f MB (under 50 MB), %.2f ms wall\n", "import as a process, peak",
              process.peakKilobytes / 1024.0, process.wall * 1e3);
  benchmark::Shutdown();
  return 0;
}
