// A song stored for an artist at the edge of the limits: the 201st song
// and the 51st album are taken, one more of either is refused with a beep
// and no byte written.
#include <gtest/gtest.h>

#include "album_run.h"
#include "catalog/letter_reading.h"
#include "catalog/open_catalog.h"

namespace melvo::testing {
namespace {

struct Room {
  const char* name;
  int songs;
  int albums;     // other than MIX
  bool listsMix;  // MIX is the artist's last album
  bool stored;
};

std::string beatles(const Room& room) {
  std::vector<std::string> lines = {"BEATLES, THE"};
  for (int s = 0; s < room.songs; ++s) lines.push_back("SONG " + std::to_string(s) + ",  0");
  lines.push_back("**AL%**");
  for (int j = 0; j < room.albums; ++j) lines.push_back("ALBUM " + std::to_string(j));
  if (room.listsMix) lines.push_back("MIX");
  lines.push_back("");
  return crlf(lines);
}

class StoreLimits : public ::testing::TestWithParam<Room> {};

TEST_P(StoreLimits, TheLastSongAndAlbumAreTakenAndNoMore) {
  const Room& room = GetParam();
  AlbumRun run;
  const std::string abba = crlf({"ABBA, ", "SOS,  0", "**AL%**", "MIX", ""});
  run.drive.writeCatalog({{"A", abba}, {"B", beatles(room)}});
  run.platform.type("tune\rbeatles, the\r");
  run.start({"MIX"});
  EXPECT_EQ(run.file("CATALOG/A"), abba);
  EXPECT_EQ(run.platform.beeps(), room.stored ? 0 : 1);
  if (!room.stored) {
    EXPECT_EQ(run.file("CATALOG/B"), beatles(room));
    return;
  }
  ScriptedPlatform reader(run.drive.root());
  ArtistRecord record;
  ASSERT_EQ(loadArtist(openCatalog(reader, "C:\\CATALOG"), "B", "BEATLES", "THE", record), FindResult::Found);
  EXPECT_EQ(record.songCount, room.songs + 1);
  EXPECT_EQ(record.lastAlbum + 1, room.albums + 1);
  const Song& tune = record.songs[record.songCount - 1];
  EXPECT_EQ(tune.title, "TUNE");
  EXPECT_EQ(record.albums[tune.album], "MIX");
}

INSTANTIATE_TEST_SUITE_P(Rooms, StoreLimits,
                         ::testing::Values(Room{"TwoHundredSongs", 200, 0, true, true},
                                           Room{"TwoHundredOneSongs", 201, 0, true, false},
                                           Room{"FiftyAlbumsWithoutMix", 2, 50, false, true},
                                           Room{"FiftyOneAlbumsWithoutMix", 2, 51, false, false},
                                           Room{"FiftyOneAlbumsTheLastMix", 2, 50, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melvo::testing
