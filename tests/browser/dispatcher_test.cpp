// The screens hand destinations back to one loop: a long session moving
// between them never deepens the stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

// Notes the deepest stack seen at each keyboard poll.
class StackWatch : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  uintptr_t deepest = UINTPTR_MAX;
  uintptr_t deepestAfterWarmUp = UINTPTR_MAX;
  long polls = 0;

 protected:
  std::string readKey() override {
    char marker = 0;
    uintptr_t here = reinterpret_cast<uintptr_t>(&marker);
    if (++polls < 20000)
      deepest = std::min(deepest, here);
    else
      deepestAfterWarmUp = std::min(deepestAfterWarmUp, here);
    return ScriptedPlatform::readKey();
  }
};

TEST(Dispatcher, AHundredThousandMovesBetweenTheScreensKeepTheStackFlat) {
  TestDrive drive;
  drive.write("MELVO/MELVO.HLP", browserHelpFile());
  writeSmallCatalog(drive);
  drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 1 ", kDefaultColourLine});
  drive.write("SKIPTMP.MLV", "");
  StackWatch platform(drive.root());
  // Each cycle: command mode, artist list, open artist, album list, song
  // list, all songs, song list, album list, command mode, options menu,
  // command mode: ten moves.
  const int cycles = 10000;
  for (int i = 0; i < cycles; ++i) {
    platform.extended(scan::kF1);                // F1
    if (i == 0) platform.extended(scan::kDown);    // BACH, JOHANN SEBASTIAN, kept from then on
    platform.extended(scan::kRight);  // open the selected artist
    platform.extended(scan::kRight);  // its first album's songs
    platform.extended(scan::kRight);  // all songs
    platform.extended(scan::kLeft);  // back to the song list
    platform.extended(scan::kLeft);  // the album list
    platform.key("\x1b");   // command mode
    platform.extended(scan::kF3);  // F3
    platform.key("2");      // command mode
  }
  try {
    runBrowser(platform, {});
  } catch (const ScriptEnded&) {
  }
  EXPECT_TRUE(platform.scriptDone());
  EXPECT_TRUE(platform.screen().rowText(3).find("Enter your search objective") != std::string::npos);
  int clicks = 0;
  for (const Recorded& tone : platform.tones()) clicks += tone.hertz == 100;
  EXPECT_EQ(clicks, 2 * cycles);
  EXPECT_EQ(platform.count(Recorded::Kind::Beep), 0);
  ASSERT_NE(platform.deepestAfterWarmUp, UINTPTR_MAX);
  EXPECT_GE(platform.deepestAfterWarmUp + 1024, platform.deepest);
}

}  // namespace
}  // namespace melvo::testing
