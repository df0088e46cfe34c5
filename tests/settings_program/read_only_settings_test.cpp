// A \CUSTOM.MLV the user made read-only is the user's protection: a save
// is refused with the message and the file stays as it was, for root as
// for any other user (the mode bits decide, not what root may do).
#include <sys/stat.h>

#include "support/as_nobody.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

// 0 when the save was refused as it should be, else what went wrong.
int refusedSave(ScriptedPlatform& platform, const TestDrive& drive) {
  std::string before = drive.read("CUSTOM.MLV");
  platform.key("1");
  platform.key("3");  // start-up mode 2: the save is refused
  try {
    runSettingsProgram(platform, {});
  } catch (const ScriptEnded&) {
  }
  if (drive.read("CUSTOM.MLV") != before) return 1;
  if (platform.screen().rowText(12, 13, 66) != " I can't write \\CUSTOM.MLV, the change was not saved! ") return 2;
  if (platform.beeps() != 1) return 3;
  return 0;
}

class ReadOnlySettingsTest : public TweakrTest {};

TEST_F(ReadOnlySettingsTest, ARefusedSaveKeepsTheFileAndSaysSo) {
  std::string settings = drive.root() + "/CUSTOM.MLV";
  ASSERT_EQ(chmod(settings.c_str(), 0444), 0);
  int result = asUserTheModeBinds(drive, [&] {
    ScriptedPlatform bound(drive.root());
    return refusedSave(bound, drive);
  });
  if (result == kNoOtherUser) GTEST_SKIP() << "running as root and no other user can be used";
  EXPECT_EQ(result, 0) << "1: the file changed, 2: no message, 3: not one beep";
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(ReadOnlySettingsTest, TheModeBindsWhoeverRunsTheTests) {
  std::string settings = drive.root() + "/CUSTOM.MLV";
  for (unsigned mode : {0444u, 0400u}) {
    ASSERT_EQ(chmod(settings.c_str(), mode), 0);
    ScriptedPlatform here(drive.root());
    EXPECT_EQ(refusedSave(here, drive), 0) << std::oct << mode << ": 1: the file changed, 2: no message, 3: not one beep";
    EXPECT_EQ(settingsMode(), mode);
  }
}

}  // namespace
}  // namespace melvo::testing
