// BIOS scan codes of the extended keys the programs know: such a key
// arrives as "\0" and its scan code, and the screen kit hands it on as
// 1000 + the code. The key decoder, the screens and the tests use this
// one table.
#pragma once

namespace melvo::scan {

inline constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63;
inline constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
                     kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr int kF11 = 133, kF12 = 134;

// F1 to F10 follow each other.
constexpr int functionKey(int n) { return kF1 - 1 + n; }

}  // namespace melvo::scan
