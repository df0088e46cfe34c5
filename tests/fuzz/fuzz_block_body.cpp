// A letter file of any bytes, block by block: the export's plain view of a
// block gives what the readers give, and a body read one line at a time
// (as the check and the album rename read it) gives what the readers give
// wherever each line holds one reading.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/block_body.h"
#include "catalog/block_view.h"
#include "catalog/letter_reading.h"
#include "catalog/line_ends.h"

namespace {

void checkPlainView(const std::string& body, melvo::ArtistRecord& record) {
  melvo::BlockView view;
  if (!melvo::readPlainBlockBody(body, view)) return;
  melvo::FieldReader reader(body, melvo::FieldReader::Text::Part);
  melvo::readBlockBody(reader, record);
  if (static_cast<int>(view.songs.size()) != record.songCount ||
      static_cast<int>(view.albums.size()) != record.lastAlbum + 1)
    __builtin_trap();
  for (int i = 0; i < record.songCount; ++i)
    if (view.songs[i].title != record.songs[i].title || view.songs[i].album != record.songs[i].album)
      __builtin_trap();
  for (int j = 0; j <= record.lastAlbum; ++j)
    if (view.albums[j] != record.albums[j]) __builtin_trap();
}

bool same(const melvo::BodyLine& a, const melvo::BodyLine& b) {
  return a.kind == b.kind && a.title == b.title && a.album == b.album;
}

void checkLineByLine(const std::string& body) {
  std::vector<melvo::BodyLine> byLines;
  bool pastMarker = false;
  melvo::TextLine line;
  for (size_t pos = 0; melvo::nextLine(body, pos, body.size(), line);) {
    melvo::LineReading reading = melvo::readBodyLine(line.text, pastMarker);
    melvo::BodyLineKind kind = reading.line.kind;
    if (!reading.whole) return;  // the readers read on into the next line
    if (kind == melvo::BodyLineKind::End) break;
    pastMarker = pastMarker || kind == melvo::BodyLineKind::Marker;
    if (kind != melvo::BodyLineKind::Album || !reading.line.title.empty()) byLines.push_back(reading.line);
  }
  melvo::FieldReader reader(body, melvo::FieldReader::Text::Part);
  melvo::BodyLineReader lines(reader);
  size_t at = 0;
  for (melvo::BodyLine read; lines.next(read); ++at)
    if (at >= byLines.size() || !same(read, byLines[at])) __builtin_trap();
  if (at != byLines.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  melvo::BlockWalker walker(std::string(reinterpret_cast<const char*>(data), size));
  auto record = std::make_unique<melvo::ArtistRecord>();
  melvo::BlockSpan block;
  while (walker.next(block)) {
    std::string body = walker.body(block);
    checkPlainView(body, *record);
    checkLineByLine(body);
  }
  return 0;
}
