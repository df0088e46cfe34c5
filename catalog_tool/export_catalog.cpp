#include "catalog_tool/export_catalog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "catalog_tool/catalog_files.h"
#include "catalog_tool/export_filter.h"
#include "catalog_tool/progress_bar.h"
#include "catalog/cpu_features.h"
#include "catalog/text_rules.h"

namespace melvo {
namespace {

constexpr size_t kChunk = 1 << 20;

// Bytes that a CSV field takes as they are.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != ',' && c != '"';
  return plain;
}();

#if defined(__x86_64__)
#define MELVO_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))

// Whether a text of at most 64 bytes holds only bytes kPlain takes, in one
// look read under a mask.
MELVO_AVX512 bool shortPlainWithAvx512(std::string_view text) {
  __mmask64 inText = text.size() == 64 ? ~0ull : (1ull << text.size()) - 1;
  __m512i v = _mm512_maskz_loadu_epi8(inText, text.data());
  __mmask64 odd = _mm512_cmplt_epu8_mask(v, _mm512_set1_epi8(0x20)) |
                  _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(0x7F)) |
                  _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(',')) |
                  _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('"'));
  return (odd & inText) == 0;
}
#endif

const bool kWideCopies = cpuHasAvx512Short();

bool plainAscii(std::string_view text) {
#if defined(__x86_64__)
  if (kWideCopies && text.size() <= 64) return shortPlainWithAvx512(text);
#endif
  for (char c : text)
    if (!kPlain[static_cast<unsigned char>(c)]) return false;
  return true;
}

// What each of an artist's rows starts with, made once for all of them:
// its two fields, each followed by its comma, and each album's field (the
// title itself when it is plain, else the field made of it).
struct CsvArtist {
  std::string names;
  std::vector<std::string_view> albums;
  std::vector<std::string> madeAlbums;
  std::string field;       // one title that is not plain ASCII
  std::vector<char> used;  // whether a row names the album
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

// Room is made this much larger than asked: a copy may write a whole
// vector past the bytes it puts there.
constexpr size_t kSlack = 64;

#if defined(__x86_64__)
// Sixty-four bytes at a time, the last piece read under a mask (so that
// nothing past the text is read) and stored whole into the slack.
inline uint64_t below64(size_t bit) { return bit >= 64 ? ~0ull : (1ull << bit) - 1; }

MELVO_AVX512 inline char* putWithAvx512(char* out, const char* from, size_t size) {
  // A short text in a half vector: a whole one would more often end in the
  // next cache line.
  if (size <= 32) {
    __m256i text = _mm256_maskz_loadu_epi8(static_cast<__mmask32>(below64(size)), from);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), text);
    return out + size;
  }
  for (; size > 64; size -= 64, from += 64, out += 64) _mm512_storeu_si512(out, _mm512_loadu_si512(from));
  _mm512_storeu_si512(out, _mm512_maskz_loadu_epi8(below64(size), from));
  return out + size;
}
#endif

// Copies a short text into room already made: sixteen bytes at a time,
// the last sixteen (or eight, or four) overlapping what came before.
char* put(char* out, std::string_view text) {
  const char* from = text.data();
  size_t size = text.size();
#if defined(__x86_64__)
  if (kWideCopies) return putWithAvx512(out, from, size);
#endif
  if (size >= 16) {
    for (size_t i = 0; i + 16 < size; i += 16) std::memcpy(out + i, from + i, 16);
    std::memcpy(out + size - 16, from + size - 16, 16);
  } else if (size >= 8) {
    std::memcpy(out, from, 8);
    std::memcpy(out + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + size - 4, from + size - 4, 4);
  } else {
    for (size_t i = 0; i < size; ++i) out[i] = from[i];
  }
  return out + size;
}

// The output gathered in a buffer that is never filled first, written out
// a megabyte at a time.
class Output {
 public:
  explicit Output(std::ostream& out) : out_(out) {}
  // Where `bytes` more go; done() takes the end of what was written there.
  char* room(size_t bytes) {
    bytes += kSlack;
    if (size_ + bytes > capacity_) grow(bytes);
    return buffer_.get() + size_;
  }
  void done(char* end) {
    size_ = static_cast<size_t>(end - buffer_.get());
    if (size_ >= kChunk) flush();
  }
  void append(std::string_view text) { done(put(room(text.size()), text)); }
  // False when the output could not be written.
  bool flush() {
    if (ok_ && size_ > 0) ok_ = static_cast<bool>(out_.write(buffer_.get(), static_cast<std::streamsize>(size_)));
    size_ = 0;
    return ok_;
  }

 private:
  void grow(size_t bytes) {
    size_t capacity = std::max(2 * kChunk, size_ + bytes);
    std::unique_ptr<char[]> bigger = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
  }

  std::ostream& out_;
  std::unique_ptr<char[]> buffer_;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool ok_ = true;
};

