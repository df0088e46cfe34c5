/*
 * Asks for an album's new name, has it confirmed and renames the album in the letter files. The
 * rename screen is drawn over part of the edit screen, then typing, help and confirmation repeat
 * until the user cancels or agrees. The typed name is kept in the editor's state, so it survives
 * the help window, a "no" and a failed rename; cancelling or succeeding clears it. The result
 * tells the caller whether the table was read again, not whether the rename worked.
 */
#include "album_editor/rename_screen.h"

#include <algorithm>

#include "album_editor/album_rename.h"
#include "album_editor/album_scan.h"
#include "album_editor/notice_box.h"
#include "catalog/catalog.h"
#include "catalog/catalog_change.h"
#include "kit/help_viewer.h"
#include "kit/typed_titles.h"
#include "kit/yes_no_question.h"

namespace melvo {
namespace {

// An album from the command line may be longer than a row holds; a text
// is cut where it would run past column `last`.
std::string upTo(const std::string& text, int column, int last) {
  // Both columns count, so a text from column 5 to 79 keeps 75 characters. `column` must not lie
  // past `last`.
  return text.substr(0, static_cast<size_t>(last - column + 1));
}

void drawRenameScreen(AlbumEditor& editor) {
  Kit& kit = editor.kit;
  kit.hidePointer();
  kit.slotOnBlack(kSlotDesktop);
  for (int row = 1; row <= 4; ++row) kit.putChars(row, 1, glyph::kShade, 80);
  kit.slots(kSlotText, kSlotTextBack);
  for (int row = 8; row <= 24; ++row) kit.putChars(row, 2, ' ', 78);
  // The edit screen's zones go first, or a click on its columns would still count here. The two
  // new ones match the bar in row 4: its filler of 20 puts ESC in column 21, at x 160.
  kit.clearZones();
  kit.setZonePixels(0, 160, 24, 247, 31, code::kEscape);
  kit.setZonePixels(1, 408, 24, 471, 31, code::kF5);
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  kit.putText(1, 31, "Rename album mode.");
  std::string prompt = "Enter the new name for " + editor.album;
  int column = std::max(1, centreColumn(static_cast<int>(prompt.size())));
  kit.putText(2, column, upTo(prompt, column, 80));
  MenuBar(kit, 4).filler(20).key("ESC").label("  cancel").filler(20).key("F5").label("  Help").filler(21);
}

enum class NameEnd { Cancel, Help, Verify };

NameEnd typeNewName(AlbumEditor& editor) {
  Kit& kit = editor.kit;
  std::string& name = editor.newName;
  TextField field;
  field.row = 3;
  field.column = 3;
  field.width = 76;
  field.limit = kMaxAlbumNewNameLength;
  field.enterNeedsText = true;
  field.text = name;
  // A letter first; never two blanks in a row, and no comma: album lines
  // hold one field.
  field.accepts = [&field](unsigned char c) {
    // The rules look at the text as it stands before the new character. The test for an empty text
    // also guards the back() after it. After "ABBA" one blank is accepted, and a second one right
    // behind it is not.
    const std::string& text = field.text;
    if (c >= 'A' && c <= 'Z') return true;
    if (text.empty()) return false;
    return (c >= '0' && c <= '9') || c == '.' || (c == ' ' && text.back() != ' ');
  };
  for (;;) {
    FieldOutcome outcome = kit.editField(field);
    // Saved on each way out, so help returns to the same text. An outcome that is none of the
    // three below goes back to editing.
    name = field.text;
    if (outcome.end == FieldOutcome::End::Escape) return NameEnd::Cancel;
    if (outcome.end == FieldOutcome::End::Enter) return NameEnd::Verify;
    if (outcome.code == code::kF5) return NameEnd::Help;
  }
}

bool verified(AlbumEditor& editor) {
  Kit& kit = editor.kit;
  kit.slots(kSlotText, kSlotTextBack);
  kit.putText(9, 5, upTo("Rename " + editor.album, 5, 79));
  kit.putText(10, 5, "To     " + editor.newName);
  kit.putText(12, 4, "Verify--is that really what you want to do? (Y/N)");
  return askYesNo(kit, yesNoSpotsOnRow(12, 49));
}

// True when the album's lines were read again: the new name was already
// in the catalog, so the album now holds songs the table did not.
bool renameInFiles(AlbumEditor& editor) {
  Kit& kit = editor.kit;
  // A blank at the end would not come back from the letter files.
  editor.newName = trimmedEnd(editor.newName);
  kit.putText(13, 1, " y");
  kit.slotOnBlack(kSlotDesktop);
  for (int row = 1; row <= 4; ++row) kit.putChars(row, 1, glyph::kShade, 80);
  // Both captions are nine characters long, so ten more than the longer name leaves a blank at the
  // end: names of 20 and 30 give a bar of 40, and 80 is the most a row holds.
  int width = std::min(80, static_cast<int>(std::max(editor.album.size(), editor.newName.size())) + 10);
  int column = std::max(1, centreColumn(width));
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  for (int row = 1; row <= 4; ++row) kit.putChars(row, column, ' ', width);
  kit.putText(1, column, upTo("Renaming " + editor.album, column, 80));
  kit.putText(2, column, "To       " + editor.newName);
  kit.putText(4, 18, "Currently changing the   file, please wait.");
  // The lock stays in scope until the function returns, so it spans both the rename and the scan
  // after it.
  CatalogLock lock(kit.platform, kit.settings.filesPath);
  if (!lock.held()) {
    kit.beep();
    showNotice(kit, {lock.undidChange() ? std::string(kCutChangeUndone) + " first;"
                                        : "Another program is writing the catalog;",
                     "the album keeps its old name."});
    return false;
  }
  bool toWasThere = false;
  std::string overFull;
  std::vector<std::string> failed =
      renameAlbumInFiles(kit.platform, kit.settings.filesPath, editor.letters, editor.album,
                         editor.newName, [&](const std::string& letter) {
                           kit.slots(kSlotHighlight, kSlotHighlightBack);
                           // Column 41 is the middle of the three blanks left in "the   file",
                           // whose text starts in column 18.
                           kit.putText(4, 41, letter);
                         },
                         &toWasThere, &overFull);
  // An empty list of failed letters means success. Only now does the editor take the new name, so
  // after a failure it still matches the files.
  if (failed.empty()) {
    editor.album = editor.newName;
    editor.newName.clear();
    // If the name was new to the catalog, the table's lines are still the album's lines and need
    // no second scan.
    if (!toWasThere) return false;
    int found = scanAlbum(kit.platform, kit.settings.filesPath, editor.letters, editor.album, editor.table, nullptr);
    noticeOfUnshownSongs(kit, found);
    return true;
  }
  // Nothing was renamed; the typed name stays for another try.
  kit.beep();
  if (!overFull.empty())
    showNotice(kit, overLimitsNotice(overFull, failed[0], "the album keeps its old name."));
  else
    showNotice(kit, {"Letter file " + failed[0] + " could not be rewritten;", "the album keeps its old name."});
  return false;
}

}  // namespace

bool renameAlbum(AlbumEditor& editor, const std::function<void()>& drawEditScreen) {
  for (;;) {
    drawRenameScreen(editor);
    switch (typeNewName(editor)) {
      case NameEnd::Cancel:
        editor.newName.clear();
        return false;
      case NameEnd::Help:
        editor.kit.hidePointer();
        showHelpTopic(editor.kit, HelpFile::Katlog, "RENAME ALBUM (VAREX)");
        // The rename screen draws only rows 1 to 4 and 8 to 24, inside the borders, so what the
        // help window covered elsewhere has to come back from the edit screen first.
        drawEditScreen();
        continue;
      case NameEnd::Verify:
        if (!verified(editor)) continue;
        return renameInFiles(editor);
    }
  }
}

}  // namespace melvo
