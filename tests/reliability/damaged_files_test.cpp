// Each reader against damaged files (tests/fixtures and some made here):
// truncated, binary, oversized, LF-only, quote-unbalanced and beyond the
// limits. Each ends with a result inside the limits or a defined skip.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "browser/browser.h"
#include "catalog/artist_list_file.h"
#include "kit/help_viewer.h"
#include "catalog/letter_reading.h"
#include "catalog/settings.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;

// The name is the fixture's file name or, for bytes made in the code, a label. The tests look up
// their exact expectations by it, so renaming a fixture silently drops its exact check and leaves
// just the general limits.
struct Damaged {
  std::string name;
  std::string bytes;
};

// The fixtures of one kind, and the damage every reader meets.
std::vector<Damaged> damaged(const std::string& kind) {
  std::vector<Damaged> files;
  // A file added to the fixture directory joins the test without a change here. The iteration
  // order is unspecified, so failures are told apart by name and not by position.
  for (const auto& entry : fs::directory_iterator(fs::path(sourceDir()) / "tests/fixtures" / kind)) {
    std::string name = entry.path().filename().string();
    files.push_back({name, sourceFile("tests/fixtures/" + kind + "/" + name)});
  }
  std::string binary(4096, '\0');
  // The fixed seed gives the same 4096 bytes on every run, so a failure can be repeated. The cast
  // keeps the low eight bits of each number.
  std::mt19937 random(5);
  for (char& c : binary) c = static_cast<char>(random());
  files.push_back({"binary", binary});
  // One line of 307,200 letters, with no quote, comma or break before its end.
  files.push_back({"oversized", std::string(300 * 1024, 'Q') + "\r\n"});
  files.push_back({"empty", ""});
  return files;
}

TEST(DamagedFiles, SettingsLoadOrAreRefusedWithTheFormatMessage) {
  // Names missing here, such as "binary", may load or be refused; they are held to the password
  // limit alone, and just when they load.
  const std::map<std::string, SettingsLoad> expected = {
      {"good", SettingsLoad::Loaded},           {"lf-only", SettingsLoad::Loaded},
      {"long-password", SettingsLoad::Loaded},  {"numbers-out-of-range", SettingsLoad::Loaded},
      {"truncated", SettingsLoad::BadFormat},   {"open-quote", SettingsLoad::BadFormat},
      {"empty", SettingsLoad::BadFormat},       {"oversized", SettingsLoad::BadFormat},
  };
  for (const Damaged& file : damaged("settings")) {
    TestDrive drive(true);
    drive.write("CUSTOM.MLV", file.bytes);
    ScriptedPlatform platform(drive.root());
    Settings settings;
    SettingsLoad result = loadSettingsFile(platform, true, settings);
    if (expected.count(file.name)) {
      EXPECT_EQ(result, expected.at(file.name)) << file.name;
    }
    if (result == SettingsLoad::Loaded) {
      // "long-password" must load, so this bound is tested on it as well and not skipped by a
      // refusal.
      EXPECT_LE(settings.password.size(), 15u) << file.name;
    }
  }
  // The loop above looks at the result and the password length; this second load checks the
  // numbers themselves.
  TestDrive drive(true);
  drive.write("CUSTOM.MLV", sourceFile("tests/fixtures/settings/numbers-out-of-range"));
  ScriptedPlatform platform(drive.root());
  Settings settings;
  ASSERT_EQ(loadSettingsFile(platform, false, settings), SettingsLoad::Loaded);
  // Held at the 16-bit limits; the values after the 17th are ignored.
  EXPECT_EQ(settings.startupMode, 32767);
  EXPECT_EQ(settings.colourSlot[0], -32768);
  EXPECT_EQ(settings.colourSlot[1], 32767);
  // Index 16 is the seventeenth slot, the last one filled.
  EXPECT_EQ(settings.colourSlot[16], 7);
}

TEST(DamagedFiles, DfeGivesPlainNamesOnly) {
  // The names are compared in order and in number. For "empty" the list must stay empty, which
  // needs a lastLetter below 0 so that the loop over the slots never runs.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"lf-only", {"A", "B", "C"}}, {"truncated", {"A", "B", "C"}}, {"blank-lines", {"A", "B"}},
      {"open-quote", {"A"}},        {"empty", {}},
  };
  for (const Damaged& file : damaged("dfe")) {
    TestDrive drive;
    drive.write("CATALOG/DFE", file.bytes);
    ScriptedPlatform platform(drive.root());
    auto artists = std::make_unique<ArtistList>();
    LetterTable letters;
    ASSERT_EQ(scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), *artists, letters), ScanResult::Done) << file.name;
    // lastLetter is an index, not a count: 25 allows 26 letters.
    EXPECT_LE(letters.lastLetter, 25) << file.name;
    std::vector<std::string> names;
    for (int i = 0; i <= letters.lastLetter; ++i) {
      EXPECT_TRUE(isPlainFileName(letters.slots[i].name)) << file.name;
      names.push_back(letters.slots[i].name);
    }
    if (expected.count(file.name)) {
      EXPECT_EQ(names, expected.at(file.name)) << file.name;
    }
  }
}

