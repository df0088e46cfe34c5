// Writes that fail: at any one step, on a full disk, on a read-only file
// system, on a letter file that has become a directory. Every change then
// reports failure and leaves every file of the files path as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/artist_list_file.h"
#include "catalog/catalog_change.h"
#include "catalog/settings.h"
#include "platform/scripted_platform.h"
#include "reliability/catalog_ops.h"
#include "reliability/private_mount.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
using Kind = CatalogOp::Kind;
constexpr const char* kFiles = "C:\\CATALOG";

// A small catalog (letters A to D) and one planned change of each kind.
CatalogView smallCatalog(const std::string& dir) {
  generateCatalog(dir, CatalogShape{4, 3, 4, 2, 5});
  std::string error;
  std::optional<CatalogView> view = readCatalogView(dir, error);
  if (!view) throw std::runtime_error(error);
  return *view;
}

CatalogOp planKind(const CatalogView& view, Kind kind) {
  std::mt19937 rng(static_cast<unsigned>(kind) + 3);
  return planOp(view, rng, 500, kind);
}

// Empty when the change failed and every file stayed; else what went wrong.
std::string refusedCleanly(ScriptedPlatform& platform, const std::string& dir, const CatalogOp& op) {
  std::map<std::string, std::string> before = directoryBytes(dir);
  if (performOp(platform, kFiles, op)) return std::string(kindName(op.kind)) + " reported success";
  std::map<std::string, std::string> after = directoryBytes(dir);
  if (after == before) return "";
  std::string changed;
  for (const auto& [name, bytes] : after)
    if (before.count(name) == 0 || before[name] != bytes) changed += " " + name;
  for (const auto& [name, bytes] : before)
    if (after.count(name) == 0) changed += " -" + name;
  return std::string(kindName(op.kind)) + " changed" + changed;
}

TEST(WriteFailure, AFailureAtAnyStepLeavesEveryFileAsItWas) {
  int stepsTried = 0;
  for (Kind kind : kAllKinds) {
    for (int failing = 1;; ++failing) {
      TestDrive drive;
      std::string dir = drive.root() + "/CATALOG";
      CatalogView view = smallCatalog(dir);
      CatalogOp op = planKind(view, kind);
      ScriptedPlatform platform(drive.root());
      int calls = 0;
      platform.failWrite = [&](const std::string&) { return ++calls == failing; };
      std::map<std::string, std::string> before = directoryBytes(dir);
      bool done = performOp(platform, kFiles, op);
      if (calls < failing) {
        // Past the last step: the change went through, exactly as planned.
        ASSERT_TRUE(done) << kindName(kind);
        applyOp(view, op);
        std::string error;
        EXPECT_EQ(readCatalogView(dir, error), view) << kindName(kind) << ": " << error;
        break;
      }
      ++stepsTried;
      EXPECT_FALSE(done) << kindName(kind) << " with step " << failing << " failing";
      EXPECT_EQ(directoryBytes(dir), before) << kindName(kind) << " with step " << failing << " failing";
    }
  }
  std::printf("%d failing steps tried\n", stepsTried);
}

TEST(WriteFailure, NothingCanBeWrittenAndNothingChanges) {
  for (Kind kind : kAllKinds) {
    TestDrive drive;
    std::string dir = drive.root() + "/CATALOG";
    CatalogOp op = planKind(smallCatalog(dir), kind);
    ScriptedPlatform platform(drive.root());
    platform.failWrite = [](const std::string&) { return true; };
    EXPECT_EQ(refusedCleanly(platform, dir, op), "");
  }
}

