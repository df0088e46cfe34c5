/*
 * Paints the sample panels from the working table alone, so colours not yet copied to the slots
 * can be seen. Table entries are first paired into foreground and background, then the shaded
 * ground is laid and the text box, menu box and help window are written over it. Each call
 * repaints all twelve rows.
 */
#include "kit/titled_box.h"
#include "settings_program/colour_editor_drawing.h"

namespace melvo {
namespace {

struct Pair {
  int foreground;
  int background;
};

}  // namespace

void drawColourSamples(Kit& kit, const WorkingTable& t) {
  auto on = [](const WorkingColour& c) { return Pair{c.foreground, c.background}; };
  // Items 0, 1 and 4 give only their foreground, since an item's background may be kNoBackground,
  // which is no colour to draw with. The header text stands on the border's background (item 2),
  // the fill and the shadow on black.
  const Pair fill{t[1].foreground, 0}, header{t[0].foreground, t[2].background}, border = on(t[2]),
      text = on(t[3]), shadow{t[4].foreground, 0}, menu = on(t[5]), labels = on(t[6]),
      symbols = on(t[7]), help = on(t[8]), highlight = on(t[9]), plain{7, 0};
  auto put = [&kit](int row, int column, const std::string& s, Pair colour) {
    kit.colour(colour.foreground, colour.background);
    kit.putText(row, column, s);
  };
  const std::string shade = chars(glyph::kShade);

  // This has to come before the boxes, which it would otherwise wipe out. The black gaps leave
  // three shaded panels: columns 1-19, 28-43 and 52-70.
  for (int row = 14; row <= 25; ++row) {
    put(row, 1, chars(glyph::kShade, kColumns), fill);
    put(row, 20, chars(' ', 8), plain);
    put(row, 44, chars(' ', 8), plain);
    put(row, 71, chars(' ', 10), plain);
  }

  // The main text box, cut off at the panel's right edge.
  put(15, 3, chars(glyph::kDTopLeft) + chars(glyph::kDHorizontal, 16), border);
  put(16, 3, chars(glyph::kDVertical) + "    ", border);
  put(16, 8, "Header      ", header);
  put(17, 3, chars(glyph::kJoinLeft) + chars(glyph::kHorizontal, 16), border);
  static constexpr const char* kTextLines[] = {"                ", " Text           ",
                                               " Highlighted txt", " Text           ",
                                               " Text           ", "                "};
  for (int i = 0; i < 6; ++i) {
    put(18 + i, 3, chars(glyph::kDVertical), border);
    put(18 + i, 4, kTextLines[i], i == 2 ? highlight : text);
  }
  put(24, 3, chars(glyph::kDBottomLeft) + chars(glyph::kDHorizontal, 16), border);
  put(25, 3, "F1", symbols);
  put(25, 5, "-Help", labels);
  put(25, 12, "F2", symbols);
  put(25, 14, "- DOS ", labels);

  // A menu box with its shadow on the desktop.
  put(16, 30, chars(glyph::kDTopLeft) + chars(glyph::kDHorizontal, 8) + chars(glyph::kDTopRight), menu);
  static constexpr const char* kMenuLines[] = {"menu tex", "enu text", "nu text ", "u text m", " text me"};
  for (int i = 0; i < 5; ++i)
    put(17 + i, 30, chars(glyph::kDVertical) + kMenuLines[i] + chars(glyph::kDVertical), menu);
  put(22, 30, chars(glyph::kDBottomLeft) + chars(glyph::kDHorizontal, 8) + chars(glyph::kDBottomRight),
      menu);
  // The box covers columns 30-39 and rows 16-22. Its shadow lies two columns to the right and one
  // row down, so it takes columns 40-41 from row 17 and columns 32-41 of row 23.
  for (int row = 17; row <= 22; ++row) put(row, 40, shade + shade, shadow);
  put(23, 32, chars(glyph::kShade, 10), shadow);

  // The help window: its header bar and text.
  put(16, 54, "  Help on (TOPIC)", menu);
  static constexpr const char* kHelpLines[] = {"     Help text on", " help text, help ",
                                               "help text, help t", "elp text, help te",
                                               "lp text, help tex"};
  // Each line is 17 characters, which ends at column 70, the last one before the black gap.
  for (int i = 0; i < 5; ++i) put(17 + i, 54, kHelpLines[i], help);
}

}  // namespace melvo
