/*
 * Runs the options menu, the album prompt behind it and the question about returning to the
 * browser. An Exit passed back ends the editor, while an empty result means editing goes on. A
 * hand-off that finds no program also comes back empty, which inside the menu leads to drawing it
 * again.
 */
#include "editor/options_menu.h"

#include "kit/help_viewer.h"
#include "kit/typed_titles.h"
#include "editor/frame.h"
#include "editor/handoffs.h"

namespace melvo {
namespace {


void drawMenu(Kit& kit) {
  kit.desktop(1);
  kit.hidePointer();
  kit.clearZones();
  // Row 11 gives '1' and row 16 gives '6', the codes of the digit keys, so clicks and keys share
  // one switch. The six texts below must stay on these rows.
  for (int i = 0; i < 6; ++i) kit.setZone(i, 11 + i, 30, 11 + i, 49, '1' + i);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.drawBox(8, 30, 17, 49, BoxLines::Single);
  kit.putText(9, 30, "\xB3    Select...     \xB3");
  kit.putText(10, 30, "\xC3" + std::string(18, '\xC4') + "\xB4");
  kit.putText(11, 30, "\xB3 1. Exit to DOS   \xB3");
  kit.putText(12, 30, "\xB3 2. Shell to DOS  \xB3");
  kit.putText(13, 30, "\xB3 3. Exit to MELVO \xB3");
  kit.putText(14, 30, "\xB3 4. Standard edit \xB3");
  kit.putText(15, 30, "\xB3 5. Album edit    \xB3");
  kit.putText(16, 30, "\xB3 6. Help Index    \xB3");
  kit.drawPatternShadow(8, 30, 17, 49);
  kit.locate(1, 1, false);
}

void drawPrompt(Kit& kit) {
  kit.clearZones();
  // The frame starts at column 10, so the first cell of the bar spans 11 to 21 and the last one 56
  // to 67.
  kit.setZone(0, 4, 11, 4, 21, code::kEscape);
  kit.setZone(1, 4, 56, 4, 67, code::kF5);
  kit.desktop(1);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(3, 10, "\xC9" + std::string(11, '\xCD') + "\xD1" + std::string(32, '\xCD') + "\xD1" +
                         std::string(12, '\xCD') + "\xBB");
  kit.putText(4, 10, "\xBA ESC-cancel\xB3           ALBUM EDITOR         \xB3  F5-Help   \xBA");
  kit.putText(5, 10, "\xC7" + std::string(11, '\xC4') + "\xD9" + std::string(32, ' ') + "\xC0" +
                         std::string(12, '\xC4') + "\xB6");
  kit.putText(6, 10, "\xBA         Enter the album you wish to add or edit.        \xBA");
  kit.putText(7, 10, "\xBA" + std::string(57, ' ') + "\xBA");
  kit.putText(8, 10, "\xC8" + std::string(57, '\xCD') + "\xBC");
  kit.drawPatternShadow(3, 10, 8, 68);
}

// The album edit prompt: nothing when left with ESC (or when the album
// editor is not there), else the hand-off.
std::optional<Exit> albumEditPrompt(EditorState& state) {
  Kit& kit = state.kit;
  for (;;) {
    drawPrompt(kit);
    // Made anew on each round, so the prompt comes back empty after the help.
    TextField field;
    field.row = 7;
    // Columns 12 to 66 leave one blank inside each side of the frame.
    field.column = 12;
    field.width = 55;
    // Every title the album question takes can be asked for.
    takesAlbumTitles(field);
    field.beepAtLimit = false;  // one more character starts the album editor
    FieldOutcome outcome{FieldOutcome::End::Other, 0};
    // Other outcomes go back into the same field with its text kept.
    while (outcome.end != FieldOutcome::End::Enter && outcome.end != FieldOutcome::End::Escape &&
           outcome.code != code::kF5)
      outcome = kit.editField(field);
    if (outcome.end == FieldOutcome::End::Escape) return std::nullopt;
    if (outcome.end == FieldOutcome::End::Enter && !field.text.empty())
      return handOffToAlbumEditor(state, trimmedEnd(field.text));
    // Reached by F5 and also by Enter on an empty field, since there is no title to hand over.
    showEditorHelp(state, "ALBUM EDIT PROMPT");
  }
}

}  // namespace

std::optional<Exit> optionsMenu(EditorState& state) {
  Kit& kit = state.kit;
  for (;;) {
    drawMenu(kit);
    switch (kit.waitInput()) {
      case '1':
        kit.hidePointer();
        kit.colour(7, 0);
        kit.clearScreen();
        kit.restoreShiftFlags();
        return Exit::done();
      case '2':
        kit.shellToDos(ShellMessage::WithFullStop);
        // Goes to the next round of the outer loop, which draws the menu afresh over whatever the
        // choice left on the screen.
        continue;
      case '3':
        if (std::optional<Exit> exit = handOffToBrowser(state)) return exit;
        continue;
      case '5':
        if (std::optional<Exit> exit = albumEditPrompt(state)) return exit;
        continue;
      case '6':
        chooseHelpTopic(kit, HelpFile::Katlog);
        continue;
      // Choice 4 lands here with ESC and other codes: standard editing simply means leaving the
      // menu.
      default:
        return std::nullopt;
    }
  }
}

std::optional<Exit> returnToMelvo(EditorState& state) {
  Kit& kit = state.kit;
  // The text starts at column 28 and its Y is nineteen characters further on, hence 47.
  static const QuestionBox kReturn{11, 27, 15, 52, BoxLines::Single, 13, 28, " Return to MELVO? (Y/N) ",
                                   yesNoSpotsOnRow(13, 47)};
  if (askInBox(kit, kReturn)) return handOffToBrowser(state);
  kit.colour(7, 0);
  return std::nullopt;
}

}  // namespace melvo
