// The key decoder on any bytes at any pace: it never hangs or crashes,
// every key it gives is one byte or "\0" + a scan code, the same bytes
// decode the same whether they come at once or spread below the ESC
// time-out, and text without ESC (plain bytes and code page 437 characters
// in UTF-8) decodes to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_decoder.h"

namespace {

void checkShapes(const std::vector<melvo::InputEvent>& events) {
  for (const melvo::InputEvent& event : events) {
    if (event.kind != melvo::InputEvent::Kind::Key) continue;
    if (event.key.size() != 1 && !(event.key.size() == 2 && event.key[0] == '\0')) __builtin_trap();
  }
}

// Gaps below the ESC time-out, and a whole run shorter than the time an
// unfinished sequence may take, so no wait can change the meaning.
std::vector<double> spread(const uint8_t* data, size_t size) {
  const melvo::DecoderTimings limits;
  const double gap = std::min(limits.escape, limits.sequence / static_cast<double>(size + 1)) * 0.9;
  std::vector<double> times;
  double t = 0;
  for (size_t i = 0; i < size; ++i) {
    t += gap * (data[i] / 256.0);
    times.push_back(t);
  }
  return times;
}

// Bytes 01h-7Eh but ESC, and CP437's upper half written as UTF-8, each
// character at its own time, seconds apart or all at once.
void checkPlainText(const uint8_t* data, size_t size) {
  std::string typed, expected;
  std::vector<double> times;
  double t = 0;
  for (size_t i = 0; i < size; ++i) {
    unsigned char byte = data[i];
    if (byte >= 0x80) {
      char32_t glyph = melvo::cp437ToUnicode(byte);
      if (melvo::unicodeToCp437(glyph) != byte) continue;
      melvo::appendUtf8(typed, glyph);
    } else if (byte == 0 || byte == 0x1b || byte == 0x7f) {
      continue;
    } else {
      typed += static_cast<char>(byte);
    }
    expected += static_cast<char>(byte);
    t += (byte & 3) * 0.4;
    times.resize(typed.size(), t);
  }
  std::string decoded;
  for (const melvo::InputEvent& event : melvo::decode(typed, times)) {
    if (event.kind != melvo::InputEvent::Kind::Key || event.key.size() != 1) __builtin_trap();
    decoded += event.key;
  }
  if (decoded != expected) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t mode = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (mode & 1) {
    checkPlainText(data + 1, size - 1);
    return 0;
  }
  // Any pace: some gaps past the time-outs.
  std::vector<double> times;
  double t = 0;
  for (size_t i = 1; i < size; ++i) {
    t += (mode & (1u << (i % 8))) ? 0.03 : 0.0001;
    times.push_back(t);
  }
  checkShapes(melvo::decode(bytes, times));
  // At once, and spread below the time-outs: the same events.
  const std::vector<melvo::InputEvent> atOnce = melvo::decode(bytes, {0.0});
  checkShapes(atOnce);
  if (melvo::decode(bytes, spread(data + 1, size - 1)) != atOnce) __builtin_trap();
  return 0;
}
