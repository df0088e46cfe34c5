#include "album_editor/album_prompt.h"

#include "kit/typed_titles.h"

namespace melvo {
namespace {

void drawPrompt(Kit& kit) {
  static const char* const kLines[] = {
      "This is the album editor.  Its pourpose is to simplify",
      "the entry of albums that contain songs from variouse",
      "artists.  It can only handle 300 songs per album, although",
      "you could have entered more than that with the standard",
      "editer.  Please type the album you wish to add or edit.",
  };
  kit.hidePointer();
  kit.desktop(1);
  kit.slots(kSlotText, kSlotTextBack);
  for (int row = 2; row <= 6; ++row) kit.putChars(row, 10, ' ', 60);
  for (int i = 0; i < 5; ++i) kit.putText(2 + i, i == 0 ? 15 : 12, kLines[i]);
}

}  // namespace

bool askForAlbum(AlbumEditor& editor) {
  Kit& kit = editor.kit;
  drawPrompt(kit);
  TextField field;
  field.row = 8;
  field.column = 10;
  field.width = 60;
  // Every title the editor's album question takes can be asked for.
  takesAlbumTitles(field);
  field.beepAtLimit = false;  // one more character answers as Enter does
  field.keyboardOnly = true;
  field.enterNeedsText = true;
  FieldOutcome outcome{FieldOutcome::End::Other, 0};
  while (outcome.end == FieldOutcome::End::Other) outcome = kit.editField(field);
  if (outcome.end == FieldOutcome::End::Escape) {
    kit.colour(7, 0);
    kit.clearScreen();
    kit.restoreShiftFlags();
    return false;
  }
  // A blank at the end would not come back from the letter files.
  editor.album = trimmedEnd(field.text);
  return true;
}

}  // namespace melvo
