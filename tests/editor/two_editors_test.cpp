// Two catalog editors on one artist: the second save finds the block
// changed since it was opened, keeps its own work, takes in the other's
// new songs, says so, and the next save writes both.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""});
// The other editor's save: a song on an album this one has not got.
const std::string kAbbaByTheOther =
    crlf({"ABBA, ", "FERNANDO,  0", "SOS,  2", "WATERLOO,  1", "**AL%**", "ARRIVAL", "ABBA", "WATERLOO", ""});
const std::string kAsia = crlf({"ASIA, ", "HEAT OF THE MOMENT,  0", "**AL%**", "MIX", ""});
constexpr const char* kMessage = "This artist was changed by another program since you opened it--";

TEST(TwoEditors, TheSecondSaveKeepsBothSidesAndSaysSo) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba + kAsia}});
  drive.write("RTFA.TMP", "");
  // Keys 0-4 open ABBA, 5-14 add a song; the other save lands before the
  // first ESC.
  KeyHookPlatform platform(drive.root(), 15, [&] { drive.write("CATALOG/A", kAbbaByTheOther + kAsia); });
  platform.idleLimit = 5;
  platform.type("ABBA\rMAMMA MIA\r\x1bY");
  try {
    runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
  // Nothing was written over the other save; the song list is back with
  // both sides in it.
  EXPECT_EQ(drive.read("CATALOG/A"), kAbbaByTheOther + kAsia);
  EXPECT_TRUE(platform.showed(kMessage));
  EXPECT_TRUE(platform.showed("its changes were taken into yours: look them over and save again."));
  bool listed = false;
  for (int r = 1; r <= 25; ++r) listed |= platform.screen().rowText(r).find("FERNANDO") != std::string::npos;
  EXPECT_TRUE(listed) << "the other editor's song is not in the song list";
}

TEST(TwoEditors, SavingAgainWritesBothSides) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba + kAsia}});
  drive.write("RTFA.TMP", "");
  KeyHookPlatform platform(drive.root(), 15, [&] { drive.write("CATALOG/A", kAbbaByTheOther + kAsia); });
  platform.idleLimit = 5;
  platform.type("ABBA\rMAMMA MIA\r\x1bY\x1bY");
  try {
    runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
  std::string a = drive.read("CATALOG/A");
  EXPECT_EQ(a.substr(0, a.find("ASIA, ")),
            crlf({"ABBA, ", "FERNANDO,  1", "MAMMA MIA,  0", "SOS,  2", "WATERLOO,  0", "**AL%**", "ABBA", "ARRIVAL",
                  "WATERLOO", ""}));
  EXPECT_EQ(a.substr(a.find("ASIA, ")), kAsia);
}

// A hand edit took the open artist's block past 51 albums: no save writes
// over it (no record could hold that block whole), and each says so.
TEST(TwoEditors, ABlockTakenPastTheLimitsMeanwhileIsNotWrittenOver) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba + kAsia}});
  drive.write("RTFA.TMP", "");
  std::string over = "ABBA, \r\nSOS,  0\r\n**AL%**\r\n";
  for (int i = 0; i < 55; ++i) over += "ALBUM " + std::to_string(10 + i) + "\r\n";
  over += "\r\n";
  KeyHookPlatform platform(drive.root(), 15, [&] { drive.write("CATALOG/A", over + kAsia); });
  platform.idleLimit = 5;
  platform.type("ABBA\rMAMMA MIA\r\x1bY\x1bY");
  try {
    runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(drive.read("CATALOG/A"), over + kAsia);
  EXPECT_TRUE(platform.showed(kMessage));
  EXPECT_TRUE(platform.showed("not all its new songs fit beside yours--nothing was saved!"));
}

// Another program was killed in the middle of a change to letter file A:
// its journal and the old bytes are there when this editor saves.
TEST(TwoEditors, ASaveThatFindsACutChangeUndoesItAndSavesNextTime) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba + kAsia}});
  drive.write("RTFA.TMP", "");
  KeyHookPlatform platform(drive.root(), 15, [&] {
    drive.write("CATALOG/A.OLD", kAbba + kAsia);
    drive.write("CATALOG/A", kAsia);
    drive.write("CATALOG/UNDOTMP.MLV", "K A\r\n");
  });
  platform.idleLimit = 5;
  platform.type("ABBA\rMAMMA MIA\r\x1bY\x1bY");
  try {
    runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
  EXPECT_TRUE(platform.showed("A change another program cut short was undone--nothing was saved!"));
  // The second save is written over the catalog as it was before the cut change.
  EXPECT_EQ(drive.read("CATALOG/A"),
            crlf({"ABBA, ", "MAMMA MIA,  0", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""}) + kAsia);
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "DFE"}));
}

}  // namespace
}  // namespace melvo::testing
