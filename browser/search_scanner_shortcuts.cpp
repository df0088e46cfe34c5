// The searches' shortcuts over usual lines and blocks: whole lines read
// from one 32-byte look, whole blocks passed after a check of their shape
// 64 bytes at a time (bit masks of the bytes that matter to the readers).
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "browser/search_scanner.h"
#include "catalog/block_body.h"
#include "catalog/cpu_features.h"

namespace melvo {
namespace {

uint32_t below(int bit) { return bit >= 32 ? ~0u : (1u << bit) - 1; }

// The bytes from `at` to the highest set bit of `nonBlank` below `end`,
// that is up to and without the blanks that end them.
std::string_view trimmedRun(const char* at, uint32_t nonBlank, int from, int end) {
  uint32_t bits = nonBlank & below(end) & ~below(from);
  int stop = bits == 0 ? from : 32 - std::countl_zero(bits);
  return std::string_view(at + from, static_cast<size_t>(stop - from));
}

}  // namespace

bool FieldScanner::lineMasks(LineMasks& masks) const {
#if defined(__x86_64__)
  if (text_.size() - pos_ < 32) return false;
  const char* at = text_.data() + pos_;
  __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
  auto equal = [&](char c) {
    __m128i value = _mm_set1_epi8(c);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(lo, value))) |
           static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(hi, value))) << 16;
  };
  masks = LineMasks{equal('\r') | equal('\n'), equal(','), equal(' '), equal('"') | equal('\0') | equal('\t')};
  return true;
#else
  (void)masks;
  return false;
#endif
}

void FieldScanner::passLineEnd(size_t end) {
  pos_ += end;
  consumeLineEnd();
}

bool FieldScanner::plainLine(std::string_view& text) {
  LineMasks m;
  if (!lineMasks(m) || m.lineEnd == 0) return false;
  int end = std::countr_zero(m.lineEnd);
  uint32_t line = below(end);
  if ((m.comma | m.odd) & line || (m.blank & 1)) return false;
  text = trimmedRun(text_.data() + pos_, ~m.blank, 0, end);
  copied_ = false;
  passLineEnd(static_cast<size_t>(end));
  return true;
}

bool FieldScanner::songLine(std::string_view& title, std::string_view& number) {
  LineMasks m;
  if (!lineMasks(m) || m.lineEnd == 0) return false;
  int end = std::countr_zero(m.lineEnd);
  uint32_t line = below(end);
  uint32_t commas = m.comma & line;
  if ((m.odd & line) || (m.blank & 1) || commas == 0 || (commas & (commas - 1)) != 0) return false;
  int comma = std::countr_zero(commas);
  const char* at = text_.data() + pos_;
  std::string_view first = trimmedRun(at, ~m.blank, 0, comma);
  if (isAlbumMarker(first)) return false;
  // The number is one run of non-blanks: a blank inside it would end the
  // number field before the line end.
  uint32_t digits = ~m.blank & line & ~below(comma + 1);
  if (digits != 0) {
    uint32_t run = digits >> std::countr_zero(digits);
    if ((run & (run + 1)) != 0) return false;
  }
  title = first;
  int start = digits == 0 ? end : std::countr_zero(digits);
  int stop = digits == 0 ? end : 32 - std::countl_zero(digits);
  number = std::string_view(at + start, static_cast<size_t>(stop - start));
  copied_ = false;
  passLineEnd(static_cast<size_t>(end));
  return true;
}

namespace {

#if defined(__x86_64__)
#define MELVO_BLOCK_TARGET __attribute__((target("avx2,pclmul")))

MELVO_BLOCK_TARGET inline uint64_t bytesEqual(__m256i lo, __m256i hi, char c) {
  __m256i value = _mm256_set1_epi8(c);
  return static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lo, value)))) |
         static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hi, value))))
             << 32;
}

// Bit i: the parity of the set bits 0 to i.
MELVO_BLOCK_TARGET inline uint64_t prefixParity(uint64_t bits) {
  __m128i product = _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(bits)),
                                         _mm_set1_epi8(static_cast<char>(0xff)), 0);
  return static_cast<uint64_t>(_mm_cvtsi128_si64(product));
}

inline uint64_t below64(size_t bit) { return bit >= 64 ? ~0ull : (1ull << bit) - 1; }

