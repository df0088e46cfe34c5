/*
 * Plays the opening animation from a text of logo pieces, column numbers and picture frames. The
 * whole text is parsed before the screen is touched, so a short one returns NotShown and leaves
 * the display as it was. Then the logo slides in, the picture rises, a tune may sound, and a
 * curtain recolours the result before the loading line appears.
 */
#include "browser/splash.h"

#include <array>

#include "catalog/field_reader.h"

namespace melvo::browser {
namespace {

constexpr int kLogoLines = 9;
constexpr int kPieces = 5;
constexpr int kPictureLines = 4;

struct SplashData {
  std::array<std::array<std::string, kPieces>, kLogoLines> logo;
  std::array<int, kPieces> columns{};
  std::array<std::array<std::string, 2>, kPictureLines> picture;  // [line][frame]
};

// The order is fixed: 45 logo texts, 5 columns, 8 picture texts. The first missing field ends the
// read with data partly filled; anything after the last one is ignored.
bool readSplash(const std::string& bytes, SplashData& data) {
  FieldReader reader(bytes);
  for (auto& line : data.logo)
    for (std::string& piece : line) {
      std::optional<std::string> field = reader.readField();
      if (!field) return false;
      piece = *field;
    }
  for (int& column : data.columns) {
    std::optional<int16_t> field = reader.readIntegerField();
    if (!field) return false;
    column = *field;
  }
  for (auto& line : data.picture)
    for (std::string& frame : line) {
      std::optional<std::string> field = reader.readField();
      if (!field) return false;
      frame = *field;
    }
  return true;
}

void slideLogoIn(Kit& kit, const SplashData& data) {
  for (int step = 1; step <= 17; ++step) {
    kit.pauseFor(0.2);
    // Line by line, piece by piece: where pieces overlap, the later one wins.
    for (int line = 0; line < kLogoLines; ++line)
      for (int piece = 0; piece < kPieces; ++piece) {
        // Even pieces come down and odd ones come up. Their top line goes from row -8 to 8 and
        // from row 25 to 9, so rows off the screen must be skipped.
        int row = (piece % 2 == 0 ? step - 9 : 26 - step) + line;
        if (row >= 1 && row <= kRows) kit.putText(row, data.columns[piece], data.logo[line][piece]);
      }
  }
}

void raisePicture(Kit& kit, const SplashData& data) {
  // Each height is drawn twice, frame 1 then frame 0, before the picture moves up a row: steps 1
  // and 2 use base 27, steps 19 and 20 base 18.
  int base = 27;
  int frame = 1;
  for (int step = 1; step <= 20; ++step) {
    kit.pauseFor(0.2);
    for (int line = kPictureLines - 1; line >= 0; --line)
      if (base + line <= kRows) kit.putText(base + line, 10, data.picture[line][frame]);
    if (frame == 1) {
      frame = 0;
    } else {
      frame = 1;
      --base;
    }
  }
}

void playTune(Kit& kit) {
  kit.toneTicks(400, 4);
  kit.toneTicks(450, 4);
  kit.toneTicks(550, 10);
  kit.toneTicks(570, 3);
  kit.toneTicks(600, 12);
}

// Recolours the screen from both edges to the centre in the splash pair,
// keeping rows 9 to 20 and blanking the rest.
void drawCurtain(Kit& kit, bool colourDisplay) {
  // Rows and columns count from 1, so index 0 stays unused.
  std::array<std::array<unsigned char, kColumns + 1>, 21> saved{};
  for (int row = 9; row <= 20; ++row)
    for (int column = 1; column <= kColumns; ++column) saved[row][column] = kit.charAt(row, column);
  if (colourDisplay)
    kit.colour(4, 3);
  else
    kit.colour(0, 7);
  // The two edges meet at columns 40 and 41 after forty steps. The fixed 80 needs kColumns to be
  // at least that, as it indexes saved.
  for (int left = 1, right = 80; left <= 40; ++left, --right) {
    kit.pauseFor(0.1);
    for (int column : {left, right})
      for (int row = 1; row <= kRows; ++row) {
        bool kept = row >= 9 && row <= 20;
        kit.putChars(row, column, kept ? saved[row][column] : ' ', 1);
      }
  }
}

}  // namespace

SplashEnd playSplash(BrowserState& state, const std::string& splashFile) {
  SplashData data;
  if (!readSplash(splashFile, data)) return SplashEnd::NotShown;
  Kit& kit = state.kit;
  bool colourDisplay = kit.platform.colourDisplay();
  kit.colour(7, 0);
  kit.clearScreen();
  slideLogoIn(kit, data);
  raisePicture(kit, data);
  // The keyboard is polled once, after both animations. A key skips only the tune, and one pressed
  // later does not change the return value.
  bool keyPressed = !kit.pollKey().empty();
  if (!keyPressed) playTune(kit);
  drawCurtain(kit, colourDisplay);
  kit.colour(1, 3);
  kit.putText(6, 27, "L  o  a  d  i  n  g  .  .  .");
  kit.colour(7, 0);
  kit.platform.present();
  return keyPressed ? SplashEnd::KeyPressed : SplashEnd::Played;
}

}  // namespace melvo::browser
