// The mouse wheel moves through the album's lines exactly as Up and Down do.
#include <gtest/gtest.h>

#include <functional>

#include "album_run.h"

namespace melvo::testing {
namespace {

// Flattens the screen row by row from its 1-based coordinates, so that two whole screens compare
// with a single ==.
std::vector<Cell> cellsOf(const ScreenBuffer& screen) {
  std::vector<Cell> cells;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) cells.push_back(screen.at(r, c));
  return cells;
}

// Each call starts from a new drive and the same ten songs, with Home queued first, so screens
// differ only through the moves.
std::vector<Cell> after(const std::function<void(AlbumRun&)>& moves) {
  AlbumRun run;
  std::string letter;
  for (int i = 0; i < 10; ++i)
    letter += crlf({"ARTIST" + std::to_string(i) + ", ", "SONG " + std::to_string(i) + ",  0", "**AL%**", "TEN", ""});
  run.drive.writeCatalog({{"A", letter}});
  run.key(kHome);
  moves(run);
  run.start({"TEN"});
  return cellsOf(run.platform.screen());
}

TEST(AlbumEditorWheel, NotchesDoWhatUpAndDownDo) {
  // The untouched screen is a control: without it, keys and wheel that both did nothing would pass
  // as equal.
  std::vector<Cell> opened = after([](AlbumRun&) {});
  std::vector<Cell> byKeys = after([](AlbumRun& run) {
    run.key(kDown);
    run.key(kDown);
    run.key(kUp);
  });
  std::vector<Cell> byWheel = after([](AlbumRun& run) {
    // Positive notches go down: two down and one up end one line below the start, as the keys do.
    run.platform.wheel(2);
    run.platform.wait(0.5);
    run.platform.wheel(-1);
  });
  EXPECT_TRUE(byKeys != opened);
  EXPECT_TRUE(byWheel == byKeys);
}

}  // namespace
}  // namespace melvo::testing
