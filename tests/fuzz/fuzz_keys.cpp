// The key decoder on any bytes at any pace: it never hangs or crashes, and
// every key it gives is one byte or "\0" + a scan code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<double> times;
  double t = 0;
  std::string bytes;
  for (size_t i = 1; i < size; ++i) {
    bytes += static_cast<char>(data[i]);
    t += (data[0] & (1u << (i % 8))) ? 0.03 : 0.0001;
    times.push_back(t);
  }
  for (const melvo::InputEvent& event : melvo::decode(bytes, times)) {
    if (event.kind != melvo::InputEvent::Kind::Key) continue;
    if (event.key.size() != 1 && !(event.key.size() == 2 && event.key[0] == '\0')) __builtin_trap();
  }
  return 0;
}
