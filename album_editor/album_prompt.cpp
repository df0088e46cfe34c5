#include "album_editor/album_prompt.h"

#include "album_editor/typed_text.h"
#include "common/typed_titles.h"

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
  kit.slots(4, 5);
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
  for (;;) {
    kit.drawField(field);
    // Only the keyboard is read here.
    int input = Kit::keyCode(kit.waitKey());
    if (input == 0 || input > 255) continue;
    if (input == code::kEscape) {
      kit.colour(7, 0);
      kit.clearScreen();
      kit.restoreShiftFlags();
      return false;
    }
    unsigned char ch = static_cast<unsigned char>(input >= 'a' && input <= 'z' ? input - 'a' + 'A' : input);
    if (field.text.empty() && !(ch >= 'A' && ch <= 'Z')) continue;
    if (ch == code::kEnter) break;
    if (ch == code::kBackspace) {
      field.text.pop_back();
      continue;
    }
    // Every title the editor's album question takes can be asked for.
    if (!albumTitleTakes(ch, false)) continue;
    if (field.text.size() >= kTypedLimit) break;
    field.text += static_cast<char>(ch);
  }
  // A blank at the end would not come back from the letter files.
  editor.album = trimmedEnd(field.text);
  return true;
}

}  // namespace melvo
