#include "common/block_view.h"

#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/block_body.h"
#include "common/field_reader.h"

namespace melvo {
namespace {

// A few bytes of a line at once, a bit per byte (bit i for byte i): bytes
// below 20h, double quotes, commas, and bytes outside printable ASCII.
struct Chunk {
  uint32_t control = 0, quotes = 0, commas = 0, wide = 0;
};

#ifdef __SSE2__
constexpr size_t kChunkBytes = 16;

Chunk lookAt(const char* bytes) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  auto where = [](__m128i test) { return static_cast<uint32_t>(_mm_movemask_epi8(test)); };
  uint32_t high = where(v);  // 80h and up, which read as negative below
  Chunk chunk;
  chunk.control = where(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20))) & ~high;
  chunk.quotes = where(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
  chunk.commas = where(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')));
  chunk.wide = high | chunk.control | where(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)));
  return chunk;
}
#else
constexpr size_t kChunkBytes = 8;

static_assert(std::endian::native == std::endian::little, "byte i of a word is its bits 8i to 8i+7");
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// The high bit of each byte of `v` that is zero, exactly.
uint64_t zeroBytes(uint64_t v) { return ~(((v & ~kHighs) + ~kHighs) | v) & kHighs; }
// Those high bits gathered into the low eight bits.
uint32_t gathered(uint64_t highBits) { return static_cast<uint32_t>(((highBits >> 7) * 0x0102040810204080ull) >> 56); }

Chunk lookAt(const char* bytes) {
  uint64_t w;
  std::memcpy(&w, bytes, 8);
  Chunk chunk;
  chunk.control = gathered(zeroBytes(w & (0xE0 * kOnes)));
  chunk.quotes = gathered(zeroBytes(w ^ ('"' * kOnes)));
  chunk.commas = gathered(zeroBytes(w ^ (',' * kOnes)));
  chunk.wide = gathered(w & kHighs) | chunk.control | gathered(zeroBytes(w ^ (0x7F * kOnes)));
  return chunk;
}
#endif

// The chunk of `text` at `at`; past the end of the text nothing is found.
Chunk chunkAt(std::string_view text, size_t at) {
  if (text.size() - at >= kChunkBytes) return lookAt(text.data() + at);
  char last[kChunkBytes] = {};
  std::memcpy(last, text.data() + at, text.size() - at);
  Chunk chunk = lookAt(last);
  uint32_t inText = (1u << (text.size() - at)) - 1;
  return Chunk{chunk.control & inText, chunk.quotes & inText, chunk.commas & inText, chunk.wide & inText};
}

struct PlainLine {
  std::string_view text;
  size_t comma = std::string_view::npos;  // the first
  bool twoCommas = false;
  bool ascii = true;  // printable ASCII only
};

// Lines ended by LF or CR LF, each looked at eight bytes at a time (the
// whole catalog passes through here on an export).
class PlainLines {
 public:
  explicit PlainLines(std::string_view text) : text_(text) {}
  // False at the end, or when the line is not plain: it holds a double
  // quote, a NUL, a tab or a CR that is not part of CR LF.
  bool next(PlainLine& line) {
    if (pos_ >= text_.size()) return false;
    const char* data = text_.data();
    size_t start = pos_, size = text_.size();
    line.comma = std::string_view::npos;
    line.twoCommas = false;
    line.ascii = true;
    for (size_t at = start;; at += kChunkBytes) {
      if (at >= size) {
        line.text = std::string_view(data + start, size - start);
        pos_ = size;
        return true;
      }
      Chunk chunk = chunkAt(text_, at);
      // The line ends at its LF or CR LF; any other CR, a NUL or a tab
      // makes it no plain line.
      size_t end = std::string_view::npos;
      for (uint32_t control = chunk.control; control; control &= control - 1) {
        size_t pos = at + static_cast<size_t>(__builtin_ctz(control));
        char c = data[pos];
        if (c == '\n' || (c == '\r' && pos + 1 < size && data[pos + 1] == '\n')) {
          end = pos;
          break;
        }
        if (c == '\r' || c == '\0' || c == '\t') return false;
      }
      uint32_t inLine = end == std::string_view::npos ? ~0u : (1u << (end - at)) - 1;
      if (chunk.quotes & inLine) return false;
      if (chunk.wide & inLine) line.ascii = false;
      for (uint32_t commas = chunk.commas & inLine; commas; commas &= commas - 1) {
        if (line.comma != std::string_view::npos) {
          line.twoCommas = true;
          break;
        }
        line.comma = at - start + static_cast<size_t>(__builtin_ctz(commas));
      }
      if (end != std::string_view::npos) {
        line.text = std::string_view(data + start, end - start);
        pos_ = end + (data[end] == '\r' ? 2 : 1);
        return true;
      }
    }
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::string_view trimmed(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

// The number after a song's comma: blanks, an optional sign, digits, blanks.
bool plainNumber(std::string_view text, int16_t& value) {
  std::string_view digits = trimmed(text);
  size_t first = (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) ? 1 : 0;
  int small = 0;
  for (size_t i = first; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    if (i - first < 4) small = small * 10 + (digits[i] - '0');
  }
  // Up to four digits cannot pass the 16-bit bounds parseInteger holds to.
  if (digits.size() - first <= 4)
    value = static_cast<int16_t>(first == 1 && digits[0] == '-' ? -small : small);
  else
    value = parseInteger(digits);
  return true;
}

}  // namespace

bool readPlainBlockBody(std::string_view body, BlockView& view) {
  view.songs.clear();
  view.albums.clear();
  PlainLines lines(body);
  PlainLine line;
  bool marker = false;
  while (!marker) {
    if (!lines.next(line)) return false;
    std::string_view title = trimmed(line.text.substr(0, line.comma));
    if (isAlbumMarker(title)) {
      // What follows a comma on the marker line reads as an album.
      if (line.comma != std::string_view::npos) return false;
      marker = true;
    } else if (view.songs.size() == kMaxSongs || title.empty() || line.comma == std::string_view::npos ||
               line.twoCommas) {
      return false;
    } else {
      int16_t album = 0;
      if (!plainNumber(line.text.substr(line.comma + 1), album)) return false;
      // Member by member: a whole struct built on the stack first makes the
      // copy wait on its parts.
      SongView& song = view.songs.emplace_back();
      song.title = title;
      song.album = album;
      song.ascii = line.ascii;
    }
  }
  while (view.albums.size() < kMaxAlbums) {
    if (!lines.next(line) || line.comma != std::string_view::npos) return false;
    std::string_view title = trimmed(line.text);
    if (title.empty()) return true;
    view.albums.push_back(title);
  }
  // Album lines past the 51st (a block beyond the limits) are not plain.
  return !lines.next(line) || trimmed(line.text).empty();
}

}  // namespace melvo
