// The field readers, driven by the first byte as a choice of readers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/field_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  unsigned choice = data[0];
  melvo::FieldReader reader(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (int step = 0; !reader.atEnd() && step < 100000; ++step) {
    size_t before = reader.position();
    switch ((choice + step) % 4) {
      case 0: reader.readField(); break;
      case 1: reader.readIntegerField(); break;
      case 2: reader.readLine(); break;
      default: reader.skipBlock(); break;
    }
    if (reader.position() == before && !reader.atEnd()) __builtin_trap();  // no progress: a hang
  }
  return 0;
}
