// What the renderer sends when the highlight of a list moves by one line:
// one 78-cell line recoloured (the bytes are reported as a counter).
#include <benchmark/benchmark.h>

#include "platform/renderer.h"

namespace melvo {
namespace {

ScreenBuffer listScreen() {
  ScreenBuffer screen;
  for (int row = 1; row <= kRows; ++row) {
    screen.put(row, 1, 186, 0x1E);
    screen.put(row, kColumns, 186, 0x1E);
    for (int column = 2; column < kColumns; ++column) {
      screen.put(row, column, static_cast<unsigned char>('A' + (row * 7 + column) % 26), 0x1F);
    }
  }
  return screen;
}

void BM_ListLineRecoloured(benchmark::State& state) {
  ScreenBuffer screen = listScreen();
  Renderer renderer;
  renderer.frame(screen);
  int row = 2;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The highlight moves down: the old line back to text, the new one lit.
    for (int column = 2; column < kColumns; ++column) {
      screen.put(row, column, screen.charAt(row, column), 0x1F);
      screen.put(row + 1, column, screen.charAt(row + 1, column), 0x70);
    }
    std::string out = renderer.frame(screen);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
    row = row < kRows - 2 ? row + 1 : 2;
  }
  // Two lines change per step; the cost of one is half.
  state.counters["bytes_per_line"] = static_cast<double>(bytes) / 2;
}
BENCHMARK(BM_ListLineRecoloured);

void BM_FullRepaint(benchmark::State& state) {
  ScreenBuffer screen = listScreen();
  Renderer renderer;
  std::size_t bytes = 0;
  for (auto _ : state) {
    renderer.invalidate();
    std::string out = renderer.frame(screen);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRepaint);

}  // namespace
}  // namespace melvo

BENCHMARK_MAIN();
