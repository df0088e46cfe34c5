/*
 * Runs the settings program from start to exit: usage text if asked for, then the access check,
 * then the menu loop, which shows the menu again after each change screen. The screens share one
 * Kit, and its settings carry a change from one screen to the next.
 */
#include "settings_program/settings_program.h"

#include "common/program_start.h"
#include "common/program_usage.h"
#include "kit/screen_kit.h"
#include "settings_program/access_check.h"
#include "settings_program/change_screens.h"
#include "settings_program/colour_editor.h"
#include "settings_program/save_change.h"
#include "settings_program/settings_menu.h"

namespace melvo {

Exit runSettingsProgram(Platform& platform, const std::vector<std::string>& args) {
  // Taken first, so the browser's channel is emptied whatever happens next.
  std::string argument = accessArgument(platform, args);
  // Answered before the Kit exists, so asking for usage needs neither the settings nor the
  // password.
  if (UsageAsked asked = usageAsked(args); asked != UsageAsked::None) {
    printUsage(platform,
               {"tweakr",
                "tweakr 2.2 (MELVO 2.2)",
                {"tweakr changes the MELVO settings: the first screen, the password, the",
                 "paths and the colours. melvo starts it (options menu 4)."},
                {{"tweakr", "the settings (melvo passes the password)"}}},
               asked);
    return Exit::done();
  }
  Kit kit(platform, ButtonRule::Exact);
  try {
    startProgram(kit, {.capsLock = false,
                       .flicksPointer = false,
                       .settings = {.shortPassword = true, .restoresShiftFlags = false}});
    // The stored password is known only once startProgram has loaded the settings. The menu loop
    // below relies on kit.fatal not returning.
    if (!accessGranted(argument, kit.settings.password))
      kit.fatal({"This program is used internally by MELVO 2.2."});
    // Has to come before the first change screen: saveChange compares with this copy to find what
    // changed.
    noteSettingsRead(kit.settings);
    for (;;) {
      switch (settingsMenu(kit)) {
        case '1':
          changeStartupMode(kit);
          break;
        case '2':
          changePassword(kit);
          break;
        case '3':
          changePath(kit, PathSetting::Programs);
          break;
        case '4':
          changePath(kit, PathSetting::Files);
          break;
        case '5':
          runColourEditor(kit);
          break;
        default:  // '6' or Escape
          return Exit::done();
      }
    }
  } catch (const ProgramEnd& end) {
    // Ends thrown from inside the screens arrive here and become the program's exit.
    return end.exit;
  }
}

}  // namespace melvo
