// The options menu: six numbered choices, each backed by a click zone.
#include "browser/handoffs.h"
#include "browser/password_prompt.h"
#include "browser/screens.h"
#include "kit/help_viewer.h"
#include "kit/titled_box.h"

namespace melvo::browser {
namespace {

void drawMenu(Kit& kit) {
  kit.hidePointer();
  kit.desktop();
  kit.drawPatternShadow(7, 29, 16, 50);
  kit.clearZones();
  // Zone k covers the row of choice k across the box and gives the digit that is its key, so
  // clicks and keys share the cases of the menu's loop. For k = 2, y runs from 88 to 95, text row
  // 12 in cells of 8 pixels, and the code is '3'.
  for (int k = 0; k < 6; ++k) kit.setZonePixels(k, 224, 72 + 8 * k, 399, 79 + 8 * k, '1' + k);
  const char* choices[] = {" 1. Exit to DOS     ", " 2. Command Mode    ", " 3. Menu Mode       ",
                           " 4. Change Settings ", " 5. Add/Modify files", " 6. Help Index      "};
  kit.slots(kSlotMenuText, kSlotMenuBack);
  drawTitledBox(kit, 7, 29, 20, "    Options Menu    ", {choices, choices + 6});
}

}  // namespace

// The inner loop only reads input. A choice that stays here after something else may have covered
// the menu ends it, and the outer loop then paints box and zones afresh.
Destination runOptionsMenu(BrowserState& state) {
  Kit& kit = state.kit;
  for (;;) {
    drawMenu(kit);
    bool redraw = false;
    while (!redraw) {
      switch (kit.waitInput()) {
        case '1':
        case code::kEscape:
          if (confirmExit(state)) return Destination::to(Destination::Kind::ExitProgram);
          redraw = true;
          break;
        case '2': return Destination::to(Destination::Kind::CommandMode);
        case '3': return Destination::artistList();
        case '4':
          if (askPassword(state)) runSettingsHandOff(state);
          redraw = true;
          break;
        case '5':
          // A refused password skips the look for the editor; either failure leads back to the
          // menu.
          if (askPassword(state) && editorAvailable(state)) return Destination::to(Destination::Kind::Editor);
          redraw = true;
          break;
        case '6':
          chooseHelpTopic(kit, HelpFile::Melvo);
          redraw = true;
          break;
        default: kit.beep();
      }
    }
  }
}

}  // namespace melvo::browser
