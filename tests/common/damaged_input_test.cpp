// Every reader against the damaged files in tests/fixtures and a few made
// here: each ends with a result or a defined skip, and a rewrite after it
// loses no block it did not mean to change.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "catalog/artist_list_file.h"
#include "kit/help_viewer.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

namespace fs = std::filesystem;
using testing::TestDrive;
using testing::crlf;

// What one pass over a catalog fills: scanCatalog the artists and letters, loadArtist the record.
struct Tables {
  ArtistList artists;
  LetterTable letters;
  ArtistRecord record;
};

// Gives name and bytes of each file in one fixture folder, plus three made here. The folder is
// listed in no fixed order, so tests that expect something special of a file pick it by name.
std::vector<std::pair<std::string, std::string>> fixtures(const std::string& kind) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::directory_iterator(fs::path(testing::sourceDir()) / "tests/fixtures" / kind))
    files.emplace_back(entry.path().filename().string(),
                       testing::sourceFile("tests/fixtures/" + kind + "/" + entry.path().filename().string()));
  std::string binary(4096, '\0');
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(42);
  for (char& c : binary) c = static_cast<char>(random());
  files.emplace_back("binary", binary);
  // A single line of 100 KB with no line end, so a reader meets the end of the file in the middle
  // of a line.
  files.emplace_back("huge-line", std::string(100 * 1024, 'X'));
  files.emplace_back("empty", "");
  return files;
}

TEST(DamagedInput, LetterFilesScanLoadAndRewrite) {
  for (const auto& [name, bytes] : fixtures("letters")) {
    SCOPED_TRACE(name);
    TestDrive drive;
    drive.writeCatalog({{"B", bytes}});
    ScriptedPlatform platform(drive.root());
    auto tables = std::make_unique<Tables>();
    // Damage inside a letter file does not fail the scan: even random bytes must end in Done, with
    // whatever artists could be made out.
    ASSERT_EQ(scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), tables->artists, tables->letters), ScanResult::Done);
    int before = tables->artists.lastArtist;
    // The result of the load is left open; what counts is that it returns and keeps the songs
    // within the record. With no artists, before is -1 and the loop does not run.
    for (int i = 0; i <= before; ++i) {
      ArtistEntry entry = tables->artists.entries[i];
      loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), "B", entry.mainName, entry.secondPart, tables->record);
      EXPECT_LE(tables->record.songCount, kMaxSongs);
    }
    // Deleting the first artist leaves every other one.
    if (before >= 0) {
      ArtistEntry first = tables->artists.entries[0];
      // An empty replacement block deletes the artist.
      RewriteResult result = rewriteLetterFile(platform, "C:\\CATALOG", "B", first.mainName, first.secondPart, "", kNoChange);
      ASSERT_EQ(result, RewriteResult::Done);
      auto after = std::make_unique<Tables>();
      scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), after->artists, after->letters);
      // Last indexes are compared, so one deletion may lower the value by one; a larger drop means
      // that another block was lost.
      EXPECT_GE(after->artists.lastArtist, before - 1);
    }
  }
}

TEST(DamagedInput, LimitBreakingLetterFileKeepsEverything) {
  TestDrive drive;
  std::string text;
  // One artist, two songs and two albums more than the tables take: 151, 203 and 53 against 150,
  // 201 and 51.
  for (int i = 0; i < 151; ++i) {
    text += "M" + std::to_string(1000 + i) + ", \r\n";
    // The album numbers run from 0 to 59, so some point past the 53 albums of the block.
    for (int s = 0; s < 203; ++s) text += "S" + std::to_string(s) + ",  " + std::to_string(s % 60) + "\r\n";
    text += "**AL%**\r\n";
    for (int a = 0; a < 53; ++a) text += "A" + std::to_string(a) + "\r\n";
    text += "\r\n";
  }
  drive.writeCatalog({{"M", text}});
  ScriptedPlatform platform(drive.root());
  auto tables = std::make_unique<Tables>();
  scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), tables->artists, tables->letters);
  EXPECT_EQ(tables->letters.slots[0].count, 150);
  ASSERT_EQ(loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), "M", "M1001", "", tables->record), FindResult::Found);
  EXPECT_EQ(tables->record.songCount, 201);
  // lastAlbum is an index, so 50 stands for 51 albums.
  EXPECT_EQ(tables->record.lastAlbum, 50);
  // The block put in place of M1000 comes from the cut record of M1001. The cut may shorten only
  // the block that is replaced, not those copied from the file.
  ASSERT_EQ(rewriteLetterFile(platform, "C:\\CATALOG", "M", "M1000", "", formatBlock(tables->record), kNoChange),
            RewriteResult::Done);
  std::string after = drive.read("CATALOG/M");
  // Every other block, and the 151st, still there as it was.
  size_t second = text.find("M1001, ");
  // Looks for everything from M1001 to the end as one piece, which also proves that the order of
  // the blocks is kept.
  EXPECT_NE(after.find(text.substr(second)), std::string::npos);
}

