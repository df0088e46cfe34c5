/*
 * Asks for a new program or files directory, and saves it only after a Y and a check that the
 * directory holds what the suite needs. A refused answer or a failed check starts the entry again;
 * Escape leaves without a change.
 */
#include <string>

#include "catalog/open_catalog.h"
#include "settings_program/change_box.h"
#include "settings_program/change_screens.h"
#include "settings_program/path_completion.h"
#include "settings_program/save_change.h"

namespace melvo {
namespace {

struct PathScreen {
  const char* label;
  const char* confirmation;
};
constexpr PathScreen kProgramsScreen{" Program path=", "Program path= "};
constexpr PathScreen kFilesScreen{" Files path=", "Files path= "};

std::string& pathField(Settings& settings, PathSetting which) {
  return which == PathSetting::Programs ? settings.programPath : settings.filesPath;
}

bool holdsRequiredFiles(Platform& platform, PathSetting which, const std::string& path) {
  if (which == PathSetting::Files) return holdsDfe(openCatalog(platform, path));
  return !platform.programHostPath(path + "\\melvo.exe").empty() &&
         !platform.programHostPath(path + "\\katlog.exe").empty();
}

}  // namespace

void changePath(Kit& kit, PathSetting which) {
  const PathScreen& screen = which == PathSetting::Programs ? kProgramsScreen : kFilesScreen;
  drawChangeBoxShadow(kit);
  for (;;) {
    drawChangeBox(kit, screen.label, " New path=");
    kit.putText(20, 36, pathField(kit.settings, which));
    // The limit of 23 fits the confirmation row: "Program path= " is 14 characters, so the text
    // takes at most 37 cells from column 22 and ends at 58, just inside the frame.
    std::optional<std::string> entry = readEntry(kit, 21, 32, 23, 23, false);
    if (!entry) return;
    if (!confirmed(kit, screen.confirmation + *entry)) continue;
    // The question showed the entry as typed; from here on the full path counts. In C:\WORK,
    // "/CAT/" becomes C:\CAT.
    std::string path = completePath(*entry, kit.platform.currentDosDirectory());
    if (!holdsRequiredFiles(kit.platform, which, path)) {
      kit.beep();
      continue;
    }
    Settings before = kit.settings;
    pathField(kit.settings, which) = path;
    saveChange(kit, before);
    return;
  }
}

}  // namespace melvo
