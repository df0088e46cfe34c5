#include "catalog/block_view.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "catalog/block_body.h"
#include "catalog/cpu_features.h"
#include "catalog/field_reader.h"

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

// Sixty-four bytes at once, a bit per byte: line ends, commas, bytes that
// leave a body to PlainLines (a double quote, or any byte below 20h but
// CR and LF), bytes outside printable ASCII, blanks.
struct WideLook {
  uint64_t lf = 0, cr = 0, commas = 0, notPlain = 0, wide = 0, blanks = 0;
};

#if defined(__x86_64__)
#define MELVO_AVX512 __attribute__((target("avx512f,avx512bw")))
#define MELVO_AVX2 __attribute__((target("avx2")))

MELVO_AVX512 inline uint64_t equal512(__m512i v, char c) {
  return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(c));
}

MELVO_AVX512 WideLook lookAt64WithAvx512(const char* bytes) {
  __m512i v = _mm512_loadu_si512(bytes);
  uint64_t lf = equal512(v, '\n'), cr = equal512(v, '\r');
  uint64_t control = _mm512_cmplt_epu8_mask(v, _mm512_set1_epi8(0x20));
  return WideLook{lf, cr, equal512(v, ','), equal512(v, '"') | (control & ~(lf | cr)),
                  _mm512_movepi8_mask(v) | equal512(v, 0x7F), equal512(v, ' ')};
}

MELVO_AVX2 inline uint64_t where256(__m256i lo, __m256i hi) {
  return static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(lo))) |
         static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(hi))) << 32;
}

MELVO_AVX2 inline uint64_t equal256(__m256i lo, __m256i hi, char c) {
  __m256i value = _mm256_set1_epi8(c);
  return where256(_mm256_cmpeq_epi8(lo, value), _mm256_cmpeq_epi8(hi, value));
}

MELVO_AVX2 WideLook lookAt64WithAvx2(const char* bytes) {
  __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
  uint64_t high = where256(lo, hi);  // 80h and up, which read as negative below
  __m256i space = _mm256_set1_epi8(0x20);
  uint64_t control = where256(_mm256_cmpgt_epi8(space, lo), _mm256_cmpgt_epi8(space, hi)) & ~high;
  uint64_t lf = equal256(lo, hi, '\n'), cr = equal256(lo, hi, '\r');
  return WideLook{lf, cr, equal256(lo, hi, ','), equal256(lo, hi, '"') | (control & ~(lf | cr)),
                  high | equal256(lo, hi, 0x7F), equal256(lo, hi, ' ')};
}
#endif

uint64_t below64(int bit) { return bit >= 64 ? ~0ull : (1ull << bit) - 1; }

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
  // Whether a field may start or end in blanks.
  static bool edgeBlanks() { return true; }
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

// A whole body's line ends and commas found in one pass, 64 bytes at a
// time, then its lines given one by one as PlainLines gives them: for a
// body that ends in a LF and holds no double quote, no byte below 20h but
// CR and LF, and no CR outside CR LF (any other is left to PlainLines). Lines of many lengths
// then cost no branch that depends on each length.
class MarkedLines {
 public:
  // A plain block has at most 254 lines, one comma on each song line.
  static constexpr size_t kMarks = 512;
  // Room past kMarks for a whole vector of positions written at once.
  using Marks = std::array<uint32_t, kMarks + 64>;

  // Positions of the bits set in `bits` (of the chunk at `at`) added to
  // `into`; false when they would pass its first kMarks.
  static bool add(Marks& into, size_t& count, uint64_t bits, size_t at) {
    if (count + static_cast<size_t>(std::popcount(bits)) > kMarks) return false;
    for (; bits != 0; bits &= bits - 1)
      into[count++] = static_cast<uint32_t>(at + static_cast<size_t>(std::countr_zero(bits)));
    return true;
  }

  template <WideLook (*Look)(const char*), bool (*Add)(Marks&, size_t&, uint64_t, size_t) = add>
  __attribute__((always_inline)) inline bool mark(std::string_view body) {
    text_ = body;
    size_t size = body.size();
    if (size == 0 || body.back() != '\n') return false;
    for (size_t at = 0; at < size; at += 64) {
      WideLook look;
      uint64_t inBody = ~0ull;
      if (size - at >= 64) {
        look = Look(body.data() + at);
      } else {
        char last[64] = {};
        std::memcpy(last, body.data() + at, size - at);
        look = Look(last);
        inBody = below64(static_cast<int>(size - at));
      }
      uint64_t lfNext = look.lf >> 1 | (at + 64 < size && body[at + 64] == '\n' ? 1ull << 63 : 0);
      if ((look.notPlain | (look.cr & ~lfNext)) & inBody) return false;
      if (look.wide & inBody) wide_ = true;
      // A blank first on a line, or before a comma or line end.
      char after = at + 64 < size ? body[at + 64] : '\n';
      uint64_t endsNext = (look.commas | look.cr | look.lf) >> 1 |
                          (after == ',' || after == '\r' || after == '\n' ? 1ull << 63 : 0);
      uint64_t startsHere = look.lf << 1 | (at == 0 || body[at - 1] == '\n' ? 1 : 0);
      if (look.blanks & (endsNext | startsHere) & inBody) edgeBlanks_ = true;
      if (!Add(ends_, endCount_, look.lf & inBody, at) || !Add(commas_, commaCount_, look.commas & inBody, at))
        return false;
    }
    return true;
  }

  bool edgeBlanks() const { return edgeBlanks_; }

