// DATA.MLV: the logo and the little picture of the browser's splash, read
// with the suite's field readers, and how they land on the screen.
#include <gtest/gtest.h>

#include <array>

#include "catalog/field_reader.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

constexpr int kPieces = 5;
constexpr int kLogoLines = 9;

struct Splash {
  std::array<std::array<std::string, kPieces>, kLogoLines> logo;  // [line][piece]
  std::array<int, kPieces> columns{};
  std::array<std::array<std::string, 2>, 4> picture;  // [line][frame]
};

Splash readSplash() {
  FieldReader reader(sourceFile("data/DATA.MLV"));
  Splash splash;
  for (auto& line : splash.logo)
    for (std::string& piece : line) {
      std::optional<std::string> field = reader.readField();
      EXPECT_TRUE(field.has_value());
      piece = field.value_or("");
    }
  for (int& column : splash.columns) {
    std::optional<int16_t> field = reader.readIntegerField();
    EXPECT_TRUE(field.has_value());
    column = field.value_or(0);
  }
  for (auto& line : splash.picture)
    for (std::string& frame : line) {
      std::optional<std::string> field = reader.readField();
      EXPECT_TRUE(field.has_value());
      frame = field.value_or("");
    }
  EXPECT_TRUE(reader.atEnd());
  return splash;
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The characters on an 80x25 screen after the slide and the rise.
struct Screen {
  std::array<std::string, 26> rows;
  Screen() { rows.fill(std::string(80, ' ')); }
  void write(int row, int column, const std::string& text) {
    if (row < 1 || row > 25) return;
    for (size_t i = 0; i < text.size(); ++i) rows[row].at(column - 1 + i) = text[i];
  }
};

Screen animate(const Splash& splash) {
  Screen screen;
  for (int step = 1; step <= 17; ++step)
    for (int line = 0; line < kLogoLines; ++line)
      for (int piece = 0; piece < kPieces; ++piece) {
        int top = piece % 2 == 0 ? step - 9 : 26 - step;
        screen.write(top + line, splash.columns[piece], splash.logo[line][piece]);
      }
  int base = 27;
  int frame = 1;
  for (int step = 1; step <= 20; ++step) {
    for (int line = 3; line >= 0; --line)
      if (base + line <= 25) screen.write(base + line, 10, splash.picture[line][frame]);
    if (frame == 1) {
      frame = 0;
    } else {
      frame = 1;
      --base;
    }
  }
  return screen;
}

TEST(SplashData, HasFortyFiveLogoTextsFiveColumnsAndEightPictureTexts) {
  Splash splash = readSplash();
  for (int piece = 0; piece < kPieces; ++piece) {
    size_t width = splash.logo[0][piece].size();
    EXPECT_GT(width, 0u);
    for (int line = 0; line < kLogoLines; ++line)
      EXPECT_EQ(splash.logo[line][piece].size(), width) << "piece " << piece << " line " << line;
    // Every piece stays on the screen, left of the next one.
    EXPECT_GE(splash.columns[piece], 1);
    EXPECT_LE(splash.columns[piece] + static_cast<int>(width) - 1, 80) << piece;
    if (piece + 1 < kPieces) {
      EXPECT_LT(splash.columns[piece] + static_cast<int>(width) - 1, splash.columns[piece + 1]);
    }
  }
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(splash.picture[line][0].size(), splash.picture[line][1].size()) << line;
    EXPECT_LE(10 + static_cast<int>(splash.picture[line][0].size()) - 1, 80) << line;
  }
}

TEST(SplashData, MarginsLeaveNoTrails) {
  Splash splash = readSplash();
  // Pieces that slide down clear behind them with a blank first line,
  // pieces that rise with a blank last line; the picture rises too.
  for (int piece = 0; piece < kPieces; ++piece) {
    int margin = piece % 2 == 0 ? 0 : kLogoLines - 1;
    EXPECT_TRUE(blank(splash.logo[margin][piece])) << piece;
    for (int line = 0; line < kLogoLines; ++line) {
      if (line == margin) continue;
      EXPECT_FALSE(blank(splash.logo[line][piece])) << piece << " " << line;
    }
  }
  for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(blank(splash.picture[3][frame]));
  EXPECT_NE(splash.picture[0][0], splash.picture[0][1]) << "the two frames differ";

  Screen screen = animate(splash);
  // The logo on rows 9 to 16, the picture's frame 0 on rows 18 to 20, and
  // nothing left anywhere else.
  for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 17, 21, 22, 23, 24, 25}) EXPECT_TRUE(blank(screen.rows[row])) << row;
  for (int row = 9; row <= 16; ++row) {
    EXPECT_FALSE(blank(screen.rows[row])) << row;
    for (int piece = 0; piece < kPieces; ++piece) {
      int line = piece % 2 == 0 ? row - 8 : row - 9;
      EXPECT_EQ(screen.rows[row].substr(splash.columns[piece] - 1, splash.logo[line][piece].size()),
                splash.logo[line][piece]);
    }
  }
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(screen.rows[18 + line].substr(9, splash.picture[line][0].size()), splash.picture[line][0]);
}

}  // namespace
}  // namespace melvo::testing
