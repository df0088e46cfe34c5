// Browser screens in the colours of the search fixture, where every
// foreground slot and every background slot has a colour of its own even
// as a background: a box drawn in a neighbouring slot shows.
#include "platform/scan_codes.h"
#include "search_fixture.h"
#include "support/slot_probes.h"

namespace melvo::testing {
namespace {

struct SlotScreens : BrowserOnDrive {
  SlotScreens() { catalog({{"A", block("ADAMS, ", {{"SONG", 0}}, {"ALBUM"})}}); }
};

TEST_F(SlotScreens, CommandModeBoxesAndTexts) {
  run();
  expectSlots({&platform.screen()}, {{4, 40, "", 2, 3},
                                     {10, 40, "", 2, 3},
                                     {20, 40, "", 2, 3},
                                     {3, 0, "Enter your search objective", 4, 5},
                                     {16, 0, "F1  Artist List", 0, 3},
                                     {4, 75, "", 6, kOnBlack},
                                     {1, 1, "", 1, kOnBlack}});
}

TEST_F(SlotScreens, PasswordPrompt) {
  drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "PW", " 1 ", distinctColourLine()});
  platform.extended(scan::kF5);  // F5: the editor, behind the password
  platform.type("P");
  run();
  expectSlots({&platform.screen()}, {{10, 30, "", 7, 8},
                                     {11, 0, "  Enter password  ", 7, 8},
                                     {13, 32, "*", 7, 8},
                                     {13, 47, "", 7, 8},
                                     {11, 50, "", 6, kOnBlack}});
}

}  // namespace
}  // namespace melvo::testing
