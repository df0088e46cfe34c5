#include "catalog_tool/catalog_files.h"

#include <algorithm>

#include "common/letter_files.h"
#include "platform/platform.h"

namespace melvo {

bool readStoredCatalog(const CatalogFiles& files, StoredCatalog& catalog) {
  catalog = StoredCatalog{};
  LetterTable table;
  if (!readDfe(files, table)) return false;
  Platform& platform = files.platform();
  for (int k = 0; k <= table.lastLetter; ++k) {
    StoredLetter letter;
    letter.name = table.slots[k].name;
    std::optional<MappedFile> file = platform.mapFile(filePath(files.path(), letter.name));
    letter.exists = file.has_value();
    if (file) {
      letter.file = std::move(*file);
      letter.bytes = letter.file.bytes();
    }
    // A final 1Ah byte is the end of the text, as for the readers.
    std::string_view text = letter.bytes;
    while (!text.empty() && text.back() == '\x1a') text.remove_suffix(1);
    BlockSpan span;
    size_t pos = 0;
    while (letter.blocks.size() < kMaxArtistsPerLetter && nextBlockSpan(text, pos, span)) {
      FieldReader line{std::string(span.headerLine) + "\n"};
      std::optional<BlockHeader> header = readHeader(line);
      StoredBlock block;
      block.mainName = header->mainName;
      block.secondPart = header->secondPart;
      block.rawHeader = header->rawLine;
      block.normalHeader = header->normal;
      block.begin = span.begin;
      block.bodyBegin = span.bodyBegin;
      block.end = pos = span.end;
      letter.blocks.push_back(std::move(block));
    }
    catalog.letters.push_back(std::move(letter));
  }
  // As the scan: letters in order, blocks in file order, at most 3,900.
  for (size_t l = 0; l < catalog.letters.size(); ++l)
    for (size_t b = 0; b < catalog.letters[l].blocks.size() && catalog.order.size() < kMaxArtists; ++b)
      catalog.order.emplace_back(static_cast<int>(l), static_cast<int>(b));
  std::stable_sort(catalog.order.begin(), catalog.order.end(), [&](auto a, auto b) {
    return textLess(catalog.letters[a.first].blocks[a.second].mainName,
                    catalog.letters[b.first].blocks[b.second].mainName);
  });
  return true;
}

void readStoredArtist(const StoredLetter& letter, const StoredBlock& block, ArtistRecord& scratch,
                      BlockView& view) {
  std::string_view body = std::string_view(letter.bytes).substr(block.bodyBegin, block.end - block.bodyBegin);
  if (!readPlainBlockBody(body, view)) {
    FieldReader reader{std::string(body)};
    readBlockBody(reader, scratch);
    view.songs.clear();
    view.albums.clear();
    for (int i = 0; i < scratch.songCount; ++i) view.songs.push_back({scratch.songs[i].title, scratch.songs[i].album});
    for (int j = 0; j <= scratch.lastAlbum; ++j) view.albums.push_back(scratch.albums[j]);
  }
  int16_t last = static_cast<int16_t>(view.albums.empty() ? 0 : view.albums.size() - 1);
  for (SongView& song : view.songs) song.album = std::clamp<int16_t>(song.album, 0, last);
}

}  // namespace melvo
