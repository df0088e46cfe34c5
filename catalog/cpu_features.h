// Which vector instructions the processor and the system allow, for the
// loops that test many bytes at once. Each answer is found once.
#pragma once

namespace melvo {

bool cpuHasAvx2();
// AVX-512 with byte compares (BW).
bool cpuHasAvx512Bytes();
// And its byte compress (VBMI2).
bool cpuHasAvx512Compress();
// And its byte forms on 256-bit vectors (VL).
bool cpuHasAvx512Short();
bool cpuHasCarrylessMultiply();

}  // namespace melvo
