/*
 * Finds a byte string in a text by testing many positions at once for the needle's first and last
 * byte, and comparing the middle only where both match. The entry functions settle the cases that
 * need no block loop, such as an empty needle, and pass the rest on. The widest loop the CPU
 * supports runs first and leaves its tail to a narrower one, down to a plain scan. Results are
 * offsets from the start of the text, not from `from`.
 */
#include "catalog/text_search.h"

#include <bit>
#include <cstring>

#include "catalog/cpu_features.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define MELVO_X86 1
#endif

namespace melvo {
namespace {

constexpr size_t kNone = std::string_view::npos;

// Where the needle or, when `nul`, a NUL byte first stands.
size_t scalarFind(const char* data, size_t size, std::string_view needle, size_t from, bool nul = false) {
  if (nul) {
    // Near the end the needle no longer fits but a NUL still counts, so the loop runs to the last
    // byte and the size test keeps memcmp inside the text.
    for (size_t at = from; at < size; ++at)
      if (data[at] == '\0' || (size - at >= needle.size() && std::memcmp(data + at, needle.data(), needle.size()) == 0))
        return at;
    return kNone;
  }
  const void* hit = ::memmem(data + from, size - from, needle.data(), needle.size());
  return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : kNone;
}

// Whether the needle stands at `at`, its first and last byte known to match.
bool middleMatches(const char* at, std::string_view needle) {
  // Up to two bytes there is no middle; answering early also keeps `size() - 2` from wrapping for
  // a one-byte needle.
  return needle.size() <= 2 || std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

#if MELVO_X86
// Positions i where text[i] is the needle's first byte and text[i+n-1] its
// last: a few per kilobyte in catalog text, each then compared in full.
// With `nul`, NUL bytes are looked for in the same loop (all-zero `stop`
// when not): one pass over the text instead of two.
__attribute__((target("avx2"))) size_t avx2Find(const char* data, size_t size, std::string_view needle,
                                                size_t from, bool nul) {
  size_t last = needle.size() - 1;
  const __m256i first = _mm256_set1_epi8(needle.front()), end = _mm256_set1_epi8(needle.back());
  const __m256i zero = _mm256_setzero_si256(), stop = nul ? _mm256_set1_epi8(-1) : zero;
  size_t i = from;
  // The second load ends at i + last + 32, so this test keeps both loads inside the text. With 100
  // bytes and a five-byte needle (last = 4) the loop runs at 0, 32 and 64, and 96 to 99 are left
  // to the scalar scan.
  for (; i + last + 32 <= size; i += 32) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + last));
    __m256i ends = _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, end));
    __m256i nuls = _mm256_and_si256(_mm256_cmpeq_epi8(a, zero), stop);
    auto mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_or_si256(ends, nuls)));
    // Lowest bit first, so the earliest position wins; the step clears the bit just tried, as 1010
    // becomes 1000.
    for (; mask != 0; mask &= mask - 1) {
      size_t at = i + static_cast<size_t>(std::countr_zero(mask));
      if ((nul && data[at] == '\0') || middleMatches(data + at, needle)) return at;
    }
  }
  return scalarFind(data, size, needle, i, nul);
}

// The same 64 positions at a time, the comparisons kept as bit masks.
__attribute__((target("avx512f,avx512bw"))) size_t avx512Find(const char* data, size_t size,
                                                              std::string_view needle, size_t from, bool nul) {
  size_t last = needle.size() - 1;
  const __m512i first = _mm512_set1_epi8(needle.front()), end = _mm512_set1_epi8(needle.back());
  size_t i = from;
  for (; i + last + 64 <= size; i += 64) {
    __m512i a = _mm512_loadu_si512(data + i);
    __m512i b = _mm512_loadu_si512(data + i + last);
    __mmask64 mask = _mm512_cmpeq_epi8_mask(a, first) & _mm512_cmpeq_epi8_mask(b, end);
    // testn sets a bit where a AND a is zero, which is at a NUL byte.
    if (nul) mask |= _mm512_testn_epi8_mask(a, a);
    for (; mask != 0; mask &= mask - 1) {
      size_t at = i + static_cast<size_t>(std::countr_zero(mask));
      if ((nul && data[at] == '\0') || middleMatches(data + at, needle)) return at;
    }
  }
  return avx2Find(data, size, needle, i, nul);
}

// SSE2 is part of x86-64 itself, so this loop needs no target attribute and no CPU test.
size_t sse2Find(const char* data, size_t size, std::string_view needle, size_t from, bool nul) {
  size_t last = needle.size() - 1;
  const __m128i first = _mm_set1_epi8(needle.front()), end = _mm_set1_epi8(needle.back());
  const __m128i zero = _mm_setzero_si128(), stop = nul ? _mm_set1_epi8(-1) : zero;
  size_t i = from;
  for (; i + last + 16 <= size; i += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + last));
    __m128i ends = _mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, end));
    __m128i nuls = _mm_and_si128(_mm_cmpeq_epi8(a, zero), stop);
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ends, nuls)));
    for (; mask != 0; mask &= mask - 1) {
      size_t at = i + static_cast<size_t>(std::countr_zero(mask));
      if ((nul && data[at] == '\0') || middleMatches(data + at, needle)) return at;
    }
  }
  return scalarFind(data, size, needle, i, nul);
}

size_t vectorFind(const char* data, size_t size, std::string_view needle, size_t from, bool nul) {
  // avx512Find ends in avx2Find, so a CPU that passes this test must run AVX2 code too.
  if (cpuHasAvx512Bytes()) return avx512Find(data, size, needle, from, nul);
  if (cpuHasAvx2()) return avx2Find(data, size, needle, from, nul);
  return sse2Find(data, size, needle, from, nul);
}

#endif

}  // namespace

size_t findText(std::string_view text, std::string_view needle, size_t from) {
  // `from` is tested first because the subtraction would wrap to a huge size if it lay past the
  // end.
  if (from > text.size() || needle.size() > text.size() - from) return kNone;
  if (needle.empty()) return from;
  const char* data = text.data();
  if (needle.size() == 1) {
    const void* hit = std::memchr(data + from, needle[0], text.size() - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : kNone;
  }
#if MELVO_X86
  return vectorFind(data, text.size(), needle, from, false);
#else
  return scalarFind(data, text.size(), needle, from);
#endif
}

size_t findTextOrNul(std::string_view text, std::string_view needle, size_t from) {
  if (from > text.size()) return kNone;
  if (needle.empty()) return from;
  const char* data = text.data();
#if MELVO_X86
  if (needle.size() <= text.size() - from)
    return vectorFind(data, text.size(), needle, from, true);
#endif
  // A needle longer than the rest cannot match, but a NUL may still stand there, so this case is
  // searched and not refused as in findText.
  return scalarFind(data, text.size(), needle, from, true);
}

}  // namespace melvo
