// A small catalog holding the album SUMMER HITS, and the settings with
// colours that tell every slot apart.
#pragma once

#include <string>
#include <vector>

#include "support/test_drive.h"

namespace melvo::testing {

// Letter B comes first in DFE: the scan follows DFE's order.
inline const std::string kLetterB = crlf({
    "BEATLES, THE", "HELP,  0", "YESTERDAY,  1", "**AL%**", "SUMMER HITS", "YESTERDAY AND TODAY", "",
    // Lists the album without a song in it: no line.
    "BLONDIE, ", "CALL ME,  0", "**AL%**", "ATOMIC", "SUMMER HITS", "",
});
inline const std::string kLetterA = crlf({
    "ABBA, ", "DANCING QUEEN,  1", "SOS,  0", "WATERLOO,  1", "**AL%**", "ARRIVAL", "SUMMER HITS", "",
    // Near misses of the title.
    "AHA, ", "TAKE ON ME,  0", "THE SUN,  1", "**AL%**", "SUMMER  HITS", "SUMMER HITS.", "",
});

inline void writeSummerCatalog(const TestDrive& drive) {
  drive.writeCatalog({{"B", kLetterB}, {"A", kLetterA}});
}

// Slot values: every foreground and background its own colour.
inline const std::vector<int> kColours = {14, 2, 3, 1, 11, 4, 8, 0, 3, 10, 5, 12, 6, 9, 2, 13, 7};

inline void writeColourSettings(const TestDrive& drive) {
  std::string line;
  for (size_t i = 0; i < kColours.size(); ++i) line += (i ? ", " : "") + std::to_string(kColours[i]);
  drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 ", line});
}

}  // namespace melvo::testing
