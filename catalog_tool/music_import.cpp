#include "catalog_tool/music_import.h"

#include <algorithm>

#include "catalog_tool/catalog_tool.h"
#include "catalog_tool/music_rows.h"
#include "catalog_tool/music_tags.h"
#include "catalog_tool/progress_bar.h"
#include "platform/folder_walk.h"

namespace melvo {
namespace {

// A path as a message shows it: control bytes as '?', so that no file
// name can drive the terminal.
std::string shownPath(const std::string& path) {
  std::string shown = path;
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

std::string counted(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

MusicFolder readMusicFolder(const std::string& folder, bool fromFolders, std::ostream& err, bool errIsTerminal) {
  MusicFolder result;
  FolderListing listing = listFolder(folder, [](std::string_view name) { return isMusicFileName(name); });
  if (!listing.error.empty()) {
    result.error = "cannot read " + shownPath(folder) + ": " + listing.error;
    return result;
  }
  ProgressBar progress(err, errIsTerminal, listing.files.size(), "reading", 500);
  result.paths.reserve(listing.files.size());
  ImportRow row;
  MusicTags tags;
  for (size_t i = 0; i < listing.files.size(); ++i) {
    const FoundFile& found = listing.files[i];
    int line = static_cast<int>(i + 1);
    result.paths.push_back(found.path);
    std::string reason = found.refusal;
    if (reason.empty()) {
      std::optional<ReadOnlyFile> file = ReadOnlyFile::open(found.openPath, reason);
      tags = MusicTags{};
      if (file) reason = readMusicTags(*file, found.openPath, tags);
      if (reason.empty()) reason = musicRow(tags, found.treePath, fromFolders, row);
    }
    if (reason.empty()) {
      row.line = line;
      result.rows.push_back(std::move(row));
      row = ImportRow{};
    } else {
      result.refused.push_back({line, std::move(reason)});
    }
    progress.advance(i + 1);
  }
  progress.finish();
  return result;
}

int reportMusicImport(const MusicFolder& folder, ImportResult& result, std::ostream& out, std::ostream& err) {
  std::vector<Refusal> refused = folder.refused;
  refused.insert(refused.end(), result.refused.begin(), result.refused.end());
  std::stable_sort(refused.begin(), refused.end(), [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
  for (const Refusal& refusal : refused)
    err << shownPath(folder.paths[static_cast<size_t>(refusal.line - 1)]) << ": " << refusal.reason << '\n';
  out << "read " << counted(folder.paths.size(), "file", "files") << ": added "
      << counted(result.artists, "artist", "artists") << ", " << counted(result.albums, "album", "albums") << ", "
      << counted(result.songs, "song", "songs") << "; " << counted(refused.size(), "file refused", "files refused")
      << '\n';
  return refused.empty() ? kDone : kReported;
}

}  // namespace melvo
