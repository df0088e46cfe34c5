// Names typed in command mode as the lists show them: "DAVIS, MILES", and
// a name with a code page 437 accent typed without it (BJORK for BJÖRK),
// taken only when no artist matches exactly.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "kit/screen_kit.h"

namespace melvo::testing {
namespace {

struct NamesRun : BrowserRun {
  NamesRun() {
    drive.writeCatalog({
        {"D", block("DAVIS", "MILES", {"SO WHAT"}, {"KIND OF BLUE"})},
        {"B", block("BJ\x99RK", "", {"JOGA"}, {"HOMOGENIC"}) +
                  block("BJ\x99RN", "CARL", {"STILL"}, {"WINTER"})},
        // ANNA ÅSTRÖM is a whole main name and comes first in the list; the
        // exact ASTROM, ANNA, found only by the split, still wins.
        {"A", block("ANNA \x8FSTR\x99M", "", {"FOLDED"}, {"FOLDED ALBUM"}) +
                  block("ASTROM", "ANNA", {"EXACT"}, {"EXACT ALBUM"})},
    });
    settings(1);
    skipMarker();
  }
};

TEST(ListedNames, CommandModeTakesTheListFormAndFoldsAccentsWhenNothingMatchesExactly) {
  struct Case {
    const char* typed;
    std::string title;  // the album list's title; empty: not found
    const char* firstRow;
    int beeps;
  };
  const Case cases[] = {
      {"davis, miles\r", "MILES DAVIS-albums", "KIND OF BLUE", 0},
      {"davis,miles\r", "MILES DAVIS-albums", "KIND OF BLUE", 0},
      {"davis ,  miles\r", "MILES DAVIS-albums", "KIND OF BLUE", 0},
      {"davis, miles/s", "MILES DAVIS-all songs", "SO WHAT", 0},
      {"bjork\r", "BJ\x99RK-albums", "HOMOGENIC", 0},
      {"bjorn, carl\r", "CARL BJ\x99RN-albums", "WINTER", 0},
      {"carl bjorn\r", "CARL BJ\x99RN-albums", "WINTER", 0},
      {"anna astrom\r", "ANNA ASTROM-albums", "EXACT ALBUM", 0},
      {"davis, john\r", "", "", 1},
      {"miles, davis\r", "", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NamesRun melvo;
    melvo.platform.type(c.typed);
    melvo.run();
    EXPECT_EQ(melvo.platform.beeps(), c.beeps);
    if (c.title.empty()) {
      EXPECT_TRUE(melvo.shows("Enter your search objective"));
      EXPECT_EQ(melvo.text(19, 15, 15), "\x0E");  // the input line is cleared
      continue;
    }
    int column = centreColumn(static_cast<int>(c.title.size()));
    EXPECT_EQ(melvo.text(3, column, column + static_cast<int>(c.title.size()) - 1), c.title);
    EXPECT_EQ(melvo.text(5, 5, 4 + static_cast<int>(std::string(c.firstRow).size())), c.firstRow);
  }
}

// The comma is shown on the input line as typed.
TEST(ListedNames, TheCommaIsEchoedOnTheInputLine) {
  NamesRun melvo;
  melvo.platform.type("davis, mi");
  melvo.run();
  EXPECT_EQ(melvo.text(19, 15, 24), "DAVIS, MI\x0E");
}

}  // namespace
}  // namespace melvo::testing
