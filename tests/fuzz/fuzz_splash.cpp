// A splash file (DATA.MLV) of any bytes: the splash plays or is passed
// over, and every piece lands inside the screen or nowhere.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "browser/splash.h"
#include "fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  melvo::fuzzing::FuzzPlatform platform("");
  platform.idleLimit = 1000;  // the splash takes its virtual seconds
  auto state = std::make_unique<melvo::browser::BrowserState>(platform);
  melvo::browser::playSplash(*state, std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
