/*
 * Asks for the stored password in a small box and tells the caller whether to go on. The box is
 * drawn once, then each key changes the typed text and the row of stars is painted anew from its
 * length. The box stays on the screen at the end, so the caller must redraw.
 */
#include "browser/password_prompt.h"

#include <cstdlib>

#include "kit/titled_box.h"

namespace melvo::browser {
namespace {

constexpr size_t kLongestPassword = 15;

void drawPrompt(Kit& kit) {
  kit.hidePointer();
  kit.drawShadow(10, 30, 14, 49);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  drawTitledBox(kit, 10, 30, 18, "  Enter password  ", {""});
}

// One "*" per typed character, never the characters themselves.
void drawTyped(Kit& kit, size_t typed) {
  int stars = static_cast<int>(typed);
  kit.putChars(13, 32, '*', stars);
  // Blanks run through column 47, which wipes a star taken back. At 15 stars one blank is left,
  // for the cursor.
  kit.putChars(13, 32 + stars, ' ', 47 - (31 + stars));
  kit.locate(13, 32 + stars, true);
}

void soundAlarm(Kit& kit) {
  // Each sweep climbs from 250 to 898 and falls back to 250.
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
