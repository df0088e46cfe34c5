#include "settings_program/change_box.h"

#include "kit/yes_no_question.h"
#include "kit/titled_box.h"

namespace melvo {
namespace {

// The right border falls in column 20 + 38 + 1 = 59 and the bottom edge in row 19 + 3 = 22.
constexpr int kTop = 19, kLeft = 20, kInner = 38;

bool storable(unsigned char c) { return c >= 32 && c != 127 && c != ',' && c != '"'; }

}  // namespace

void drawChangeBoxShadow(Kit& kit) {
  kit.hidePointer();
  kit.drawPatternShadow(kTop, kLeft, kTop + 3, kLeft + kInner + 1);
}

void drawChangeBox(Kit& kit, const std::string& upper, const std::string& lower) {
  kit.hidePointer();
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(kTop, kLeft, boxEdge(glyph::kTopLeft, kInner, glyph::kTopRight));
  kit.putText(kTop + 1, kLeft, sidedRow(upper, kInner));
  kit.putText(kTop + 2, kLeft, sidedRow(lower, kInner));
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
  field.upperCase = false;
  field.keyboardOnly = true;
  field.accepts = storable;
  // A blank first is refused: it would not be part of a path, and the
  // access check drops blanks at the start of what the browser hands on,
  // so such a password would lock this program out.
  field.refuses = [&field](unsigned char c) { return c == ' ' && field.text.empty(); };
  for (;;) {
    FieldOutcome outcome = kit.editField(field);
    if (outcome.end == FieldOutcome::End::Escape) return std::nullopt;
    if (outcome.end == FieldOutcome::End::Enter) return field.text;
  }
}

bool confirmed(Kit& kit, const std::string& text) {
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putChars(kTop + 1, kLeft + 1, ' ', kInner);
  kit.putChars(kTop + 2, kLeft + 1, ' ', kInner);
  kit.putText(kTop + 1, 22, text);
  kit.putText(kTop + 2, 30, "Is this correct? (Y/N)");
  return askYesNo(kit, yesNoSpotsOnRow(21, 48));
}

}  // namespace melvo
