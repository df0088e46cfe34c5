// The mouse wheel scrolls every list of the browser as Up and Down do.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

using scan::kRight;

// Each case names a list, the keys that lead to it and a text its screen shows. The test queues
// those keys and one or two wheel notches on a scripted platform, runs the browser, and then looks
// at the screen and the entry counter. Startup mode 2 needs no keys to reach the artist list,
// while the mode 1 cases type a search first.
struct WheelCase {
  const char* name;
  int startupMode;
  const char* typed;
  std::vector<int> scans;  // extended keys after it
  const char* shown;       // on the list screen
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class BrowserWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(BrowserWheel, ANotchDownMovesOneEntryAndANotchUpBack) {
  const WheelCase& c = GetParam();
  // Each pass builds its own BrowserRun and catalog, so the second repeats the notch down before
  // it goes back up.
  for (int up = 0; up <= 1; ++up) {
    SCOPED_TRACE(up ? "down, up" : "down");
    BrowserRun melvo;
    writeSmallCatalog(melvo.drive);
    melvo.settings(c.startupMode);
    melvo.skipMarker();
    melvo.platform.type(c.typed);
    for (int scan : c.scans) melvo.platform.extended(scan);
    melvo.platform.wait(0.1);  // a search is over
    melvo.platform.wheel(1);
    if (up) {
      melvo.platform.wait(1);
      melvo.platform.wheel(-1);
    }
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
    // The counter starts at entry 1: a notch down gives 2 and the notch back gives 1, so a notch
    // that moved two entries would fail here.
    EXPECT_EQ(melvo.counter(), counterText(up ? 1 : 2));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BrowserWheel,
    ::testing::Values(WheelCase{"ArtistList", 2, "", {}, "Artist List"},
                      WheelCase{"AlbumList", 1, "BACH\r", {}, "-albums"},
                      WheelCase{"SongListByAlbum", 1, "BACH\r", {kRight}, "Current album is BRANDENBURG"},
                      WheelCase{"AllSongs", 1, "BACH/S", {}, "-all songs"},
                      WheelCase{"ArtistsBySong", 1, "AIR/A", {}, "Artists that sing AIR"},
                      WheelCase{"SongsByAlbum", 1, "SUITES/L", {}, "Album=SUITES"},
                      WheelCase{"KeywordSearch", 1, "AIR/K", {}, "Keyword=AIR"}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace melvo::testing
