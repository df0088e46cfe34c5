/*
 * Searches bytes for a text by testing many starting positions at once and comparing in full only
 * where the first and last byte both fit. findText settles the empty, too long and one-byte
 * needles itself, then picks the widest search the processor has; the vector searches leave the
 * tail of the text to scalarFind. Offsets count from the start of the text throughout, not from
 * where the search began.
 */
#include "common/text_search.h"

#include <bit>
#include <cstring>

#include "common/cpu_features.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define MELVO_X86 1
#endif

namespace melvo {
namespace {

constexpr size_t kNone = std::string_view::npos;

size_t scalarFind(const char* data, size_t size, std::string_view needle, size_t from) {
  const void* hit = ::memmem(data + from, size - from, needle.data(), needle.size());
  return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : kNone;
}

// Whether the needle stands at `at`, its first and last byte known to match.
bool middleMatches(const char* at, std::string_view needle) {
  // With two bytes or fewer there is no middle, and size() - 2 would wrap round for a single byte.
  return needle.size() <= 2 || std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

#if MELVO_X86
// Positions i where text[i] is the needle's first byte and text[i+n-1] its
// last: a few per kilobyte in catalog text, each then compared in full.
__attribute__((target("avx2"))) size_t avx2Find(const char* data, size_t size, std::string_view needle,
                                                size_t from) {
  size_t last = needle.size() - 1;
  const __m256i first = _mm256_set1_epi8(needle.front()), end = _mm256_set1_epi8(needle.back());
  size_t i = from;
  // Both loads must stay inside the text, and the second reaches furthest: for a needle of 5
  // bytes, last is 4 and the block at i reads up to byte i + 35.
  for (; i + last + 32 <= size; i += 32) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + last));
    auto mask = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, end))));
    // Each round clears the lowest set bit, so candidates come in text order and the first full
    // match is the earliest.
    for (; mask != 0; mask &= mask - 1) {
      size_t at = i + static_cast<size_t>(std::countr_zero(mask));
      if (middleMatches(data + at, needle)) return at;
    }
  }
  // Every start before i has been ruled out; the rest is too short for a whole block but may still
  // hold a match.
  return scalarFind(data, size, needle, i);
}

// SSE2 belongs to every x86-64 processor, so this one needs no target attribute and no check
// before the call.
size_t sse2Find(const char* data, size_t size, std::string_view needle, size_t from) {
  size_t last = needle.size() - 1;
  const __m128i first = _mm_set1_epi8(needle.front()), end = _mm_set1_epi8(needle.back());
  size_t i = from;
  for (; i + last + 16 <= size; i += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + last));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, end))));
    for (; mask != 0; mask &= mask - 1) {
      size_t at = i + static_cast<size_t>(std::countr_zero(mask));
      if (middleMatches(data + at, needle)) return at;
    }
  }
  return scalarFind(data, size, needle, i);
}

#endif

}  // namespace

size_t findText(std::string_view text, std::string_view needle, size_t from) {
  // The order matters: size() - from is unsigned and would wrap round if from lay past the end.
  if (from > text.size() || needle.size() > text.size() - from) return kNone;
  if (needle.empty()) return from;
  const char* data = text.data();
  if (needle.size() == 1) {
    const void* hit = std::memchr(data + from, needle[0], text.size() - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : kNone;
  }
#if MELVO_X86
  // avx2Find may run only after the check, as its instructions fault on a processor without AVX2.
  return cpuHasAvx2() ? avx2Find(data, text.size(), needle, from) : sse2Find(data, text.size(), needle, from);
#else
  return scalarFind(data, text.size(), needle, from);
#endif
}

}  // namespace melvo
