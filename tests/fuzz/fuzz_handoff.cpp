// The artist-list hand-off file on any bytes, with and without the album line.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalog/artist_list_file.h"
#include "catalog/letter_reading.h"
#include "fuzz_platform.h"

namespace {
struct Tables {
  melvo::ArtistList artists;
  melvo::LetterTable letters;
};
}  // namespace

// The input's length decides whether the album title is asked for: four bytes leave it out, five
// read it. The slots filled must hold in both cases.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  melvo::fuzzing::FuzzPlatform platform(std::string(reinterpret_cast<const char*>(data), size));
  auto tables = std::make_unique<Tables>();
  std::string title;
  melvo::readArtistListFile(melvo::openCatalog(platform, "C:"), "C:", tables->artists, tables->letters, size % 2 ? &title : nullptr);
  // lastLetter is an index, so the loop includes it; at -1 there is nothing to check.
  for (int i = 0; i <= tables->letters.lastLetter; ++i) {
    const melvo::LetterSlot& slot = tables->letters.slots[i];
    if (slot.count < 0 || slot.count > 150 || !melvo::isPlainFileName(slot.name)) __builtin_trap();
  }
  return 0;
}
