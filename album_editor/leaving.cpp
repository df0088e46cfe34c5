#include "album_editor/leaving.h"

#include "common/letter_files.h"

namespace melvo {

std::optional<Exit> leaveAlbumEditor(AlbumEditor& editor) {
  Kit& kit = editor.kit;
  kit.hidePointer();
  if (!editor.fromEditor) {
    // Every change is in the letter files already.
    kit.colour(7, 0);
    kit.clearScreen();
    kit.printLine("Thank you for using VAREX!");
    kit.restoreShiftFlags();
    return Exit::done();
  }
  kit.slots(7, 8);
  kit.drawBox(10, 25, 14, 54, BoxLines::Single);
  kit.putText(12, 26, "  Return to KATLOG? (Y/N)   ");
  kit.drawShadow(10, 25, 14, 54);
  kit.clearZones();
  kit.setZonePixels(0, 368, 88, 375, 95, 1, 'Y', ZoneMode::Click);
  kit.setZonePixels(1, 384, 88, 391, 95, 1, 'N', ZoneMode::Click);
  int input = kit.waitInput();
  kit.hidePointer();
  if (input != 'Y' && input != 'y') return std::nullopt;
  kit.slots(7, 8);
  kit.putText(12, 28, "Loading, please wait...");
  std::string katlog = filePath(kit.settings.programPath, "katlog.exe");
  std::string program = kit.platform.programHostPath(katlog);
  if (program.empty()) kit.fatal({"I can't find " + katlog + ", program terminated!"}, true);
  // The marker tells KATLOG who started it; it then scans the catalog.
  kit.platform.writeFile("\\rtfa.tmp", "");
  kit.restoreShiftFlags();
  return Exit::chain(program);
}

}  // namespace melvo
