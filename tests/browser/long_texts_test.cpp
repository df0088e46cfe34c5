// Names and titles longer than the editors let anyone type (a catalog
// written by hand or by another tool): every list screen cuts them where
// its frame begins, so the frame and the pattern around it stay whole.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

const std::string kLong(70, 'X');
const std::string kShade(2, '\xB0');

struct LongRun : BrowserRun {
  LongRun() {
    drive.writeCatalog({{"L", block("L" + kLong, "S" + kLong, {{"T" + kLong, 0}}, {"A" + kLong})}});
    settings(2);
    skipMarker();
  }

  // The frame's left and right edges on a row: pattern, double line, ...,
  // double line, pattern.
  void expectFramed(int r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(text(r, 1, 3), kShade + "\xBA");
    EXPECT_EQ(text(r, 78, 80), "\xBA" + kShade);
  }
  void expectWholeFrame() {
    expectFramed(3);
    for (int r = 5; r <= 22; ++r) expectFramed(r);
    EXPECT_EQ(text(24, 1, 2), kShade);
    EXPECT_EQ(text(24, 79, 80), kShade);
  }
};

TEST(LongTexts, EveryListScreenKeepsItsFrame) {
  // Each screen is reached from the one before with Right.
  struct Step {
    const char* screen;
    std::string rowFive;  // columns 5 to 77
  };
  const Step steps[] = {
      {"artist list", "L" + kLong + ", "},
      {"album list", "A" + kLong + "  "},
      {"song list by album", "T" + kLong + "  "},
      {"all songs", "T" + kLong + "  "},
      {"artists that sing it", "L" + kLong + ", "},
  };
  for (int rights = 0; rights < 5; ++rights) {
    SCOPED_TRACE(steps[rights].screen);
    LongRun melvo;
    for (int i = 0; i < rights; ++i) melvo.platform.extended(scan::kRight);
    melvo.run();
    melvo.expectWholeFrame();
    EXPECT_EQ(melvo.text(5, 5, 77), steps[rights].rowFive);
    EXPECT_EQ(melvo.highlightedRow(), 5);
    int lastShown = 4 + static_cast<int>(steps[rights].rowFive.find_last_not_of(' ') + 1);
    EXPECT_EQ(melvo.attr(5, lastShown), makeAttribute(0, 7)) << "the highlight covers what is shown";
  }
}

TEST(LongTexts, ALongTitleFillsTheTitleBarFromItsLeftEnd) {
  LongRun albums;
  albums.platform.extended(scan::kRight);
  albums.run();
  std::string title = "S" + kLong + " L" + kLong + "-albums";
  EXPECT_EQ(albums.text(3, 4, 77), title.substr(0, 74));

  LongRun songs;
  songs.platform.extended(scan::kRight);
  songs.platform.extended(scan::kRight);
  songs.run();
  std::string album = "Current album is A" + kLong;
  EXPECT_EQ(songs.text(24, 16, 65), album.substr(12, 50));
  EXPECT_EQ(songs.counter(), counterText(1));
}

}  // namespace
}  // namespace melvo::testing
