// An artist keeps its block while it has songs or albums: a change that
// takes its last song off keeps the albums it still lists, and only a
// block left with neither goes.
#include <gtest/gtest.h>

#include "album_run.h"
#include "support/key_hook_platform.h"

namespace melvo::testing {
namespace {

const std::string kMonk = crlf({"MONK, THELONIOUS", "ROUND MIDNIGHT,  1", "**AL%**", "BRILLIANT CORNERS",
                                "JAZZ AT MIDNIGHT", "MONK'S DREAM", ""});
const std::string kMingus = crlf({"MINGUS, CHARLES", "MOANIN',  0", "**AL%**", "JAZZ AT MIDNIGHT", ""});
const std::string kDesmond = crlf({"DESMOND, PAUL", "WENDY,  0", "**AL%**", "EASY LIVING", ""});
const std::string kDavis = crlf({"DAVIS, MILES", "SO WHAT,  0", "**AL%**", "JAZZ AT MIDNIGHT", ""});

// The album JAZZ AT MIDNIGHT: line 0 SO WHAT (DAVIS, MILES), line 1
// ROUND MIDNIGHT (MONK), line 2 MOANIN' (MINGUS), line 3 the new line.
struct MidnightRun {
  TestDrive drive;
  KeyHookPlatform platform{drive.root(), 0, nullptr};
  MidnightRun() {
    drive.writeCatalog({{"D", kDesmond + kDavis}, {"M", kMonk + kMingus}});
    platform.idleLimit = 1;
  }
  void start() {
    try {
      runAlbumEditor(platform, {"JAZZ AT MIDNIGHT"});
    } catch (const ScriptEnded&) {
    }
  }
  void onLine(int line) {
    platform.extended(kHome);
    for (int i = 0; i < line; ++i) platform.extended(kDown);
  }
  std::string file(const std::string& path) const { return drive.read(path); }
};

TEST(AlbumsWithoutSongs, RetitlingAnArtistsOnlySongKeepsItsOtherAlbums) {
  MidnightRun run;
  run.onLine(1);
  run.platform.type("straight no chaser\r");
  run.start();
  EXPECT_EQ(run.file("CATALOG/M"), crlf({"MONK, THELONIOUS", "STRAIGHT NO CHASER,  1 ", "**AL%**",
                                         "BRILLIANT CORNERS", "JAZZ AT MIDNIGHT", "MONK'S DREAM", ""}) +
                                       kMingus);
  EXPECT_EQ(run.file("CATALOG/D"), kDesmond + kDavis);
}

TEST(AlbumsWithoutSongs, AnOnlySongMovedHereLeavesItsOldAlbumListed) {
  MidnightRun run;
  run.platform.type("wendy\rdesmond, paul\r");
  run.start();
  EXPECT_EQ(run.file("CATALOG/D"),
            crlf({"DESMOND, PAUL", "WENDY,  1 ", "**AL%**", "EASY LIVING", "JAZZ AT MIDNIGHT", ""}) + kDavis);
  // What the notice says is so.
  EXPECT_TRUE(run.platform.showed("WENDY moved from EASY LIVING"));
  EXPECT_EQ(run.file("CATALOG/M"), kMonk + kMingus);
}

TEST(AlbumsWithoutSongs, DeletingAnOnlySongLeavesTheArtistItsOtherAlbums) {
  MidnightRun run;
  run.onLine(1);
  run.platform.extended(kDel);
  run.start();
  EXPECT_EQ(run.file("CATALOG/M"),
            crlf({"MONK, THELONIOUS", "**AL%**", "BRILLIANT CORNERS", "MONK'S DREAM", ""}) + kMingus);
}

TEST(AlbumsWithoutSongs, AnOnlySongGivenToAnotherArtistLeavesTheFirstItsOtherAlbums) {
  MidnightRun run;
  run.onLine(1);
  run.platform.extended(kRight);
  run.platform.type("davis, miles\r");
  run.start();
  EXPECT_EQ(run.file("CATALOG/M"),
            crlf({"MONK, THELONIOUS", "**AL%**", "BRILLIANT CORNERS", "MONK'S DREAM", ""}) + kMingus);
  EXPECT_EQ(run.file("CATALOG/D"),
            kDesmond + crlf({"DAVIS, MILES", "ROUND MIDNIGHT,  0 ", "SO WHAT,  0 ", "**AL%**", "JAZZ AT MIDNIGHT", ""}));
}

TEST(AlbumsWithoutSongs, ABlockLeftWithNeitherGoes) {
  // MINGUS has this album alone: the block goes, the next one follows.
  MidnightRun run;
  run.onLine(2);
  run.platform.extended(kDel);
  run.start();
  EXPECT_EQ(run.file("CATALOG/M"), kMonk);
  // Retitled, it comes back as a new block at the end of its file.
  MidnightRun retitled;
  retitled.drive.writeCatalog({{"D", kDesmond + kDavis}, {"M", kMingus + kMonk}});
  retitled.onLine(1);
  retitled.platform.type("haitian fight song\r");
  retitled.start();
  EXPECT_EQ(retitled.file("CATALOG/M"),
            kMonk + crlf({"MINGUS, CHARLES", "HAITIAN FIGHT SONG, 0", "**AL%**", "JAZZ AT MIDNIGHT", ""}));
}

}  // namespace
}  // namespace melvo::testing
