#include "catalog_tool/music_import.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "catalog_tool/catalog_tool.h"
#include "catalog_tool/music_rows.h"
#include "catalog_tool/music_tags.h"
#include "catalog_tool/progress_bar.h"
#include "platform/folder_walk.h"

namespace melvo {
namespace {

std::string counted(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What one file gave: a row, or the reason it gave none.
struct FileResult {
  ImportRow row;
  std::string refusal;
  std::pair<uint64_t, uint64_t> identity{0, 0};
};

void readOneFile(const FoundFile& found, bool fromFolders, FileResult& result) {
  result.refusal = found.refusal;
  if (!result.refusal.empty()) return;
  std::optional<ReadOnlyFile> file = ReadOnlyFile::open(found.openPath, result.refusal);
  if (!file) return;
  result.identity = file->identity();
  MusicTags tags;
  result.refusal = readMusicTags(*file, found.openPath, tags);
  if (result.refusal.empty()) result.refusal = musicRow(tags, found.treePath, fromFolders, result.row);
}

// Opening each file and TagLib's work on it are most of an import's time:
// they are shared among a few threads, each file's result kept in its place.
void readFiles(const std::vector<FoundFile>& files, bool fromFolders, std::vector<FileResult>& results,
               ProgressBar& progress) {
  std::atomic<size_t> next{0}, done{0};
  auto work = [&] {
    for (size_t i; (i = next++) < files.size(); ++done) readOneFile(files[i], fromFolders, results[i]);
  };
  unsigned helpers = std::min(std::max(std::thread::hardware_concurrency(), 1u), 8u) - 1;
  if (files.size() < 64) helpers = 0;
  // The empty bar at once: the threads may leave this one few files to draw between.
  progress.advance(0);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
  // This thread works too, and draws the bar between its files.
  for (size_t i; (i = next++) < files.size(); ++done) {
    readOneFile(files[i], fromFolders, results[i]);
    progress.advance(done);
  }
  for (std::thread& thread : threads) thread.join();
  progress.advance(files.size());
}

}  // namespace

MusicFolder readMusicFolder(const std::string& folder, bool fromFolders, std::ostream& bar, bool errIsTerminal) {
  MusicFolder result;
  FolderListing listing = listFolder(folder, [](std::string_view name) { return isMusicFileName(name); });
  if (!listing.error.empty()) {
    result.error = folder + ": " + listing.error;
    return result;
  }
  ProgressBar progress(bar, errIsTerminal, listing.files.size(), "reading", 500);
  std::vector<FileResult> results(listing.files.size());
  readFiles(listing.files, fromFolders, results, progress);
  progress.finish();
  // A file reached again by another path (a link inside the folder, a
  // hard link) was read already.
  std::set<std::pair<uint64_t, uint64_t>> seen;
  for (size_t i = 0; i < results.size(); ++i) {
    FileResult& file = results[i];
    if (file.identity.second != 0 && !seen.insert(file.identity).second) continue;
    result.paths.push_back(std::move(listing.files[i].path));
    int line = static_cast<int>(result.paths.size());
    if (file.refusal.empty()) {
      file.row.line = line;
      result.rows.push_back(std::move(file.row));
    } else {
      result.refused.push_back({line, std::move(file.refusal)});
    }
  }
  return result;
}

int reportMusicImport(const MusicFolder& folder, ImportResult& result, std::ostream& out, std::ostream& err) {
  std::vector<Refusal> refused = folder.refused;
  refused.insert(refused.end(), result.refused.begin(), result.refused.end());
  std::stable_sort(refused.begin(), refused.end(), [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
  for (const Refusal& refusal : refused)
    err << folder.paths[static_cast<size_t>(refusal.line - 1)] << ": " << refusal.reason << '\n';
  out << "read " << counted(folder.paths.size(), "file", "files") << ": added "
      << counted(result.artists, "artist", "artists") << ", " << counted(result.albums, "album", "albums") << ", "
      << counted(result.songs, "song", "songs") << "; " << counted(refused.size(), "file refused", "files refused")
      << '\n';
  return refused.empty() ? kDone : kReported;
}

}  // namespace melvo