  bool next(PlainLine& line) {
    if (nextEnd_ == endCount_) return false;
    size_t end = ends_[nextEnd_++], start = pos_;
    size_t textEnd = end > start && text_[end - 1] == '\r' ? end - 1 : end;
    line.comma = std::string_view::npos;
    line.twoCommas = false;
    for (; nextComma_ < commaCount_ && commas_[nextComma_] < textEnd; ++nextComma_) {
      if (line.comma == std::string_view::npos) {
        line.comma = commas_[nextComma_] - start;
      } else {
        line.twoCommas = true;
      }
    }
    line.text = text_.substr(start, textEnd - start);
    line.ascii = !wide_ || printableAscii(line.text);
    pos_ = end + 1;
    return true;
  }

 private:
  static bool printableAscii(std::string_view text) {
    for (char c : text)
      if (c < 0x20 || c >= 0x7F) return false;
    return true;
  }

  std::string_view text_;
  Marks ends_, commas_;
  size_t endCount_ = 0, commaCount_ = 0, nextEnd_ = 0, nextComma_ = 0, pos_ = 0;
  bool wide_ = false;
  bool edgeBlanks_ = false;  // a field may start or end in blanks
};

std::string_view trimmed(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

// The number after a song's comma: blanks, an optional sign, digits, blanks.
inline bool plainNumber(std::string_view text, int16_t& value) {
  // As the suite writes it: two blanks and one or two digits.
  if (text.size() >= 3 && text.size() <= 4 && text[0] == ' ' && text[1] == ' ') {
    unsigned first = static_cast<unsigned char>(text[2]) - '0';
    unsigned second = text.size() == 4 ? static_cast<unsigned char>(text[3]) - '0' : 0;
    if (first <= 9 && second <= 9) {
      value = static_cast<int16_t>(text.size() == 4 ? first * 10 + second : first);
      return true;
    }
  }
  std::string_view digits = trimmed(text);
  size_t first = (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) ? 1 : 0;
  int small = 0;
  for (size_t i = first; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    if (i - first < 4) small = small * 10 + (digits[i] - '0');  // past four, parseInteger reads it
  }
  // Up to four digits cannot pass the 16-bit bounds parseInteger holds to.
  if (digits.size() - first <= 4)
    value = static_cast<int16_t>(first == 1 && digits[0] == '-' ? -small : small);
  else
    value = parseInteger(digits);
  return true;
}

template <class Lines>
bool readLines(Lines& lines, BlockView& view) {
  view.songs.clear();
  view.albums.clear();
  view.asciiAlbums = false;
  PlainLine line;
  bool marker = false;
  while (!marker) {
    if (!lines.next(line)) return false;
    std::string_view title = line.text.substr(0, line.comma);
    if (lines.edgeBlanks()) title = trimmed(title);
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
  bool ascii = true;
  while (view.albums.size() < kMaxAlbums) {
    if (!lines.next(line) || line.comma != std::string_view::npos) return false;
    std::string_view title = lines.edgeBlanks() ? trimmed(line.text) : line.text;
    if (title.empty()) break;
    view.albums.push_back(title);
    ascii = ascii && line.ascii;
  }
  // Album lines past the 51st (a block beyond the limits) are not plain.
  if (view.albums.size() == kMaxAlbums && lines.next(line) && !trimmed(line.text).empty()) return false;
  view.asciiAlbums = ascii;
  return true;
}

#if defined(__x86_64__)
#define MELVO_AVX512_COMPRESS __attribute__((target("avx512f,avx512bw,avx512vbmi2")))

// The same as MarkedLines::add with no branch per position: the places of
// the set bits packed into bytes in one step, then widened and stored as
// whole vectors of sixteen (into the room past kMarks). GCC 12 warns
// falsely inside its own intrinsics for the widening.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
MELVO_AVX512_COMPRESS inline bool addPacked(MarkedLines::Marks& into, size_t& count, uint64_t bits, size_t at) {
  size_t set = static_cast<size_t>(std::popcount(bits));
  if (count + set > MarkedLines::kMarks) return false;
  const __m512i places = _mm512_set_epi8(63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46,
                                         45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28,
                                         27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,
                                         9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  __m512i packed = _mm512_maskz_compress_epi8(bits, places);
  __m512i base = _mm512_set1_epi32(static_cast<int>(at));
  uint32_t* out = into.data() + count;
  _mm512_storeu_si512(out, _mm512_add_epi32(_mm512_cvtepu8_epi32(_mm512_castsi512_si128(packed)), base));
  if (set > 16) {  // lines of fewer than four bytes
    alignas(64) uint8_t bytes[64];
    _mm512_store_si512(bytes, packed);
    for (size_t done = 16; done < set; done += 16) {
      __m128i sixteen = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes + done));
      _mm512_storeu_si512(out + done, _mm512_add_epi32(_mm512_cvtepu8_epi32(sixteen), base));
    }
  }
  count += set;
  return true;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

MELVO_AVX512_COMPRESS bool markWithAvx512Compress(MarkedLines& lines, std::string_view body) {
  return lines.mark<lookAt64WithAvx512, addPacked>(body);
}

MELVO_AVX512 bool markWithAvx512(MarkedLines& lines, std::string_view body) {
  return lines.mark<lookAt64WithAvx512>(body);
}

MELVO_AVX2 bool markWithAvx2(MarkedLines& lines, std::string_view body) {
  return lines.mark<lookAt64WithAvx2>(body);
}
#endif

}  // namespace

bool readPlainBlockBody(std::string_view body, BlockView& view) {
#if defined(__x86_64__)
  if (cpuHasAvx2()) {
    MarkedLines marked;
    bool plain = cpuHasAvx512Compress() ? markWithAvx512Compress(marked, body)
                 : cpuHasAvx512Bytes()  ? markWithAvx512(marked, body)
                                        : markWithAvx2(marked, body);
    if (plain)
      return readLines(marked, view);
  }
#endif
  PlainLines lines(body);
  return readLines(lines, view);
}

}  // namespace melvo
