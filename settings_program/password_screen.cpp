/*
 * Asks for a new password, has it confirmed and saves it. Both passwords appear as stars, one for
 * each character, so only their length shows.
 */
#include <string>

#include "settings_program/change_box.h"
#include "settings_program/change_screens.h"
#include "settings_program/save_change.h"

namespace melvo {

void changePassword(Kit& kit) {
  drawChangeBoxShadow(kit);
  for (;;) {
    std::string old(kit.settings.password.size(), '*');
    drawChangeBox(kit, " Old password is " + old, " Enter new password");
    std::optional<std::string> entry = readEntry(kit, 21, 41, 16, 15, true);
    if (!entry) return;
    // A refused confirmation draws the box again and starts a fresh entry.
    if (!confirmed(kit, "New password is " + std::string(entry->size(), '*'))) continue;
    Settings before = kit.settings;
    kit.settings.password = *entry;
    saveChange(kit, before);
    return;
  }
}

}  // namespace melvo
