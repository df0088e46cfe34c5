/*
 * Draws the settings menu on a fresh desktop and waits until a choice is made. A click on a row
 * gives the same code as its digit key, so one test covers both, and other input is ignored.
 */
#include "settings_program/settings_menu.h"

#include "kit/titled_box.h"

namespace melvo {
namespace {

constexpr int kTop = 3, kLeft = 29, kInner = 20;
const std::vector<std::string> kChoices = {" 1. Startup mode",  " 2. Password", " 3. Path to programs",
                                           " 4. Path to files", " 5. Colors",   " 6. Cancel"};

}  // namespace

int settingsMenu(Kit& kit) {
  kit.hidePointer();
  kit.desktop(1);
  kit.drawPatternShadow(kTop, kLeft, kTop + 9, kLeft + kInner + 1);
  kit.clearZones();
  // Title and rule take rows 4 and 5, so the choices stand on rows 6 to 11.
  for (int i = 0; i < 6; ++i) kit.setZone(i, 6 + i, kLeft, 6 + i, kLeft + kInner + 1, '1' + i);

  kit.slots(kSlotMenuText, kSlotMenuBack);
  drawTitledBox(kit, kTop, kLeft, kInner, "Change what setting?", kChoices);

  kit.colour(7, 0);
  for (;;) {
    int input = kit.waitInput();
    if ((input >= '1' && input <= '6') || input == code::kEscape) {
      kit.hidePointer();
      return input;
    }
  }
}

}  // namespace melvo