TEST(DamagedFiles, ArtistListFilesStayInsideTheLimitsAndAreDeleted) {
  std::vector<Damaged> files = damaged("handoff");
  // 5000 artist lines, a line of two asterisks, then 40 letter lines that each claim 9999 artists,
  // so that both tables and the counts are pushed at once.
  std::string crowded;
  for (int i = 0; i < 5000; ++i) crowded += "A" + std::to_string(i) + ", \r\n";
  crowded += "**\r\n";
  for (int i = 0; i < 40; ++i) crowded += "L" + std::to_string(i) + ",  9999 \r\n";
  files.push_back({"beyond-limits", crowded});
  for (const Damaged& file : files) {
    TestDrive drive;
    drive.write("MELVO/ARTLSTMP.MLV", file.bytes);
    ScriptedPlatform platform(drive.root());
    auto artists = std::make_unique<ArtistList>();
    LetterTable letters;
    // One that begins as the album editor's does is not read, only deleted.
    ASSERT_EQ(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", *artists, letters),
              !isForAlbumEditor(file.bytes))
        << file.name;
    // Checked for every file, whether it was read or turned away.
    EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV")) << file.name;
    EXPECT_LE(artists->lastArtist, kMaxArtists - 1) << file.name;
    for (int i = 0; i <= letters.lastLetter; ++i) {
      EXPECT_TRUE(isPlainFileName(letters.slots[i].name)) << file.name;
      EXPECT_LE(letters.slots[i].count, kMaxArtistsPerLetter) << file.name;
      EXPECT_GE(letters.slots[i].count, 0) << file.name;
    }
    // Equality, not just a bound: the reader must fill both tables to the last place and drop the
    // rest, rather than give up on the whole file.
    if (file.name == "beyond-limits") {
      EXPECT_EQ(artists->lastArtist, kMaxArtists - 1);
      EXPECT_EQ(letters.lastLetter, kMaxLetters - 1);
    }
    // Both still yield two artists under one letter: last indexes 1 and 0, and a count of 2.
    if (file.name == "lf-only" || file.name == "truncated") {
      EXPECT_EQ(artists->lastArtist, 1) << file.name;
      EXPECT_EQ(letters.lastLetter, 0) << file.name;
      EXPECT_EQ(letters.slots[0].count, 2) << file.name;
    }
  }
}

TEST(DamagedFiles, HelpFilesShowATopicOrBeepAndReturn) {
  std::vector<Damaged> files = damaged("help");
  std::string longTopic = "**ARTIST LIST**\r\n";
  for (int i = 0; i < 50000; ++i) longTopic += "line " + std::to_string(i) + "\r\n";
  files.push_back({"long-topic", longTopic + "**\r\n"});
  for (const Damaged& file : files) {
    TestDrive drive;
    drive.write("MELVO/MELVO.HLP", file.bytes);
    ScriptedPlatform platform(drive.root());
    platform.idleLimit = 1;
    Kit kit(platform, ButtonRule::Exact);
    // Matches the directory where the damaged help file was written above.
    kit.settings.programPath = "C:\\MELVO";
    // Both keys, a space and Escape, are queued before either call, so the two calls draw on the
    // same queue.
    platform.key(" ");
    platform.key("\x1b");
    EXPECT_NO_THROW(showHelpTopic(kit, HelpFile::Melvo, "ARTIST LIST")) << file.name;
    EXPECT_NO_THROW(chooseHelpTopic(kit, HelpFile::Melvo)) << file.name;
    // Beeps are counted over both calls together. For the other files a beep is allowed, and the
    // test is that neither call throws.
    if (file.name == "lf-only" || file.name == "truncated" || file.name == "long-topic") {
      EXPECT_EQ(platform.beeps(), 0) << file.name << " has the topic";
    }
  }
}

// The splash plays from a file that holds what it needs; anything else is
// passed over; either way the browser comes to its menu.
TEST(DamagedFiles, ASplashFileIsPlayedOrPassedOver) {
  // "binary" and "oversized" are not listed, so they need only reach the menu.
  const std::map<std::string, bool> played = {
      {"good", true},       {"lf-only", true},     {"columns-out-of-range", true}, {"oversized-pieces", true},
      {"truncated", false}, {"empty", false},
  };
  for (const Damaged& file : damaged("splash")) {
    TestDrive drive;
    drive.write("MELVO/DATA.MLV", file.bytes);
    ScriptedPlatform platform(drive.root());
    platform.idleLimit = 30;  // past the splash and the loading wait
    try {
      // Running out of script is the expected way out of the browser; the platform outlives it, so
      // its screen and tones can still be read below.
      runBrowser(platform, {});
    } catch (const ScriptEnded&) {
    }
    bool optionsMenu = false;
    // Looks at the screen as the run left it, so the menu must still be showing at the end. A
    // match in one of the 25 rows is enough.
    for (int r = 1; r <= 25; ++r) optionsMenu = optionsMenu || platform.screen().rowText(r).find("Options Menu") != std::string::npos;
    EXPECT_TRUE(optionsMenu) << file.name;
    if (played.count(file.name)) {
      // Sound stands for playing: one tone counts as played, and a file passed over must give
      // none.
      EXPECT_EQ(!platform.tones().empty(), played.at(file.name)) << file.name;
    }
  }
}

}  // namespace
}  // namespace melvo::testing
