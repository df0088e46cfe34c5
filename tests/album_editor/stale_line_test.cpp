// The album editor against a catalog editor's save: a line whose song the
// other program has moved off the album is not stored over that save.
#include <gtest/gtest.h>

#include "album_editor/album_editor.h"
#include "platform/scan_codes.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kAbba = crlf({"ABBA, ", "DANCING QUEEN,  0", "SOS,  1", "**AL%**", "ARRIVAL", "MIX", ""});
// Saved by the catalog editor while the album editor runs: SOS now on ARRIVAL.
const std::string kAbbaSaved = crlf({"ABBA, ", "DANCING QUEEN,  0", "SOS,  0", "**AL%**", "ARRIVAL", "MIX", ""});
const std::string kAsia = crlf({"ASIA, ", "HEAT OF THE MOMENT,  0", "**AL%**", "MIX", ""});
constexpr const char* kMessage = "This artist was changed by another program since you opened it--";

struct Change {
  const char* name;
  std::vector<std::string> keys;  // on line 0, SOS | ABBA
};

TEST(StaleLine, AChangeOfALineAnotherProgramMovedOffTheAlbumIsNotStored) {
  const std::vector<Change> changes = {
      {"new title", {std::string("\0G", 2), "m", "i", "a", "\r"}},
      {"new artist", {std::string("\0G", 2), std::string("\0M", 2), "a", "s", "i", "a", "\r"}},
      {"deleted", {std::string("\0G", 2), std::string("\0S", 2)}},
  };
  for (const Change& change : changes) {
    TestDrive drive;
    drive.writeCatalog({{"A", kAbba + kAsia}});
    KeyHookPlatform platform(drive.root(), 0, [&] { drive.write("CATALOG/A", kAbbaSaved + kAsia); });
    platform.idleLimit = 1;
    for (const std::string& k : change.keys) platform.key(k);
    platform.key("\r");  // takes the notice away
    try {
      runAlbumEditor(platform, {"MIX"});
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(drive.read("CATALOG/A"), kAbbaSaved + kAsia) << change.name;
    EXPECT_TRUE(platform.showed(kMessage)) << change.name;
    EXPECT_TRUE(platform.showed("the line no longer stands on disk; it is taken off the list.")) << change.name;
    // The line is off the list; ASIA's stays.
    EXPECT_EQ(platform.screen().rowText(8, 3, 20), "HEAT OF THE MOMENT") << change.name;
    EXPECT_EQ(platform.screen().rowText(9, 3, 20), std::string(18, ' ')) << change.name;
  }
}

// Another program was killed in the middle of a change to letter file A.
TEST(StaleLine, AStoreThatFindsACutChangeUndoesItAndSaysSo) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba + kAsia}});
  KeyHookPlatform platform(drive.root(), 0, [&] {
    drive.write("CATALOG/A.OLD", kAbba + kAsia);
    drive.write("CATALOG/A", kAsia);
    drive.write("CATALOG/UNDOTMP.MLV", "K A\r\n");
  });
  platform.idleLimit = 1;
  platform.extended(scan::kHome);
  platform.type("mia\r\r");
  try {
    runAlbumEditor(platform, {"MIX"});
  } catch (const ScriptEnded&) {
  }
  EXPECT_TRUE(platform.showed("A change another program cut short was undone first;"));
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAsia);
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "DFE"}));
}

}  // namespace
}  // namespace melvo::testing