// Where the block's empty line starts, when every line from `from` (a line
// start) up to it has the usual shape and it lies within the first `size`
// bytes; npos otherwise. Sixty-four bytes at a time, as bit masks.
MELVO_BLOCK_TARGET size_t usualBlockEnd(const char* data, size_t from, size_t size) {
  constexpr size_t kNone = std::string_view::npos;
  const size_t markerSize = std::strlen(kAlbumMarker);
  // Carries from the chunk before: whether its last byte was a CR, a LF or
  // a byte of a number, and the comma parity at its end. The first line
  // starts at `from`, as after a LF.
  uint64_t lastCr = 0, lastLf = 1, lastDigit = 0, parity = 0;
  size_t marker = kNone, albumsFrom = kNone;
  for (size_t at = from; at + 64 <= size; at += 64) {
    __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
    __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 32));
    uint64_t cr = bytesEqual(lo, hi, '\r'), lf = bytesEqual(lo, hi, '\n');
    uint64_t comma = bytesEqual(lo, hi, ','), blank = bytesEqual(lo, hi, ' ');
    uint64_t odd = bytesEqual(lo, hi, '"') | bytesEqual(lo, hi, '\t') | bytesEqual(lo, hi, '\0');
    uint64_t lineStart = (lf << 1 | lastLf) | ((cr << 1 | lastCr) & ~lf);
    uint64_t lineEnd = cr | (lf & ~(cr << 1 | lastCr));
    if (marker == kNone) {
      // The song lines end at the first line that starts with "*": it
      // must be the marker alone on its line.
      uint64_t stars = lineStart & bytesEqual(lo, hi, '*');
      if (stars) {
        marker = at + static_cast<size_t>(std::countr_zero(stars));
        size_t end = marker + markerSize;
        if (end + 1 >= size || std::memcmp(data + marker, kAlbumMarker, markerSize) != 0 ||
            (data[end] != '\r' && data[end] != '\n'))
          return kNone;
        albumsFrom = end + (data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
      }
    }
    // Bits of the chunk at and after a position of the text.
    auto fromBit = [at](size_t start) { return start <= at ? ~0ull : ~below64(start - at); };
    uint64_t inSongs = marker == kNone ? ~0ull : ~fromBit(marker);
    uint64_t inAlbums = albumsFrom == kNone ? 0 : fromBit(albumsFrom);
    // The empty line: a line that starts with its line end.
    uint64_t empty = lineStart & (cr | lf) & inAlbums;
    uint64_t inBlock = empty ? below64(static_cast<size_t>(std::countr_zero(empty))) : ~0ull;
    inSongs &= inBlock;
    inAlbums &= inBlock;
    uint64_t used = inSongs | inAlbums;
    if ((odd & used) || (lineStart & (blank | comma) & used) || (comma & inAlbums)) return kNone;
    if (inSongs) {
      // One comma per line: commas and line ends alternate, so the comma
      // parity is odd on a comma and even on a line end.
      uint64_t commas = comma & inSongs, ends = lineEnd & inSongs;
      uint64_t inNumber = prefixParity(commas | ends) ^ (parity ? ~0ull : 0);
      if ((commas & ~inNumber) || (ends & inNumber)) return kNone;
      // The number: no blank after one of its bytes, and one of its bytes
      // just before the line end.
      uint64_t digit = ~blank & ~comma & ~cr & ~lf & inNumber & inSongs;
      uint64_t afterDigit = digit << 1 | lastDigit;
      if ((afterDigit & blank & inNumber) || (ends & ~afterDigit)) return kNone;
      parity = inNumber >> 63 & (inSongs >> 63);
      lastDigit = digit >> 63;
    }
    if (empty) return parity ? kNone : at + static_cast<size_t>(std::countr_zero(empty));
    lastCr = cr >> 63;
    lastLf = lf >> 63;
  }
  return kNone;
}

#endif

}  // namespace

bool FieldScanner::skipBlockBefore(size_t limit) {
#if defined(__x86_64__)
  if (!cpuHasAvx2() || !cpuHasCarrylessMultiply() || limit <= pos_) return false;
  size_t end = usualBlockEnd(text_.data(), pos_, std::min(limit, text_.size()));
  if (end == std::string_view::npos) return false;
  pos_ = end;
  consumeLineEnd();
  return true;
#else
  (void)limit;
  return false;
#endif
}

}  // namespace melvo
