#include "album_editor/album_editor.h"

#include <memory>

#include "album_editor/album_editor_state.h"
#include "album_editor/album_prompt.h"
#include "album_editor/album_scan.h"
#include "album_editor/edit_screen.h"
#include "album_editor/notice_box.h"
#include "catalog/artist_list_file.h"
#include "common/catalog_start.h"
#include "catalog/letter_reading.h"
#include "common/program_start.h"
#include "common/program_usage.h"
#include "catalog/text_rules.h"
#include "kit/typed_titles.h"

namespace melvo {
namespace {

void showInformation(Kit& kit) {
  kit.colour(7, 0);
  kit.printLine();
  kit.colour(15, 0);
  kit.printLine("VAREX version 2.1");
  kit.colour(7, 0);
  kit.printLine("  This is the album editor for MELVO 2.2.  You may also use it directly from DOS.");
  kit.printLine("Command format:   VAREX {AlbumToEdit}        (album to edit is optional)");
  kit.printLine("Note: CUSTOM.MLV must be in the root directory to run this.");
}

// A command-line text (UTF-8, as a terminal sends it) in code page 437,
// upper case, as the catalog tool stores titles; a character code page
// 437 lacks, and a byte that is not UTF-8, is left out.
std::string inCodePage(const std::string& words) {
  std::string text;
  for (size_t i = 0; i < words.size();) {
    size_t length = 1;
    while (i + length < words.size() && (static_cast<unsigned char>(words[i + length]) & 0xC0) == 0x80) ++length;
    std::string one;
    if (static_cast<unsigned char>(words[i]) < 0x80)
      text += upperCase(words.substr(i, 1));
    else if (catalogText(words.substr(i, length), one) == TextFault::None)
      text += one;
    i += length;
  }
  return text;
}

// The album named on the command line: the words joined by single blanks,
// in upper case, taken as if typed into the album question: only what a
// stored title may hold is kept (never a comma, nothing but a letter
// first), and no blank at the end. The code page's own letters (an
// imported title's) stay.
std::string commandLineAlbum(const std::vector<std::string>& args) {
  std::string words;
  for (const std::string& word : args) words += (words.empty() ? "" : " ") + word;
  std::string album;
  for (char c : inCodePage(words)) {
    unsigned char ch = static_cast<unsigned char>(c);
    if (albumTitleTakes(ch, album.empty()) || ch >= 0x80) album += c;
  }
  return trimmedEnd(album);
}

// DFE in file order (the album editor does not sort it); false when it
// cannot be opened.
bool readLetterList(Kit& kit, const CatalogFiles& catalog, LetterTable& letters) {
  if (!readDfe(catalog, letters, DfeOrder::AsWritten)) return false;
  kit.locate(kit.platform.screen().cursorRow(), 1);
  kit.print("Loading VAREX 2.1. . .");
  return true;
}

// The scan under its box; returns how many songs the album has.
int scanWithBox(AlbumEditor& editor, std::vector<std::string>& unreadable) {
  Kit& kit = editor.kit;
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.drawBox(17, 25, 20, 56, BoxLines::Single);
  kit.putText(18, 26, "    Scanning the   file,      ");
  kit.putText(19, 26, "      Please wait . . .       ");
  kit.drawPatternShadow(17, 25, 20, 56);
  // No program of the suite writes this file; it is only ever taken away.
  kit.platform.removeFile("\\DELSGTMP.MLV");
  return scanAlbum(kit.platform, kit.settings.filesPath, editor.letters, editor.album, editor.table,
                   [&](const std::string& letter) {
                     kit.slots(kSlotMenuText, kSlotMenuBack);
                     kit.putText(18, 43, letter);
                   },
                   &unreadable);
}

Exit runEditing(AlbumEditor& editor, const std::vector<std::string>& args) {
  Kit& kit = editor.kit;
  // Taken before an album title: no album is named so.
  if (UsageAsked asked = usageAsked(args); asked != UsageAsked::None) {
    printUsage(kit.platform,
               {"varex",
                "varex 2.1 (MELVO 2.2)",
                {"varex edits an album of the MELVO catalog whose songs come from many",
                 "artists; every change is stored at once. katlog starts it (menu 5)."},
                {{"varex [ALBUM TITLE]", "edits that album (asks for one when none is given)"},
                 {"varex /?", "the program's information text"}}},
               asked);
    return Exit::done();
  }
  // Before the information text: it puts the shift flags back.
  kit.forceCapsLock();
  if (args.size() == 1 && args[0] == "/?") {
    showInformation(kit);
    kit.restoreShiftFlags();
    return Exit::done();
  }
  startProgram(kit, {.capsLock = false, .flicksPointer = true, .settings = {.clearBeforeMissing = true}});

  CatalogFiles catalog = startCatalog(kit);
  auto artists = std::make_unique<ArtistList>();
  // Only what the editor wrote for it, and only with no album given: an
  // album typed in a shell always wins over a file left behind, which
  // goes (the next program scans).
  if (args.empty())
    editor.fromEditor = readArtistListFile(catalog, kit.settings.programPath, *artists, editor.letters, &editor.album);
  else
    kit.platform.removeFile(filePath(kit.settings.programPath, kArtistListFile));
  if (!editor.fromEditor) {
    if (!readLetterList(kit, catalog, editor.letters)) endWithoutDfe(kit);
    editor.album = commandLineAlbum(args);
  }
  // An album without a name cannot be stored: its line would end the block.
  if (editor.album.empty() && !askForAlbum(editor)) return Exit::done();

  std::vector<std::string> unreadable;
  int found = scanWithBox(editor, unreadable);
  EditScreen screen(editor);
  if (!unreadable.empty()) {
    kit.beep();
    showNotice(kit, {unreadableLettersText(kit.settings.filesPath, unreadable)});
  }
  noticeOfUnshownSongs(kit, found);
  return screen.run();
}

}  // namespace

Exit runAlbumEditor(Platform& platform, const std::vector<std::string>& args) {
  auto editor = std::make_unique<AlbumEditor>(platform);
  try {
    return runEditing(*editor, args);
  } catch (const ProgramEnd& end) {
    return end.exit;
  }
}

}  // namespace melvo