// Each change with one of the letter files it touches made a directory
// (with a file in it).
TEST(WriteFailure, ALetterFileThatIsADirectoryIsLeftAlone) {
  struct Case {
    Kind kind;
    bool other;  // the change's second letter, else its first
  };
  const Case cases[] = {{Kind::Save, false},       {Kind::Delete, false},    {Kind::AddArtist, false},
                        {Kind::StartLetter, false}, {Kind::Move, false},      {Kind::Move, true},
                        {Kind::TwoArtists, false},  {Kind::TwoArtists, true}, {Kind::AlbumRename, false}};
  for (const Case& c : cases) {
    TestDrive drive;
    std::string dir = drive.root() + "/CATALOG";
    CatalogOp op = planKind(smallCatalog(dir), c.kind);
    // An album rename meets the directory at C, after A and B are written.
    std::string letter = c.kind == Kind::AlbumRename ? "C" : c.other ? op.otherLetter : op.letter;
    fs::remove(dir + "/" + letter);
    fs::create_directory(dir + "/" + letter);
    drive.write("CATALOG/" + letter + "/KEEP", "kept\r\n");
    ScriptedPlatform platform(drive.root());
    EXPECT_EQ(refusedCleanly(platform, dir, op), "") << "directory " << letter;
  }
}

// The same changes on a real file system that refuses them, as root too.
TEST(WriteFailure, AFullDiskAndAReadOnlyFilesPathRefuseEveryChange) {
  for (const RealFault& fault : kRealFaults) {
    TestDrive drive;
    std::string dir = drive.root() + "/CATALOG";
    std::optional<std::string> answer = inPrivateTmpfs(dir, 256 * 1024, [&] {
      std::string problems;
      for (Kind kind : kAllKinds) {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        CatalogOp op = planKind(smallCatalog(dir), kind);
        fault.set(dir);
        ScriptedPlatform platform(drive.root());
        problems += refusedCleanly(platform, dir, op);
        clearFault(dir);
      }
      return problems;
    });
    if (!answer) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(*answer, "") << fault.name;
  }
}

// The settings and the artist-list file are replaced whole or not at all.
TEST(WriteFailure, SettingsAndArtistListKeepTheirOldBytes) {
  TestDrive drive;
  drive.write("MELVO/ARTLSTMP.MLV", "OLD, \r\n**\r\nO,  1 \r\n");
  std::string settingsBefore = drive.read("CUSTOM.MLV");
  Settings settings;
  settings.filesPath = "C:\\ELSEWHERE";
  settings.programPath = "C:\\MELVO";
  ArtistList artists;
  artists.entries[0] = ArtistEntry{"NEW", ""};
  artists.lastArtist = 0;
  LetterTable letters;
  for (int failing = 1; failing <= 2; ++failing) {
    ScriptedPlatform platform(drive.root());
    int calls = 0;
    platform.failWrite = [&](const std::string&) { return ++calls == failing; };
    EXPECT_FALSE(saveSettings(platform, settings));
    calls = 0;
    EXPECT_FALSE(writeArtistListFile(platform, "C:\\MELVO", artists, letters));
    EXPECT_EQ(drive.read("CUSTOM.MLV"), settingsBefore);
    EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), "OLD, \r\n**\r\nO,  1 \r\n");
    EXPECT_EQ(drive.list(""), (std::vector<std::string>{"CATALOG", "CUSTOM.MLV", "MELVO"}));
  }
  ScriptedPlatform platform(drive.root());
  ASSERT_TRUE(saveSettings(platform, settings));
  EXPECT_EQ(fs::status(drive.root() + "/CUSTOM.MLV").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(drive.list(""), (std::vector<std::string>{"CATALOG", "CUSTOM.MLV", "MELVO"}));
}

// On a full disk a settings file longer than the old one cannot be
// written; the old one must survive whole.
TEST(WriteFailure, AFullDiskKeepsTheOldSettings) {
  TestDrive drive(true);
  std::optional<std::string> answer = inPrivateTmpfs(drive.root(), 64 * 1024, [&]() -> std::string {
    drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 "});
    std::string before = drive.read("CUSTOM.MLV");
    fillUp(drive.root());
    Settings settings;
    settings.filesPath = "C:\\" + std::string(5000, 'D');
    settings.programPath = "C:\\MELVO";
    ScriptedPlatform platform(drive.root());
    if (saveSettings(platform, settings)) return "the save reported success";
    if (drive.read("CUSTOM.MLV") != before) return "CUSTOM.MLV changed";
    if (drive.exists("CUSTOM.TMP")) return "CUSTOM.TMP left behind";
    return "";
  });
  if (!answer) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(*answer, "");
}

}  // namespace
}  // namespace melvo::testing
