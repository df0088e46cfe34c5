// An artist with albums and no songs (a collector's first step, as an
// import of a Discogs collection makes them) is saved by katlog and shown
// by melvo like any other.
#include <gtest/gtest.h>

#include "browser/browser.h"
#include "editor/editor.h"
#include "platform/scan_codes.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kMonk = crlf({"MONK, THELONIOUS", "**AL%**", "BRILLIANT CORNERS", "MONK'S DREAM", ""});
const std::string kMingus = crlf({"MINGUS, CHARLES", "MOANIN',  0", "**AL%**", "BLUES AND ROOTS", ""});
constexpr const char* kRefusal = "No songs are entered for the current artist--I can't save!";

using scan::kIns, scan::kDown, scan::kRight;

// Runs a program on the drive until its script is done. In `typed`, a
// "|" stands for INS, "v" for the down and ">" for the right arrow.
void runOn(const TestDrive& drive, Exit (*program)(Platform&, const std::vector<std::string>&),
           const std::string& typed, KeyHookPlatform* seen = nullptr) {
  KeyHookPlatform own(drive.root(), 0, nullptr);
  KeyHookPlatform& platform = seen != nullptr ? *seen : own;
  platform.idleLimit = 1;
  for (char c : typed) {
    if (c == '|')
      platform.extended(kIns);
    else if (c == 'v')
      platform.extended(kDown);
    else if (c == '>')
      platform.extended(kRight);
    else
      platform.type(std::string(1, c));
  }
  try {
    program(platform, {});
  } catch (const ScriptEnded&) {
  }
}

TEST(AlbumsWithoutSongs, KatlogSavesANewArtistThatHasOnlyAlbums) {
  TestDrive drive;
  drive.writeCatalog({{"M", kMonk + kMingus}});
  drive.write("RTFA.TMP", "");
  KeyHookPlatform katlog(drive.root(), 0, nullptr);
  // The first album asked for, a second one added, then quit mode: save.
  runOn(drive, runEditor, "MARSALIS, WYNTON\rBLACK CODES\r>|J MOOD\r\x1bY", &katlog);
  EXPECT_FALSE(katlog.showed(kRefusal));
  EXPECT_EQ(drive.read("CATALOG/M"),
            kMonk + kMingus + crlf({"MARSALIS, WYNTON", "**AL%**", "BLACK CODES", "J MOOD", ""}));
}

TEST(AlbumsWithoutSongs, KatlogRewritesAnImportedArtistThatHasOnlyAlbums) {
  TestDrive drive;
  drive.writeCatalog({{"M", kMingus + kMonk}});
  drive.write("RTFA.TMP", "");
  KeyHookPlatform katlog(drive.root(), 0, nullptr);
  // Opened, given one more album on the album selection, saved.
  runOn(drive, runEditor, "MONK, THELONIOUS\r>|ALONE IN SAN FRANCISCO\r\x1bY", &katlog);
  EXPECT_FALSE(katlog.showed(kRefusal));
  EXPECT_EQ(drive.read("CATALOG/M"),
            kMingus + crlf({"MONK, THELONIOUS", "**AL%**", "ALONE IN SAN FRANCISCO", "BRILLIANT CORNERS",
                            "MONK'S DREAM", ""}));
}

TEST(AlbumsWithoutSongs, MelvoShowsTheAlbumsKatlogSaved) {
  TestDrive drive;
  drive.writeCatalog({{"M", kMingus}});
  drive.write("RTFA.TMP", "");
  runOn(drive, runEditor, "MONK, THELONIOUS\rBRILLIANT CORNERS\r>|MONK'S DREAM\r\x1bY");
  ASSERT_EQ(drive.read("CATALOG/M"), kMingus + kMonk);

  // Command mode; the album list, then the first album's songs (none).
  drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 1 ",
                       " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 "});
  drive.write("SKIPTMP.MLV", "");
  KeyHookPlatform melvo(drive.root(), 0, nullptr);
  runOn(drive, runBrowser, "MONK\r", &melvo);
  EXPECT_NE(melvo.screen().rowText(3).find("THELONIOUS MONK-albums"), std::string::npos);
  EXPECT_EQ(melvo.screen().rowText(5, 5, 21), "BRILLIANT CORNERS");
  EXPECT_EQ(melvo.screen().rowText(6, 5, 16), "MONK'S DREAM");
  EXPECT_EQ(melvo.screen().rowText(24, 1, 15), "\xB0\xB0 Total= 2    ");

  drive.write("SKIPTMP.MLV", "");
  KeyHookPlatform songs(drive.root(), 0, nullptr);
  runOn(drive, runBrowser, "MONK\rv>", &songs);
  EXPECT_NE(songs.screen().rowText(24).find("Current album is MONK'S DREAM"), std::string::npos);
  EXPECT_EQ(songs.screen().rowText(5, 5, 59), std::string(55, ' '));
  EXPECT_EQ(songs.screen().rowText(24, 1, 15), "\xB0\xB0 Total= 0    ");
}

}  // namespace
}  // namespace melvo::testing
