#include "support/screen_changes.h"

namespace melvo::testing {

void changeScreen(ScreenBuffer& screen, const std::function<uint32_t()>& next) {
  // A few colours most of the time, so runs share the pen and short gaps
  // between changes are worth writing again.
  const unsigned char palette[] = {0x07, 0x1F, 0x70};
  auto attr = [&]() -> unsigned char {
    return next() % 4 ? palette[next() % 3] : static_cast<unsigned char>(next());
  };
  switch (next() % 8) {
    case 0:  // the whole screen
      for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
          screen.put(row, column, static_cast<unsigned char>(next()), attr());
      break;
    case 1:
    case 2:
    case 3: {  // runs of text with gaps on a few rows
      for (int runs = 1 + next() % 6; runs > 0; --runs) {
        int row = 1 + next() % kRows, column = 1 + next() % kColumns;
        unsigned char colour = attr();
        for (int length = 1 + next() % 20; length > 0 && column <= kColumns; --length) {
          screen.put(row, column, static_cast<unsigned char>(' ' + next() % 95), colour);
          column += 1 + (next() % 5 == 0 ? next() % 4 : 0);
        }
      }
      break;
    }
    default:  // scattered cells
      for (int cells = next() % 30; cells > 0; --cells)
        screen.put(1 + next() % kRows, 1 + next() % kColumns, static_cast<unsigned char>(next()), attr());
  }
  // Now and then a cursor, placed anywhere, out of the screen too.
  if (next() % 3 == 0)
    screen.locate(static_cast<int>(next() % (kRows + 2)), static_cast<int>(next() % (kColumns + 2)), next() % 2);
}

}  // namespace melvo::testing
