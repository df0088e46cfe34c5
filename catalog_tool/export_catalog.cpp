#include "catalog_tool/export_catalog.h"

#include <array>

#include "catalog_tool/catalog_files.h"
#include "catalog_tool/progress_bar.h"
#include "catalog_tool/text_rules.h"

namespace melvo {
namespace {

constexpr size_t kChunk = 1 << 20;

// Bytes that a CSV field takes as they are.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != ',' && c != '"';
  return plain;
}();

bool plainAscii(std::string_view text) {
  for (char c : text)
    if (!kPlain[static_cast<unsigned char>(c)]) return false;
  return true;
}

// The fields of an artist and of its albums, each followed by its comma,
// made once for all the artist's rows.
struct CsvArtist {
  std::string prefix;
  std::vector<std::string> albums;
};

void appendCsvField(std::string& out, std::string_view cp437) {
  if (plainAscii(cp437)) {
    out += cp437;
    return;
  }
  std::string utf8;
  appendAsUtf8(utf8, cp437);
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
    out += utf8;
    return;
  }
  out += '"';
  for (char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvRow(std::string& out, const CsvArtist& artist, int album, const SongView& song) {
  out += artist.prefix;
  out += album < 0 ? std::string_view(",") : std::string_view(artist.albums[album]);
  if (song.ascii)  // a plain line holds no comma or quote either
    out += song.title;
  else
    appendCsvField(out, song.title);
  out += "\r\n";
}

void appendJsonString(std::string& out, std::string_view cp437) {
  std::string utf8;
  appendAsUtf8(utf8, cp437);
  out += '"';
  for (char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

void appendCsvArtist(std::string& out, const StoredBlock& block, const BlockView& view, CsvArtist& artist) {
  artist.prefix.clear();
  appendCsvField(artist.prefix, block.header.mainName);
  artist.prefix += ',';
  appendCsvField(artist.prefix, block.header.secondPart);
  artist.prefix += ',';
  artist.albums.resize(view.albums.size());
  for (size_t j = 0; j < view.albums.size(); ++j) {
    artist.albums[j].clear();
    appendCsvField(artist.albums[j], view.albums[j]);
    artist.albums[j] += ',';
  }
  std::vector<bool> used(view.albums.size(), false);
  bool anySong = false;
  for (const SongView& song : view.songs) {
    if (song.title.empty()) continue;
    anySong = true;
    int album = view.albums.empty() ? -1 : song.album;
    if (album >= 0) used[album] = true;
    appendCsvRow(out, artist, album, song);
  }
  for (size_t j = 0; j < view.albums.size(); ++j)
    if (!used[j]) appendCsvRow(out, artist, static_cast<int>(j), SongView{"", 0, true});
  if (!anySong && view.albums.empty()) appendCsvRow(out, artist, -1, SongView{"", 0, true});
}

// An artist without albums keeps its songs in an album without a title.
void appendJsonAlbum(std::string& out, std::string_view title, const BlockView& view, int album) {
  out += "{\"title\": ";
  appendJsonString(out, title);
  out += ", \"songs\": [";
  bool first = true;
  for (const SongView& song : view.songs) {
    if (song.album != album || song.title.empty()) continue;
    if (!first) out += ", ";
    first = false;
    appendJsonString(out, song.title);
  }
  out += "]}";
}

void appendJsonArtist(std::string& out, const StoredBlock& artist, const BlockView& view, bool first) {
  out += first ? "\n{\"main\": " : ",\n{\"main\": ";
  appendJsonString(out, artist.header.mainName);
  out += ", \"second\": ";
  appendJsonString(out, artist.header.secondPart);
  out += ", \"albums\": [";
  if (view.albums.empty()) {
    bool songs = false;
    for (const SongView& song : view.songs) songs = songs || !song.title.empty();
    if (songs) appendJsonAlbum(out, "", view, 0);
  }
  for (size_t j = 0; j < view.albums.size(); ++j) {
    if (j > 0) out += ", ";
    appendJsonAlbum(out, view.albums[j], view, static_cast<int>(j));
  }
  out += "]}";
}

}  // namespace

bool exportCatalog(const StoredCatalog& catalog, ExportFormat format, std::ostream& out,
                   ProgressBar& progress) {
  std::string text;
  text.reserve(kChunk + 65536);
  text += format == ExportFormat::Csv ? std::string(kCsvHeader) + "\r\n"
                                      : "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [";
  ArtistRecord scratch;
  BlockView view;
  CsvArtist csv;
  size_t done = 0;
  for (auto [l, b] : catalog.order) {
    const StoredLetter& letter = catalog.letters[l];
    const StoredBlock& block = letter.blocks[b];
    readStoredArtist(letter, block, scratch, view);
    if (format == ExportFormat::Csv)
      appendCsvArtist(text, block, view, csv);
    else
      appendJsonArtist(text, block, view, done == 0);
    if (text.size() >= kChunk) {
      if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
      text.clear();
    }
    progress.advance(++done);
  }
  if (format == ExportFormat::Json) text += "\n]}\n";
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  progress.finish();
  return static_cast<bool>(out);
}

}  // namespace melvo
