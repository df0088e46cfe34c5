// Every album editor screen drawn with colours that tell the slots apart:
// a text drawn in the wrong slot shows in the wrong colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "album_run.h"
#include "support/slot_probes.h"

namespace melvo::testing {
namespace {

const std::string kLetterA = crlf({"ABBA, ", "SOS,  0", "**AL%**", "MIX", ""});
// Only HELP is on MIX; YESTERDAY points at album 1. The edit screen for MIX therefore has SOS on
// row 8, HELP on row 9 and the new line on row 10.
const std::string kLetterB = crlf({"BEATLES, THE", "HELP,  0", "YESTERDAY,  1", "**AL%**", "MIX", "RUBBER SOUL", ""});

// The keys are queued before the program starts, and may also put files on the drive. A probe
// gives row, column, text, then the foreground and background slots; column 0 is used where the
// text's place in the row is left open.
struct ColourCase {
  const char* name;
  std::vector<std::string> args;
  std::function<void(AlbumRun&)> keys;
  std::vector<SlotProbe> probes;
};

// The screens shown while files were read and written, then the last.
std::vector<const ScreenBuffer*> shownScreens(AlbumRun& run) {
  // The pointers lead into the run's own screens, so the run must outlive this list and must not
  // go on while it is in use.
  std::vector<const ScreenBuffer*> screens = {&run.platform.screen()};
  // The scan box and the renaming messages are gone by the time the run stops, so they can be
  // found only among the screens kept during file work.
  for (auto it = run.platform.fileWork.rbegin(); it != run.platform.fileWork.rend(); ++it)
    screens.push_back(&it->presented);
  return screens;
}

class AlbumEditorColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(AlbumEditorColours, EachTextInItsSlots) {
  const ColourCase& c = GetParam();
  AlbumRun run;
  run.drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 ", distinctColourLine()});
  run.drive.writeCatalog({{"A", kLetterA}, {"B", kLetterB}});
  // Settings, catalog and keys must all be in place by now: start returns only when the program
  // ends or waits past the script.
  c.keys(run);
  run.start(c.args);
  expectSlots(shownScreens(run), c.probes);
}

// The three rename cases stop the same dialog at successive points: F2 alone leaves the name
// field, NEW and Enter bring the question, and y starts the renaming.
std::vector<ColourCase> cases() {
  auto none = [](AlbumRun&) {};
  return {
      {"AlbumPrompt", {}, none,
       {{2, 0, "This is the album editor.  Its pourpose is to simplify", 4, 5},
        {6, 0, "editer.  Please type the album you wish to add or edit.", 4, 5},
        {6, 10, "", 4, 5}}},
      {"ScanBox", {"MIX"}, none,
       {{17, 25, "\xDA\xC4", 7, 8}, {18, 0, "    Scanning the ", 7, 8}, {19, 0, "Please wait . . .", 7, 8},
        {18, 43, "A", 7, 8}, {18, 57, "\xB0\xB0", 6, kOnBlack}, {21, 27, "\xB0\xB0", 6, kOnBlack}}},
      {"EditScreen", {"MIX"}, none,
       {{6, 0, "MIX", 0, 3},
        {10, 1, "", 2, 3},
        {10, 80, "", 2, 3},
        {25, 1, "", 2, 3},
        {9, 0, "HELP", 4, 5},
        {9, 0, "BEATLES", 4, 5},
        {20, 2, "", 4, 5},
        {20, 10, "", 4, 5},
        {2, 3, "Song  =", 15, 16}}},
      {"ArtistField", {"MIX"}, [](AlbumRun& run) { run.key(kHome); run.key(kRight); },
       {{3, 3, "Artist=", 15, 16}}},
      {"RenameScreen", {"MIX"}, [](AlbumRun& run) { run.key(kF2); },
       {{1, 31, "Rename album mode.", 15, 16},
        {2, 0, "Enter the new name for MIX", 15, 16},
        {1, 1, "", 1, kOnBlack},
        {4, 0, "ESC", 11, 12},
        {4, 0, "  cancel", 9, 10},
        {15, 40, "", 4, 5}}},
      {"RenameQuestion", {"MIX"}, [](AlbumRun& run) { run.key(kF2); run.platform.type("NEW\r"); },
       {{9, 5, "Rename MIX", 4, 5}, {10, 5, "To     NEW", 4, 5},
        {12, 4, "Verify--is that really what you want to do? (Y/N)", 4, 5}}},
      {"Renaming", {"MIX"}, [](AlbumRun& run) { run.key(kF2); run.platform.type("NEW\ry"); },
       {{1, 0, "Renaming MIX", 15, 16}, {2, 0, "To       NEW", 15, 16},
        {4, 18, "Currently changing the ", 15, 16}, {4, 41, "A", 15, 16}}},
      {"LeavingForKatlog", {},
       [](AlbumRun& run) {
         // No album is given as an argument here, so it comes from this hand-off file. Its first
         // line is the title MIX, which marks the program as started by the editor and makes ESC
         // ask about going back to KATLOG.
         run.drive.write("MELVO/ARTLSTMP.MLV", crlf({"MIX", "ABBA, ", "BEATLES, THE", "**", "A,  1 ", "B,  1 "}));
         run.drive.write("MELVO/katlog", "#!/bin/sh\n");
         std::filesystem::permissions(run.drive.root() + "/MELVO/katlog", std::filesystem::perms::owner_all);
         // The hex escape ends before y, which is no hex digit, so this types ESC and then y to
         // answer the question.
         run.platform.type("\x1by");
       },
       {{12, 28, "Loading, please wait...", 7, 8}}},
  };
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, AlbumEditorColours, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melvo::testing