TEST(DamagedInput, DfeWithTooManyAndBadNames) {
  TestDrive drive;
  // The bad names come first, so any of them that took a slot would push a letter from A to Z out
  // of the table.
  std::string dfe = "\\ETC\\PASSWD\r\n..\r\nC:\r\n" + std::string(500, 'Q') + "\r\n";
  for (char c = 'A'; c <= 'Z'; ++c) dfe += std::string(1, c) + "\r\n";
  dfe += "EXTRA\r\n";
  drive.write("CATALOG/DFE", dfe);
  ScriptedPlatform platform(drive.root());
  LetterTable letters;
  ASSERT_TRUE(readDfe(melvo::openCatalog(platform, "C:\\CATALOG"), letters));
  // Index 25 is the last of 26 slots, so the table is full and the lines beyond it are left out.
  EXPECT_EQ(letters.lastLetter, 25);
  for (int i = 0; i <= letters.lastLetter; ++i) EXPECT_TRUE(isPlainFileName(letters.slots[i].name));
}

TEST(DamagedInput, SettingsFiles) {
  for (const auto& [name, bytes] : fixtures("settings")) {
    SCOPED_TRACE(name);
    TestDrive drive(true);
    drive.write("CUSTOM.MLV", bytes);
    ScriptedPlatform platform(drive.root());
    Settings settings;
    SettingsLoad result = loadSettingsFile(platform, true, settings);
    // Only these four names have a set result; for the other files any result will do, as long as
    // the load returns and the password stays within 15 characters.
    if (name == "good" || name == "lf-only") {
      EXPECT_EQ(result, SettingsLoad::Loaded);
    }
    if (name == "truncated" || name == "empty") {
      EXPECT_EQ(result, SettingsLoad::BadFormat);
    }
    EXPECT_LE(settings.password.size(), 15u);
  }
}

TEST(DamagedInput, ArtistListFiles) {
  for (const auto& [name, bytes] : fixtures("handoff")) {
    SCOPED_TRACE(name);
    TestDrive drive;
    drive.write("MELVO/ARTLSTMP.MLV", bytes);
    ScriptedPlatform platform(drive.root());
    auto tables = std::make_unique<Tables>();
    std::string title;
    // A file whose first line is no artist line is read only as one
    // written for the album editor.
    bool asAlbumEditor = name == "bad-letters";
    // The read succeeds just when the kind of file and the kind of reader agree. Random bytes, for
    // one, may look like an album title and are then refused by the plain reader used for them.
    ASSERT_EQ(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", tables->artists,
                                 tables->letters, asAlbumEditor ? &title : nullptr),
              isForAlbumEditor(bytes) == asAlbumEditor);
    EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
    // Runs after a refused read too: whatever the table holds by then must have plain names and
    // counts within the limit.
    for (int i = 0; i <= tables->letters.lastLetter; ++i) {
      EXPECT_TRUE(isPlainFileName(tables->letters.slots[i].name));
      EXPECT_LE(tables->letters.slots[i].count, kMaxArtistsPerLetter);
    }
    if (name == "bad-letters") {
      EXPECT_EQ(title, "ALBUM");
      // One letter of the file is good enough to keep, at index 0.
      EXPECT_EQ(tables->letters.lastLetter, 0);
    }
  }
}

TEST(DamagedInput, HelpFiles) {
  for (const auto& [name, bytes] : fixtures("help")) {
    SCOPED_TRACE(name);
    TestDrive drive;
    drive.write("MELVO/MELVO.HLP", bytes);
    ScriptedPlatform platform(drive.root());
    Kit kit(platform, ButtonRule::Exact);
    kit.settings.programPath = "C:\\MELVO";
    // Both keys are put in before the calls, so that a viewer waiting for input gets some and the
    // test does not hang.
    platform.key(" ");
    platform.key("\x1b");
    EXPECT_NO_THROW(showHelpTopic(kit, HelpFile::Melvo, "ARTIST LIST"));
    EXPECT_NO_THROW(chooseHelpTopic(kit, HelpFile::Melvo));
  }
}

}  // namespace
}  // namespace melvo
