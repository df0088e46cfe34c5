#include "catalog/line_ends.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "catalog/cpu_features.h"

namespace melvo {
namespace {

#if defined(__x86_64__)
// The empty lines' test of emptyLineFrom, 32 bytes at a time: at p when
// p - 1 holds a LF and p a CR or LF, or both hold a CR. The first such p,
// or the size with `p` at the first position not yet looked at.
__attribute__((target("avx2"))) size_t avx2EmptyLine(const char* data, size_t size, size_t& p) {
  const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
  for (; p + 32 <= size; p += 32) {
    __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p));
    __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p - 1));
    __m256i hereCr = _mm256_cmpeq_epi8(here, cr);
    __m256i hereEnd = _mm256_or_si256(hereCr, _mm256_cmpeq_epi8(here, lf));
    __m256i empty = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi8(before, lf), hereEnd),
                                    _mm256_and_si256(_mm256_cmpeq_epi8(before, cr), hereCr));
    unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(empty));
    if (mask != 0) return p + static_cast<size_t>(std::countr_zero(mask));
  }
  return size;
}

// The same test 64 bytes at a time, the comparisons kept as bit masks.
__attribute__((target("avx512f,avx512bw"))) size_t avx512EmptyLine(const char* data, size_t size, size_t& p) {
  const __m512i cr = _mm512_set1_epi8('\r'), lf = _mm512_set1_epi8('\n');
  for (; p + 64 <= size; p += 64) {
    __m512i here = _mm512_loadu_si512(data + p);
    __m512i before = _mm512_loadu_si512(data + p - 1);
    __mmask64 hereCr = _mm512_cmpeq_epi8_mask(here, cr);
    __mmask64 hereEnd = hereCr | _mm512_cmpeq_epi8_mask(here, lf);
    __mmask64 empty = (_mm512_cmpeq_epi8_mask(before, lf) & hereEnd) | (_mm512_cmpeq_epi8_mask(before, cr) & hereCr);
    if (empty != 0) return p + static_cast<size_t>(std::countr_zero(empty));
  }
  return size;
}

#endif

}  // namespace

std::string_view withoutFileMarks(std::string_view text) {
  while (!text.empty() && text.back() == '\x1a') text.remove_suffix(1);
  text.remove_prefix(fileMarkLength(text));
  return text;
}

size_t fileMarkLength(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

// Lines are short, so both bytes are looked for together, sixteen at a
// time where the machine can; a search for LF alone would run to the end
// of a file whose lines end in CR alone.
size_t lineEndFrom(std::string_view text, size_t from) {
  const char* data = text.data();
  size_t size = text.size();
  size_t p = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; p + 16 <= size; p += 16) {
    __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, cr), _mm_cmpeq_epi8(here, lf))));
    if (mask != 0) return p + static_cast<size_t>(std::countr_zero(mask));
  }
#endif
  while (p < size && !isLineEndByte(data[p])) ++p;
  return p;
}

size_t afterLineEnd(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '\r') {
    ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  } else if (at < text.size() && text[at] == '\n') {
    ++at;
  }
  return at;
}

// A line starting at p > from is empty when p and p - 1 both hold a line
// end byte that is not the LF of a CR LF. The whole catalog passes here on
// a scan, so 32 or 16 bytes are tested at a time where the machine can.
size_t emptyLineFrom(std::string_view text, size_t from) {
  const char* data = text.data();
  size_t size = text.size();
  if (from >= size || isLineEndByte(data[from])) return from < size ? from : size;
  size_t p = from + 1;
#if defined(__x86_64__)
  if (cpuHasAvx512Bytes()) {
    size_t empty = avx512EmptyLine(data, size, p);
    if (empty < size) return empty;
  }
  if (cpuHasAvx2()) {
    size_t empty = avx2EmptyLine(data, size, p);
    if (empty < size) return empty;
  }
#endif
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; p + 16 <= size; p += 16) {
    __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p - 1));
    __m128i hereLf = _mm_cmpeq_epi8(here, lf);
    __m128i hereEnd = _mm_or_si128(_mm_cmpeq_epi8(here, cr), hereLf);
    __m128i beforeCr = _mm_cmpeq_epi8(before, cr);
    __m128i beforeEnd = _mm_or_si128(beforeCr, _mm_cmpeq_epi8(before, lf));
    __m128i empty = _mm_andnot_si128(_mm_and_si128(beforeCr, hereLf), _mm_and_si128(hereEnd, beforeEnd));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(empty));
    if (mask != 0) return p + static_cast<size_t>(std::countr_zero(mask));
  }
#endif
  for (; p < size; ++p)
    if (isLineEndByte(data[p]) && isLineEndByte(data[p - 1]) && !(data[p - 1] == '\r' && data[p] == '\n'))
      return p;
  return size;
}

bool endsInEmptyLine(std::string_view text) {
  if (text.empty() || !isLineEndByte(text.back())) return false;
  size_t end = text.size() - 1;
  if (text.back() == '\n' && end > 0 && text[end - 1] == '\r') --end;
  return end == 0 || isLineEndByte(text[end - 1]);
}

bool nextLine(std::string_view all, size_t& pos, size_t end, TextLine& line) {
  if (pos >= end) return false;
  size_t lineEnd = lineEndFrom(all.substr(0, end), pos);
  size_t next = afterLineEnd(all.substr(0, end), lineEnd);
  line.text = all.substr(pos, lineEnd - pos);
  line.whole = all.substr(pos, next - pos);
  pos = next;
  return true;
}

}  // namespace melvo
