/*
 * Runs the start-up steps against a scripted platform. startProgram has to set the shift flags as
 * asked, reset the mouse once, leave the pointer hidden and load the settings; loadArtistList has
 * to end the program with a message when DFE is absent.
 */
#include "common/program_start.h"

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

TEST(ProgramStart, EachStepAsAsked) {
  struct Case {
    const char* what;
    ProgramStart start;
    unsigned char flags;
  } cases[] = {
      {"caps lock", {.capsLock = true, .flicksPointer = false, .settings = {}}, 0x40},
      {"flags left alone", {.capsLock = false, .flicksPointer = true, .settings = {}}, 0x02},
  };
  for (const Case& c : cases) {
    TestDrive drive;
    ScriptedPlatform platform(drive.root());
    // Starting from 0x02 tells the two cases apart: with capsLock the whole byte becomes 0x40,
    // without it 0x02 stays.
    platform.setShiftFlags(0x02);
    Kit kit(platform, ButtonRule::Exact);
    startProgram(kit, c.start);
    EXPECT_EQ(platform.shiftFlags(), c.flags) << c.what;
    EXPECT_EQ(platform.count(Recorded::Kind::MouseReset), 1) << c.what;
    EXPECT_FALSE(platform.pointerShown) << c.what;
    EXPECT_EQ(kit.settings.filesPath, "C:\\CATALOG") << c.what;
    EXPECT_EQ(kit.settings.programPath, "C:\\MELVO") << c.what;
  }
}

TEST(ProgramStart, NoDfeEndsWithItsMessage) {
  TestDrive drive;
  drive.remove("CATALOG/DFE");
  ScriptedPlatform platform(drive.root());
  Kit kit(platform, ButtonRule::Any);
  // The settings come first because openCatalog takes the catalog's path from them, the path that
  // the message then shows.
  kit.loadSettings({});
  CatalogFiles catalog = openCatalog(platform, kit.settings);
  ArtistList artists;
  LetterTable letters;
  EXPECT_THROW(loadArtistList(kit, catalog, artists, letters), ProgramEnd);
  EXPECT_EQ(platform.screen().rowText(1, 1, 60), "C:\\CATALOG\\DFE was not found, it should contain the names of");
  EXPECT_EQ(platform.screen().rowText(2, 1, 42), "existing letter files. Program terminated!");
}

}  // namespace
}  // namespace melvo
