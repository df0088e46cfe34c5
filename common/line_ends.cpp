#include "common/line_ends.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace melvo {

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
// a scan, so sixteen bytes are tested at a time where the machine can.
size_t emptyLineFrom(std::string_view text, size_t from) {
  const char* data = text.data();
  size_t size = text.size();
  if (from >= size || isLineEndByte(data[from])) return from < size ? from : size;
  size_t p = from + 1;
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
