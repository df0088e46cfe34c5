#include "settings_program/change_box.h"

#include "settings_program/box_text.h"

namespace melvo {
namespace {

constexpr int kTop = 19, kLeft = 20, kInner = 38;

bool storable(int input) {
  return input >= 32 && input <= 255 && input != 127 && input != ',' && input != '"';
}

}  // namespace

void drawChangeBoxShadow(Kit& kit) {
  kit.hidePointer();
  kit.drawPatternShadow(kTop, kLeft, kTop + 3, kLeft + kInner + 1);
}

void drawChangeBox(Kit& kit, const std::string& upper, const std::string& lower) {
  kit.hidePointer();
  kit.slots(7, 8);
  kit.putText(kTop, kLeft, boxEdge(glyph::kTopLeft, kInner, glyph::kTopRight));
  kit.putText(kTop + 1, kLeft, boxRow(upper, kInner));
  kit.putText(kTop + 2, kLeft, boxRow(lower, kInner));
  kit.putText(kTop + 3, kLeft, boxEdge(glyph::kBottomLeft, kInner, glyph::kBottomRight));
}

std::optional<std::string> readEntry(Kit& kit, int row, int column, int width, size_t limit,
                                     bool masked) {
  TextField field;
  field.row = row;
  field.column = column;
  field.width = width;
  field.limit = limit;
  field.masked = masked;
  kit.drawField(field);
  for (;;) {
    int input = Kit::keyCode(kit.waitKey());
    if (input == 0) continue;
    if (input == code::kEscape) return std::nullopt;
    if (input == code::kEnter) return field.text;
    if (input == code::kBackspace) {
      if (!field.text.empty()) field.text.pop_back();
    } else if (!storable(input)) {
      continue;
    } else if (field.text.size() >= limit || (input == ' ' && field.text.empty())) {
      // A blank first is refused: it would not be part of a path, and the
      // access check drops blanks at the start of what the browser hands
      // on, so such a password would lock this program out.
      kit.beep();
      continue;
    } else {
      field.text += static_cast<char>(input);
    }
    kit.drawField(field);
  }
}

bool confirmed(Kit& kit, const std::string& text) {
  kit.slots(7, 8);
  kit.putChars(kTop + 1, kLeft + 1, ' ', kInner);
  kit.putChars(kTop + 2, kLeft + 1, ' ', kInner);
  kit.putText(kTop + 1, 22, text);
  kit.putText(kTop + 2, 30, "Is this correct? (Y/N)");
  kit.clearZones();
  kit.setZone(0, 21, 48, 21, 48, 'Y');
  kit.setZone(1, 21, 50, 21, 50, 'N');
  int input = kit.waitInput();
  kit.hidePointer();
  return input == 'Y' || input == 'y';
}

}  // namespace melvo
