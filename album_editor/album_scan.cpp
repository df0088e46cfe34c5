#include "album_editor/album_scan.h"

#include <vector>

#include "catalog/block_view.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "platform/platform.h"
#include "catalog/text_search.h"

namespace melvo {
namespace {

// Whether the text at `at` may be a field that is the title alone: only
// blanks between it and a line end, a comma or a quote on either side.
bool mayBeField(std::string_view text, size_t at, size_t length) {
  auto separates = [](char c) { return c == '\r' || c == '\n' || c == ',' || c == '"'; };
  size_t before = at;
  while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
  size_t after = at + length;
  while (after < text.size() && text[after] == ' ') ++after;
  return (before == 0 || separates(text[before - 1])) && (after == text.size() || separates(text[after]));
}

// Where the album title may stand as a field. A block without one of these
// cannot hold the album, so only the blocks around them are read in full.
// Readers drop NUL bytes inside fields, so a text holding one is read
// whole: then `whole` is set and the offsets do not matter.
std::vector<size_t> titleOffsets(std::string_view text, const std::string& title, bool& whole) {
  std::vector<size_t> offsets;
  whole = false;
  for (size_t at = findTextOrNul(text, title); at != std::string::npos; at = findTextOrNul(text, title, at + 1)) {
    if (text[at] == '\0') {
      whole = true;
      break;
    }
    if (mayBeField(text, at, title.size())) offsets.push_back(at);
  }
  return offsets;
}

// A block's songs and albums, read as the readers read them: straight from
// the bytes when its lines are plain, else through `record`.
void readBlock(std::string_view body, ArtistRecord& record, BlockView& view) {
  if (readPlainBlockBody(body, view)) return;
  FieldReader reader(std::string(body), FieldReader::Text::Part);
  readBlockBody(reader, record);
  view = BlockView{};
  for (int i = 0; i < record.songCount; ++i) view.songs.push_back({record.songs[i].title, record.songs[i].album});
  for (int j = 0; j <= record.lastAlbum; ++j) view.albums.push_back(record.albums[j]);
}

}  // namespace

int scanAlbum(Platform& platform, const std::string& filesPath, const LetterTable& letters,
              const std::string& album, AlbumTable& table,
              const std::function<void(const std::string&)>& showLetter,
              std::vector<std::string>* unreadable) {
  table = AlbumTable{};
  int found = 0;
  ArtistRecord record;
  BlockView view;
  for (int k = 0; k <= letters.lastLetter && !letters.slots[k].name.empty(); ++k) {
    const std::string& letter = letters.slots[k].name;
    if (showLetter) showLetter(letter);
    std::string path = filePath(filesPath, letter);
    std::optional<MappedFile> file = platform.mapFile(path, Platform::MapPages::AsRead);
    if (!file && unreadable != nullptr && platform.fileExists(path)) unreadable->push_back(letter);
    if (!file || album.empty()) continue;
    BlockWalker walker(FieldReader::Borrowed{}, file->bytes());
    std::string_view text = walker.text();
    bool whole = false;
    std::vector<size_t> offsets = titleOffsets(text, album, whole);
    if (!whole && offsets.empty()) continue;
    size_t next = 0;
    BlockSpan block;
    // Blocks before the next candidate are passed, their headers unread.
    while (walker.pass(block)) {
      if (!whole) {
        while (next < offsets.size() && offsets[next] < block.bodyStart) ++next;
        if (next == offsets.size()) break;
        if (offsets[next] >= block.end) continue;
      }
      block.header = walker.header(block);
      readBlock(text.substr(block.bodyStart, block.end - block.bodyStart), record, view);
      for (size_t j = 0; j < view.albums.size(); ++j) {
        if (view.albums[j] != album) continue;
        for (const SongView& song : view.songs) {
          if (song.album != static_cast<int>(j) || song.title.empty()) continue;
          if (found < kAlbumLines)
            table.lines[found] = AlbumLine{block.header.mainName, block.header.secondPart, std::string(song.title)};
          ++found;
        }
      }
    }
  }
  return found;
}

}  // namespace melvo
