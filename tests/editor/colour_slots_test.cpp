// Every editor screen drawn with colours that tell the slots apart: each
// foreground slot its own colour, each background slot its own. A text or
// cell drawn in the wrong slot then shows in the wrong colour.
#include "editor_fixture.h"
#include "support/slot_probes.h"

namespace melvo::testing {
namespace {

// One screen to check: the keys that lead to it and the cells to look at there. The name also
// becomes the name of the test.
struct ColourCase {
  const char* name;
  std::string catalog;  // letter file S
  std::function<void(EditorSession&)> keys;
  std::vector<SlotProbe> probes;
};

class EditorColours : public ::testing::TestWithParam<ColourCase> {};

// Sets up the drive, queues the input, runs the editor to the end of the script and then looks for
// the probes in the screens it went through.
TEST_P(EditorColours, EachTextInItsSlots) {
  const ColourCase& c = GetParam();
  EditorSession s;
  // The colours have to be on the drive before run(), since the whole editor, start included,
  // happens inside that call.
  s.drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 1 ", distinctColourLine()});
  s.drive.writeCatalog({{"S", c.catalog}});
  s.fromAlbumEditor();
  // Runs before the editor starts, so a case can change files here as well as queue keys.
  // ArtistNotFound relies on this to undo the fromAlbumEditor() above.
  c.keys(s);
  s.run();
  // The last screen, then those shown at each pause and file service
  // (messages stand only that long).
  std::vector<const ScreenBuffer*> screens = {&s.platform.screen()};
  // Newest first, after the final screen. The list holds pointers into the platform's own buffers,
  // so the platform must not run again, and so add to them, before expectSlots is done.
  for (auto it = s.platform.atPause.rbegin(); it != s.platform.atPause.rend(); ++it) screens.push_back(&*it);
  for (auto it = s.platform.fileWork.rbegin(); it != s.platform.fileWork.rend(); ++it) screens.push_back(&it->presented);
  expectSlots(screens, c.probes);
}

// The number after a song counts from 0 in its own artist's album list: BETA, 1 is on TWO, and
// GAMMA, 0 is on THREE. SONGS comes first and is therefore the highlighted artist unless a case
// moves down.
const std::string kTwoArtists = crlf({"SONGS, ", "ALPHA,  0", "BETA,  1", "**AL%**", "ONE", "TWO", "",
                                      "STRINGS, THE", "GAMMA,  0", "**AL%**", "THREE", ""});

// The frame every editing screen draws: pattern, key bars, box.
std::vector<SlotProbe> frame(std::vector<SlotProbe> probes) {
  // Samples one shaded cell, then the box at its top left corner, right side and bottom edge. Only
  // screens that keep this frame go through here; the question and message cases list their probes
  // alone.
  for (SlotProbe p : std::vector<SlotProbe>{{1, 1, "", 1, kOnBlack}, {5, 1, "", 2, 3}, {6, 80, "", 2, 3}, {25, 40, "", 2, 3}})
    probes.push_back(p);
  return probes;
}

// Each script stops where its screen is showing. The delete cases grow by one answer at a time: no
// Y for the first question, Y for the second, YY for the message. AlbumSelection needs Home
// because the song list opens on the entry line below the songs, on row 10 here.
std::vector<ColourCase> cases() {
  // A probe gives a row, a column, a text, then the foreground and background slots. Here a text
  // comes with column 0, and a single cell has its column and an empty text. Highlighted entries
  // use 15 and 16, plain ones 4 and 5, so SONGS and STRINGS, THE on the artist screen check both.
  return {
      {"ArtistScreen", kTwoArtists, [](EditorSession&) {},
       frame({{1, 0, "Enter artist name to edit.", 15, 16},
              {2, 6, "", 11, 12},  // the up arrow
              {2, 7, "", 9, 10},   // "/"
              {2, 0, "F1", 11, 12},
              {2, 0, " options menu", 9, 10},
              {4, 0, "ESC", 11, 12},
              {4, 0, "   quit", 9, 10},
              {7, 0, "SONGS", 15, 16},
              {8, 0, "STRINGS, THE", 4, 5},
              {8, 54, "", 4, 5},
              {6, 2, "", 4, 5}})},
      {"SongList", kTwoArtists, [](EditorSession& s) { s.key(kRight); },
       frame({{1, 0, "Default album is ONE", 15, 16},
              {2, 3, "", 11, 12},
              {2, 4, "", 9, 10},
              {4, 0, "ESC", 11, 12},
              {4, 0, "< >", 11, 12},
              {4, 0, "  move line", 9, 10},
              {6, 0, "SONGS", 0, 3},
              {7, 1, "", 2, 3},
              {7, 40, "", 2, 3},
              {8, 0, "ALPHA", 4, 5},
              {9, 0, "TWO", 4, 5},
              {10, 3, "", 15, 16}})},  // the entry line under the cursor
      {"AlbumSelection", kTwoArtists, [](EditorSession& s) { s.key(kRight); s.key(kHome); s.key(kRight); },
       frame({{1, 0, "Select album.  Current song=ALPHA", 15, 16},
              {3, 0, "Default album is ONE", 15, 16},
              {2, 0, "INS", 11, 12},
              {2, 0, "  add album", 9, 10},
              {6, 0, "SONGS", 0, 3},
              {8, 0, "ONE", 15, 16},
              {9, 0, "TWO", 4, 5}})},
      {"AlbumQuestion", kTwoArtists, [](EditorSession& s) { s.key(kRight); s.key(kHome); s.key(kRight); s.key(kIns); },
       {{1, 0, "What album are you adding?", 15, 16}}},
      {"QuitMode", kTwoArtists, [](EditorSession& s) { s.key(kRight); s.key(kLeft); s.type("N"); },
       {{2, 0, "Quit mode", 15, 16},
        {8, 0, "Artist in memory is:", 4, 5},
        {9, 0, "SONGS", 4, 5},
        {14, 0, "Are you sure? (Y/N) {Your work will be lost!}", 4, 5}}},
      {"OptionsMenu", kTwoArtists, [](EditorSession& s) { s.key(kF1); },
       {{8, 30, "", 7, 8},
        {9, 0, "    Select...     ", 7, 8},
        {13, 0, " 3. Exit to MELVO ", 7, 8},
        {9, 50, "", 6, kOnBlack},
        {18, 32, "", 6, kOnBlack}}},
      {"DeleteQuestion", kTwoArtists, [](EditorSession& s) { s.key(kDown); s.key(kDel); },
       {{6, 0, "Delete an artist mode.", 15, 16},
        {9, 0, "You have chosen to delete the following artist:", 4, 5},
        {10, 0, "STRINGS, THE", 15, 16},
        {12, 0, "Are you absolutely sure you want to do this (Y/N)?", 4, 5}}},
      {"DeleteSecondQuestion", kTwoArtists, [](EditorSession& s) { s.key(kDown); s.key(kDel); s.type("Y"); },
       {{12, 55, "", 4, 5},
        {13, 0, "All songs and albums associated with this artist will be PERMANENTLY ERASED!", 4, 5}}},
      {"Deleted", kTwoArtists, [](EditorSession& s) { s.key(kDown); s.key(kDel); s.type("YY"); },
       {{8, 0, "Deleting STRINGS, THE's albums and songs.", 4, 5}}},
      {"RenameQuestion", kTwoArtists, [](EditorSession& s) { s.type("SOUNDS"); s.key(kF2); },
       {{2, 0, "Rename artist mode.", 15, 16}, {8, 0, "Re-name SONGS,", 4, 5}, {9, 0, "To      SOUNDS", 4, 5}}},
      {"Renamed", kTwoArtists, [](EditorSession& s) { s.type("SOUNDS"); s.key(kF2); s.type("Y"); },
       {{10, 54, "", 4, 5}, {12, 0, "Re-naming--please wait...", 4, 5}}},
      {"AlbumEditPrompt", kTwoArtists, [](EditorSession& s) { s.key(kF1); s.type("5"); },
       {{4, 0, "ALBUM EDITOR", 7, 8},
        {6, 0, "Enter the album you wish to add or edit.", 7, 8},
        {9, 12, "", 6, kOnBlack},
        {5, 69, "", 6, kOnBlack}}},
      {"HandOffToTheAlbumEditor", kTwoArtists,
       [](EditorSession& s) {
         // The hand-off needs a program file to find. AlbumEditPrompt stops after the 5; here the
         // album name and Enter follow, which leads on to the waiting message.
         s.installProgram("varex");
         s.key(kF1);
         s.type("5ONE\r");
       },
       {{12, 0, "   Please Wait...  ", 7, 8}, {10, 30, "", 7, 8}, {15, 32, "", 6, kOnBlack}, {12, 51, "", 6, kOnBlack}}},
      {"ArtistNotFound", kTwoArtists,
       [](EditorSession& s) {
         // Started from the browser: its list names an artist the letter
         // file lacks.
         s.drive.remove("RTFA.TMP");
         // The list names SOUNDS between the two artists that the S file really holds.
         s.drive.write("MELVO/ARTLSTMP.MLV", crlf({"SONGS, ", "SOUNDS, ", "STRINGS, THE", "**", "S,  3 "}));
         // Without RTFA.TMP the splash and the menu come first, and these two keys get past them.
         s.type(" 4");
         // One step down from SONGS reaches SOUNDS, and Right then tries to open an artist that is
         // not in the file.
         s.key(kDown);
         s.key(kRight);
       },
       {{9, 0, "Selected artist was not found, re-loading list...", 4, 5}}},
      {"LoadingTheBrowser", kTwoArtists, [](EditorSession& s) { s.installProgram("melvo"); s.key(kF1); s.type("3"); },
       {{13, 0, "Loading, please wait. ", 7, 8}}},
  };
}

// GoogleTest accepts only letters, digits and underscores in these names and no duplicates, so a
// new case needs a name of its own without blanks.
INSTANTIATE_TEST_SUITE_P(Screens, EditorColours, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melvo::testing
