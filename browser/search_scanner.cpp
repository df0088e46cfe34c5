#include "browser/search_scanner.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "common/catalog.h"
#include "common/field_reader.h"
#include "common/text_search.h"

namespace melvo {
namespace {

// Bytes that end an unquoted field (comma, CR, LF) or must be dropped (NUL).
constexpr std::array<bool, 256> stopTable() {
  std::array<bool, 256> table{};
  table[','] = table['\r'] = table['\n'] = table['\0'] = true;
  return table;
}
constexpr std::array<bool, 256> kFieldStop = stopTable();

constexpr std::array<bool, 256> numberStopTable() {
  std::array<bool, 256> table{};
  table[','] = table['\r'] = table['\n'] = table[' '] = true;
  return table;
}
constexpr std::array<bool, 256> kNumberStop = numberStopTable();

// Where the next comma, CR, LF or NUL is, eight bytes at a time: fields
// are short, and a byte-by-byte loop spends most of a search's time here.
// In each word the lowest flagged byte is exactly the first stop byte.
size_t findStop(const char* data, size_t from, size_t size) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  auto zeroBytes = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  if constexpr (std::endian::native == std::endian::little) {
    while (from + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, data + from, 8);
      uint64_t found = zeroBytes(word ^ (kOnes * ',')) | zeroBytes(word ^ (kOnes * '\r')) |
                       zeroBytes(word ^ (kOnes * '\n')) | zeroBytes(word);
      if (found) return from + static_cast<size_t>(std::countr_zero(found)) / 8;
      from += 8;
    }
  }
  while (from < size && !kFieldStop[static_cast<unsigned char>(data[from])]) ++from;
  return from;
}

std::string_view withoutEofMarks(std::string_view text) {
  while (!text.empty() && text.back() == '\x1a') text.remove_suffix(1);
  return text;
}

std::string_view trimEnd(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

FieldScanner::FieldScanner(std::string_view text) : text_(withoutEofMarks(text)) {}

void FieldScanner::skipBlanksAndTabs() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

void FieldScanner::consumeSeparator() {
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    consumeLineEnd();
  }
}

void FieldScanner::consumeLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
  }
}

bool FieldScanner::field(std::string_view& out) {
  copied_ = false;
  skipBlanksAndTabs();
  if (atEnd()) return false;
  const char* data = text_.data();
  size_t size = text_.size();
  if (data[pos_] == '"') {
    size_t open = pos_ + 1;
    const void* found = open < size ? std::memchr(data + open, '"', size - open) : nullptr;
    size_t close = found ? static_cast<size_t>(static_cast<const char*>(found) - data) : size;
    out = text_.substr(open, close - open);
    pos_ = close < size ? close + 1 : close;
    while (pos_ < size && data[pos_] == ' ') ++pos_;
    consumeSeparator();
    return true;
  }
  size_t start = pos_;
  size_t end = findStop(data, pos_, size);
  if (end < size && data[end] == '\0') {
    // NUL bytes inside a field are dropped: only here is a copy needed.
    scratch_.assign(data + start, end - start);
    while (end < size && data[end] != ',' && data[end] != '\r' && data[end] != '\n') {
      if (data[end] != '\0') scratch_ += data[end];
      ++end;
    }
    copied_ = true;
  }
  pos_ = end;
  consumeSeparator();
  out = trimEnd(copied_ ? std::string_view(scratch_) : text_.substr(start, end - start));
  return true;
}

bool FieldScanner::integerField(int16_t& value) {
  skipBlanksAndTabs();
  if (atEnd()) return false;
  const char* data = text_.data();
  size_t size = text_.size();
  size_t start = pos_;
  while (pos_ < size && !kNumberStop[static_cast<unsigned char>(data[pos_])]) ++pos_;
  value = parseInteger(text_.substr(start, pos_ - start));
  while (pos_ < size && data[pos_] == ' ') ++pos_;
  consumeSeparator();
  return true;
}

bool FieldScanner::header(std::string& mainName, std::string& secondPart) {
  if (atEnd()) return false;
  const char* data = text_.data();
  size_t size = text_.size();
  const void* lf = std::memchr(data + pos_, '\n', size - pos_);
  size_t limit = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
  const void* cr = std::memchr(data + pos_, '\r', limit - pos_);
  size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : limit;
  FieldScanner line(text_.substr(pos_, end - pos_));
  pos_ = end;
  consumeLineEnd();
  std::string_view part;
  mainName = line.field(part) ? std::string(part) : std::string();
  secondPart = line.field(part) ? std::string(part) : std::string();
  return true;
}

}  // namespace melvo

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
#if defined(__SSE2__)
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
  if (first == kAlbumMarker) return false;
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

}  // namespace melvo

namespace melvo {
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

const bool kHasBlockSkip = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul");
#endif

}  // namespace

bool FieldScanner::skipBlockBefore(size_t limit) {
#if defined(__x86_64__)
  if (!kHasBlockSkip || limit <= pos_) return false;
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