// A row: the artist's names, the album's field (none for -1) and its
// comma, the song's field, CR LF.
char* putCsvRow(char* out, const CsvArtist& artist, int album, const SongView& song, std::string& field) {
  out = put(out, artist.names);
  if (album >= 0) out = put(out, artist.albums[album]);
  *out++ = ',';
  if (song.ascii) {  // a plain line holds no comma or quote either
    out = put(out, song.title);
  } else {
    field.clear();
    appendCsvField(field, song.title);
    out = put(out, field);
  }
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

// One row per song with a title, in stored order; marks the albums used.
char* songRows(char* end, CsvArtist& artist, const BlockView& view, bool& anySong) {
  for (const SongView& song : view.songs) {
    if (song.title.empty()) continue;
    anySong = true;
    int album = view.albums.empty() ? -1 : song.album;
    if (album >= 0) artist.used[album] = true;
    end = putCsvRow(end, artist, album, song, artist.field);
  }
  return end;
}

#if defined(__x86_64__)
// The same with the copies of plain rows in line.
MELVO_AVX512 char* songRowsWithAvx512(char* end, CsvArtist& artist, const BlockView& view, bool& anySong) {
  // The names, the same at the start of every row, are read once.
  const size_t namesSize = artist.names.size();
  const bool shortNames = namesSize <= 64, halfNames = namesSize <= 32;
  __m512i names = _mm512_maskz_loadu_epi8(shortNames ? below64(namesSize) : 0, artist.names.data());
  __m256i namesHalf = _mm256_maskz_loadu_epi8(static_cast<__mmask32>(halfNames ? below64(namesSize) : 0),
                                              artist.names.data());
  for (const SongView& song : view.songs) {
    if (song.title.empty()) continue;
    anySong = true;
    int album = view.albums.empty() ? -1 : song.album;
    if (album >= 0) artist.used[album] = true;
    if (!song.ascii) {
      end = putCsvRow(end, artist, album, song, artist.field);
      continue;
    }
    if (halfNames) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(end), namesHalf);
      end += namesSize;
    } else if (shortNames) {
      _mm512_storeu_si512(end, names);
      end += namesSize;
    } else {
      end = putWithAvx512(end, artist.names.data(), namesSize);
    }
    if (album >= 0) end = putWithAvx512(end, artist.albums[album].data(), artist.albums[album].size());
    *end++ = ',';
    end = putWithAvx512(end, song.title.data(), song.title.size());
    *end++ = '\r';
    *end++ = '\n';
  }
  return end;
}
#endif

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

void appendCsvArtist(Output& out, const StoredBlock& block, const BlockView& view, CsvArtist& artist) {
  artist.names.clear();
  appendCsvField(artist.names, block.header.mainName);
  artist.names += ',';
  appendCsvField(artist.names, block.header.secondPart);
  artist.names += ',';
  artist.albums.resize(view.albums.size());
  artist.madeAlbums.resize(view.albums.size());
  size_t widest = 0;
  for (size_t j = 0; j < view.albums.size(); ++j) {
    // A plain line holds no comma or quote either.
    if (view.asciiAlbums || plainAscii(view.albums[j])) {
      artist.albums[j] = view.albums[j];
    } else {
      artist.madeAlbums[j].clear();
      appendCsvField(artist.madeAlbums[j], view.albums[j]);
      artist.albums[j] = artist.madeAlbums[j];
    }
    widest = std::max(widest, artist.albums[j].size());
  }
  // Room for all the artist's rows at once (a title grows at most to three
  // bytes a character in UTF-8, with quotes; the titles are parts of the
  // block's lines, or shorter than them), then no check per row.
  size_t room = (view.songs.size() + view.albums.size() + 1) * (artist.names.size() + widest + 5) +
                3 * (block.end - block.bodyBegin);
  char* end = out.room(room);
  artist.used.assign(view.albums.size(), false);
  bool anySong = false;
#if defined(__x86_64__)
  if (kWideCopies) {
    end = songRowsWithAvx512(end, artist, view, anySong);
  } else {
    end = songRows(end, artist, view, anySong);
  }
#else
  end = songRows(end, artist, view, anySong);
#endif
  for (size_t j = 0; j < view.albums.size(); ++j)
    if (!artist.used[j]) end = putCsvRow(end, artist, static_cast<int>(j), SongView{"", 0, true}, artist.field);
  if (!anySong && view.albums.empty()) end = putCsvRow(end, artist, -1, SongView{"", 0, true}, artist.field);
  out.done(end);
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

// Asks for the first kilobyte and the last line of an artist's block ahead
// of its turn: the artists go in the artist list's order, which jumps from
// block to block, so that no run of reads foretells where the next starts
// (within the block the processor sees the run).
void prefetchBlock(const StoredCatalog& catalog, const std::pair<int, int>& at) {
  const StoredLetter& letter = catalog.letters[at.first];
  const StoredBlock& block = letter.blocks[at.second];
  const char* bytes = letter.bytes().data();
  for (size_t line = block.begin; line < block.end && line < block.begin + 1024; line += 64)
    __builtin_prefetch(bytes + line);
  if (block.end > block.begin) __builtin_prefetch(bytes + block.end - 1);
}

}  // namespace

bool exportCatalog(const StoredCatalog& catalog, ExportFormat format, std::ostream& out,
                   ProgressBar& progress, const std::string& onlyAlbum,
                   std::vector<std::pair<int, int>>* overFull) {
  Output output(out);
  output.append(format == ExportFormat::Csv ? std::string(kCsvHeader) + "\r\n"
                                            : "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [");
  WholeBlock scratch;
  BlockView view;
  CsvArtist csv;
  std::string json;
  size_t done = 0;
  for (auto [l, b] : catalog.order) {
    if (done + 1 < catalog.order.size()) prefetchBlock(catalog, catalog.order[done + 1]);
    const StoredLetter& letter = catalog.letters[l];
    const StoredBlock& block = letter.blocks[b];
    if (readWholeStoredArtist(letter, block, scratch, view) && overFull) overFull->emplace_back(l, b);
    if (!onlyAlbum.empty() && !keepOnlyAlbum(view, onlyAlbum)) continue;
    if (format == ExportFormat::Csv) {
      appendCsvArtist(output, block, view, csv);
    } else {
      json.clear();
      appendJsonArtist(json, block, view, done == 0);
      output.append(json);
    }
    progress.advance(++done);
  }
  if (format == ExportFormat::Json) output.append("\n]}\n");
  bool written = output.flush();
  out.flush();
  progress.finish();
  return written && static_cast<bool>(out);
}

}  // namespace melvo
