// The block walker and the browser's fast scanner fed the same bytes: the
// scanner's fields (choices by the first byte) are those of the field
// reader, its headers and whole-block skips are the walker's blocks, and
// where the walker finds well-formed blocks within the limits the search
// by album finds exactly the songs the walker reads.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/search_engine.h"
#include "browser/search_scanner.h"
#include "catalog/block_body.h"
#include "catalog/letter_reading.h"
#include "fuzz_platform.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

void sameFields(unsigned choice, const std::string& text) {
  melvo::FieldReader reader(text);
  melvo::FieldScanner scanner(text);
  for (int step = 0; step < 4000 && !reader.atEnd(); ++step) {
    check(reader.atEnd() == scanner.atEnd());
    switch ((choice >> (step % 7)) % 3) {
      case 0: {
        std::optional<std::string> expected = reader.readField();
        std::string_view got;
        check(expected.has_value() == scanner.field(got));
        check(!expected || *expected == got);
        break;
      }
      case 1: {
        std::optional<int16_t> expected = reader.readIntegerField();
        int16_t got = 0;
        check(expected.has_value() == scanner.integerField(got));
        check(!expected || *expected == got);
        break;
      }
      default: {
        std::optional<melvo::BlockHeader> expected = melvo::readHeader(reader);
        std::string mainName, secondPart;
        check(expected.has_value() == scanner.header(mainName, secondPart));
        check(!expected || (expected->mainName == mainName && expected->secondPart == secondPart));
      }
    }
  }
  check(reader.atEnd() == scanner.atEnd());
}

// Whether the song lines end at an album marker (without one, the field
// reading of the songs runs on past the end line).
bool hasMarker(const std::string& body) {
  melvo::FieldReader reader(body, melvo::FieldReader::Text::Part);
  for (;;) {
    std::optional<std::string> title = reader.readField();
    if (!title) return false;
    if (melvo::isAlbumMarker(*title)) return true;
    reader.readIntegerField();
  }
}

// Where the scanner passes a whole block at once, it ends where the walker
// ends that block, and both read the same header.
void sameBlockEnds(const std::string& text) {
  melvo::BlockWalker walker(text);
  std::string_view all = walker.text();
  melvo::BlockSpan block;
  for (size_t begin = 0; walker.next(block); begin = block.end) {
    melvo::FieldScanner scanner(all.substr(begin), melvo::FieldReader::Text::Part);
    std::string mainName, secondPart;
    check(scanner.header(mainName, secondPart));
    check(mainName == block.header.mainName && secondPart == block.header.secondPart);
    check(begin + scanner.position() == block.bodyStart);
    if (scanner.skipBlockBefore(all.size() - begin)) check(begin + scanner.position() == block.end && block.closed);
  }
}

struct Tables {
  melvo::ArtistRecord record;
  melvo::browser::ResultStore results;
  melvo::LetterTable letters;
};

// The songs of `album` as the walker reads them, or nothing when a block
// is one the two may read apart: a quote or a NUL, a block past the limits or
// without its marker, a block whose fields do not end at its end line,
// blocks past the 150th.
std::optional<std::vector<melvo::browser::SearchResult>> walkerAlbumSongs(const std::string& text,
                                                                          std::string& album,
                                                                          melvo::ArtistRecord& record) {
  // The loader makes titles of quoted fields and of fields that lost NUL
  // bytes fit to be written again; the search takes fields as they are.
  if (text.find_first_of(std::string("\"\0", 2)) != std::string::npos) return std::nullopt;
  melvo::BlockWalker walker(text);
  melvo::BlockSpan block;
  std::vector<std::pair<melvo::BlockSpan, std::string>> blocks;
  while (walker.next(block)) {
    std::string body = walker.body(block);
    if (!melvo::blockWithinLimits(body) || !hasMarker(body)) return std::nullopt;
    melvo::FieldReader reader(body, melvo::FieldReader::Text::Part);
    melvo::readBlockBody(reader, record);
    if (!reader.atEnd()) return std::nullopt;
    if (album.empty() && record.lastAlbum >= 0) album = record.albums[0];
    blocks.emplace_back(block, body);
  }
  if (!walker.rest().empty() || album.empty()) return std::nullopt;
  std::vector<melvo::browser::SearchResult> found;
  for (const auto& [span, body] : blocks) {
    melvo::FieldReader reader(body, melvo::FieldReader::Text::Part);
    melvo::readBlockBody(reader, record);
    for (int j = 0; j <= record.lastAlbum; ++j) {
      if (record.albums[j] != album) continue;
      for (int i = 0; i < record.songCount; ++i)
        if (record.songs[i].album == j && !record.songs[i].title.empty())
          found.push_back({span.header.mainName, span.header.secondPart, record.songs[i].title, 0});
    }
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  sameFields(data[0], text);
  sameBlockEnds(text);

  auto tables = std::make_unique<Tables>();
  std::string album;
  std::optional<std::vector<melvo::browser::SearchResult>> expected = walkerAlbumSongs(text, album, tables->record);
  if (!expected || expected->size() > static_cast<size_t>(melvo::browser::kResultLimit)) return 0;
  melvo::fuzzing::FuzzPlatform platform(text);
  tables->letters.slots[0].name = "A";
  tables->letters.lastLetter = 0;
  melvo::browser::findSongsByAlbum(platform, "C:", tables->letters, album, tables->results, {});
  check(tables->results.last + 1 == static_cast<int>(expected->size()));
  for (size_t i = 0; i < expected->size(); ++i) {
    const melvo::browser::SearchResult& got = tables->results.entries[i];
    check(got.mainName == (*expected)[i].mainName && got.secondPart == (*expected)[i].secondPart &&
          got.title == (*expected)[i].title);
  }
  return 0;
}
