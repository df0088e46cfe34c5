// A music import killed at every file-system step leaves the catalog as
// it was or as the import makes it, as the other imports do.
#include <filesystem>

#include "import_kill_rounds.h"
#include "tool_harness.h"
#include "tools/music_file_generator.h"

namespace melvo::testing {
namespace {

TEST(KillSteps, AMusicImportKilledAtEveryFileStepLeavesTheCatalogOldOrNew) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  // A compilation over three files: an artist rewritten, a new letter file
  // and DFE.
  expectEveryKillLeavesTheCatalogOldOrNew([](const TestDrive& drive) {
    writeKatlogFixture(drive);
    std::string folder = drive.root() + "/music/Various/Voulez";
    std::filesystem::create_directories(folder);
    const std::pair<const char*, const char*> tracks[] = {{"ABBA", "Chiquitita"}, {"Frank Zappa", "Apostrophe"}};
    int track = 0;
    for (const auto& [artist, title] : tracks) {
      MusicTagValues tags;
      tags.title = {title};
      tags.artist = {artist};
      tags.album = {"Winter Hits"};
      tags.compilation = true;
      EXPECT_TRUE(writeMusicFile(folder + "/0" + std::to_string(++track) + ".mp3", MusicFormat::Mp3Id3v24, tags));
    }
    return drive.root() + "/music";
  });
}

}  // namespace
}  // namespace melvo::testing
