// The renderer on screens made from any bytes: every frame takes a model
// terminal from what it showed to the new screen, sends no byte outside
// the few sequences it uses, and a frame with nothing changed is empty.
#include <cstddef>
#include <cstdint>

#include "platform/renderer.h"
#include "support/screen_changes.h"
#include "support/terminal_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  bool linuxConsole = data[0] & 1;
  size_t at = 1;
  auto next = [&]() -> uint32_t {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | (at < size ? data[at++] : 0);
    return value;
  };
  melvo::Renderer renderer(linuxConsole);
  melvo::testing::TerminalModel terminal(linuxConsole);
  melvo::ScreenBuffer screen;
  while (at < size) {
    melvo::testing::changeScreen(screen, next);
    if ((next() & 63) == 0) renderer.invalidate();
    if (!terminal.apply(renderer.frame(screen))) __builtin_trap();
    if (!terminal.differenceFrom(screen).empty()) __builtin_trap();
    if (!renderer.frame(screen).empty()) __builtin_trap();
  }
  return 0;
}
