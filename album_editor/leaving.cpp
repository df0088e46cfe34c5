#include "album_editor/leaving.h"

#include "catalog/letter_reading.h"
#include "kit/yes_no_question.h"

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
  static const QuestionBox kReturn{10, 25, 14, 54, BoxLines::Single, 12, 26, "  Return to KATLOG? (Y/N)   ",
                                   yesNoSpotsOnRow(12, 47)};
  if (!askInBox(kit, kReturn)) return std::nullopt;
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(12, 28, "Loading, please wait...");
  std::string katlog = filePath(kit.settings.programPath, "katlog.exe");
  std::string program = kit.platform.programHostPath(katlog);
  if (program.empty()) kit.fatal({"I can't find " + katlog + ", program terminated!"}, true);
  // The marker tells KATLOG who started it; it then scans the catalog.
  kit.platform.writeFile("\\rtfa.tmp", "");
  kit.restoreShiftFlags();
  return Exit::chain(program, {}, katlog);
}

}  // namespace melvo
