#include "browser/password_prompt.h"

#include <cstdlib>

#include "browser/box_text.h"

namespace melvo::browser {
namespace {

constexpr size_t kLongestPassword = 15;

void drawPrompt(Kit& kit) {
  kit.hidePointer();
  kit.drawShadow(10, 30, 14, 49);
  kit.slots(7, 8);
  kit.putText(10, 30, boxRow(glyph::kTopLeft, glyph::kHorizontal, 18, glyph::kTopRight));
  kit.putText(11, 30, boxRow(glyph::kVertical, "  Enter password  ", glyph::kVertical));
  kit.putText(12, 30, boxRow(195, glyph::kHorizontal, 18, 180));
  kit.putText(13, 30, boxRow(glyph::kVertical, ' ', 18, glyph::kVertical));
  kit.putText(14, 30, boxRow(glyph::kBottomLeft, glyph::kHorizontal, 18, glyph::kBottomRight));
}

// One "*" per typed character, never the characters themselves.
void drawTyped(Kit& kit, size_t typed) {
  int stars = static_cast<int>(typed);
  kit.putChars(13, 32, '*', stars);
  kit.putChars(13, 32 + stars, ' ', 47 - (31 + stars));
  kit.locate(13, 32 + stars, true);
}

void soundAlarm(Kit& kit) {
  for (int sweep = 0; sweep < 2; ++sweep)
    for (int n = 650; n >= -650; n -= 4) kit.toneTicks(900 - std::abs(n), 0.05);
}

}  // namespace

bool askPassword(BrowserState& state) {
  Kit& kit = state.kit;
  const std::string& password = kit.settings.password;
  if (password.empty()) return true;
  drawPrompt(kit);
  std::string typed;
  for (;;) {
    drawTyped(kit, typed.size());
    // Only the keyboard is read: a click here is lost.
    std::string key = kit.waitKey();
    if (key == "\x1b") return false;
    if (key == "\b") {
      if (!typed.empty()) typed.pop_back();
      continue;
    }
    if (key == "\r") {
      if (typed == password) return true;
      soundAlarm(kit);
      return false;
    }
    if (typed.size() < kLongestPassword)
      typed += key;
    else
      kit.beep();
  }
}

}  // namespace melvo::browser
