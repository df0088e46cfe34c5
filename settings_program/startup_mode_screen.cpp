/*
 * Lets the user pick the start-up mode in a box drawn over the settings menu, by digit key or by a
 * click that gives the same code. A choice is saved at once; '4' and Escape change nothing.
 */
#include "kit/titled_box.h"
#include "settings_program/change_screens.h"
#include "settings_program/save_change.h"

namespace melvo {
namespace {

constexpr int kTop = 9, kLeft = 15, kInner = 48;
const std::vector<std::string> kModes = {" 1. Options menu (you start with a menu)",
                                         " 2. Command mode (you type in your selections)",
                                         " 3. Menu mode (you start at the artist list)",
                                         " 4. Cancel (leave settings as they are)"};

void drawStartupModeBox(Kit& kit) {
  kit.drawPatternShadow(kTop, kLeft, kTop + 7, kLeft + kInner + 1);
  // The menu's zones are still set: without this, its zones 4 and 5 would go on giving '5' and '6'
  // on rows 10 and 11.
  kit.clearZones();
  for (int i = 0; i < 4; ++i) kit.setZone(i, 12 + i, kLeft, 12 + i, 61, '1' + i);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  drawTitledBox(kit, kTop, kLeft, kInner, " Select initial mode (screen you see on startup)", kModes);
  kit.colour(7, 0);
}

}  // namespace

void changeStartupMode(Kit& kit) {
  drawStartupModeBox(kit);
  for (;;) {
    int input = kit.waitInput();
    if (input >= '1' && input <= '3') {
      Settings before = kit.settings;
      // Modes are stored from 0, so '1' gives 0 and '3' gives 2.
      kit.settings.startupMode = static_cast<int16_t>(input - '1');
      // The result is not needed: on failure saveChange has already restored the settings and told
      // the user, and both ways lead back to the menu.
      saveChange(kit, before);
      return;
    }
    if (input == '4' || input == code::kEscape) return;
    kit.toneTicks(700, 0.5);
  }
}

}  // namespace melvo
