#include "catalog/cpu_features.h"

#if defined(__x86_64__) && defined(__has_include)
#if __has_include(<sys/platform/x86.h>)
#if defined(__clang__)
// The C library's header is written for C, whose _Bool is C++'s bool.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#define MELVO_LIBC_CPU_FEATURES 1
#endif
#endif

namespace melvo {
namespace {

// The C library asked the processor once as the program started; asking
// again (the compiler's runtime does, feature by feature) costs a tenth
// of a millisecond where each question leaves a virtual machine.
#if MELVO_LIBC_CPU_FEATURES
bool avx2() { return CPU_FEATURE_ACTIVE(AVX2); }
bool avx512Bytes() { return CPU_FEATURE_ACTIVE(AVX512BW); }
bool avx512Compress() { return CPU_FEATURE_ACTIVE(AVX512BW) && CPU_FEATURE_ACTIVE(AVX512_VBMI2); }
bool avx512Short() { return CPU_FEATURE_ACTIVE(AVX512BW) && CPU_FEATURE_ACTIVE(AVX512VL); }
bool carrylessMultiply() { return CPU_FEATURE_ACTIVE(PCLMULQDQ); }
#elif defined(__x86_64__)
bool avx2() { return __builtin_cpu_init(), __builtin_cpu_supports("avx2"); }
bool avx512Bytes() { return __builtin_cpu_init(), __builtin_cpu_supports("avx512bw"); }
bool avx512Compress() {
  return __builtin_cpu_init(), __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2");
}
bool avx512Short() {
  return __builtin_cpu_init(), __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}
bool carrylessMultiply() { return __builtin_cpu_init(), __builtin_cpu_supports("pclmul"); }
#else
bool avx2() { return false; }
bool avx512Bytes() { return false; }
bool avx512Compress() { return false; }
bool avx512Short() { return false; }
bool carrylessMultiply() { return false; }
#endif

}  // namespace

bool cpuHasAvx2() {
  static const bool has = avx2();
  return has;
}

bool cpuHasAvx512Bytes() {
  static const bool has = avx512Bytes();
  return has;
}

bool cpuHasAvx512Compress() {
  static const bool has = avx512Compress();
  return has;
}

bool cpuHasAvx512Short() {
  static const bool has = avx512Short();
  return has;
}

bool cpuHasCarrylessMultiply() {
  static const bool has = carrylessMultiply();
  return has;
}

}  // namespace melvo
