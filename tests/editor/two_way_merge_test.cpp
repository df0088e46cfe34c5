// katlog's save after another program changed the open artist: what the
// other program added, removed or moved comes in wherever the user left
// that song or album untouched, and the notice names what came and went.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "catalog/letter_formatting.h"
#include "editor/save_conflict.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

using Songs = std::vector<std::pair<std::string, int>>;
using Titles = std::vector<std::string>;

// Builds one version of KING, CAROLE. Each song's number is an index into albums, from 0. Sizes
// are not checked, so both lists must fit the record's tables.
ArtistRecord artist(const Songs& songs, const Titles& albums) {
  ArtistRecord record;
  record.mainName = "KING";
  record.secondPart = "CAROLE";
  for (size_t i = 0; i < songs.size(); ++i)
    record.songs[i] = Song{songs[i].first, static_cast<int16_t>(songs[i].second)};
  record.songCount = static_cast<int>(songs.size());
  for (size_t j = 0; j < albums.size(); ++j) record.albums[j] = albums[j];
  // An index, not a count: two albums give 1, an empty list gives -1.
  record.lastAlbum = static_cast<int>(albums.size()) - 1;
  return record;
}

// The record as "TITLE@ALBUM" lines and the album list, to compare.
Titles shown(const ArtistRecord& record) {
  Titles lines;
  // Unused slots have no title and drop out here. Songs keep the record's own order, so the cases
  // also fix where a song taken in is placed.
  for (const Song& song : record.songs)
    if (!song.title.empty()) lines.push_back(song.title + "@" + record.albums[song.album]);
  for (int j = 0; j <= record.lastAlbum; ++j) lines.push_back("[" + record.albums[j] + "]");
  return lines;
}

// One three-way merge: kOpened is the common starting point, mine and theirs the two versions made
// from it. told lists songs in, songs out, songs moved, albums in and albums out, in that order.
struct MergeCase {
  const char* what;
  ArtistRecord mine;    // the user's work
  ArtistRecord theirs;  // on disk now
  Titles merged;
  OtherChanges told;
};

// Opened as: IT'S TOO LATE and SO FAR AWAY on TAPESTRY, UP ON THE ROOF on WRITER.
const ArtistRecord kOpened =
    artist({{"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}, {"UP ON THE ROOF", 1}}, {"TAPESTRY", "WRITER"});

// Songs and albums are matched by title, not by number. In the fourth case MUSIC, put first there,
// pushes TAPESTRY from 0 to 1, yet IT'S TOO LATE does not count as moved. MUSIC goes to the end of
// the user's list, where the user's own album numbers stay valid.
TEST(TwoWayMerge, EachSideKeepsWhatItChanged) {
  // The notice tells what changed in the user's record, not all that changed on disk. In the
  // second case UP ON THE ROOF is gone from disk but kept here, so it is not among the songs out,
  // while WRITER, left without a song, is among the albums out.
  const MergeCase cases[] = {
      {"a song removed there and untouched here goes, its album with it",
       artist({{"BEAUTIFUL", 0}, {"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}, {"UP ON THE ROOF", 1}},
              {"TAPESTRY", "WRITER"}),
       artist({{"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}}, {"TAPESTRY"}),
       {"BEAUTIFUL@TAPESTRY", "IT'S TOO LATE@TAPESTRY", "SO FAR AWAY@TAPESTRY", "[TAPESTRY]"},
       {{}, {"UP ON THE ROOF"}, {}, {}, {"WRITER"}}},
      {"a song removed there that the user moved stays where the user put it",
       artist({{"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}, {"UP ON THE ROOF", 0}}, {"TAPESTRY", "WRITER"}),
       artist({{"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}}, {"TAPESTRY"}),
       {"IT'S TOO LATE@TAPESTRY", "SO FAR AWAY@TAPESTRY", "UP ON THE ROOF@TAPESTRY", "[TAPESTRY]"},
       {{}, {}, {}, {}, {"WRITER"}}},
      {"a song added there comes in with its new album; one moved there follows",
       kOpened,
       artist({{"CHAINS", 2}, {"IT'S TOO LATE", 0}, {"SO FAR AWAY", 2}, {"UP ON THE ROOF", 1}},
              {"TAPESTRY", "WRITER", "PEARLS"}),
       {"IT'S TOO LATE@TAPESTRY", "SO FAR AWAY@PEARLS", "UP ON THE ROOF@WRITER", "CHAINS@PEARLS", "[TAPESTRY]",
        "[WRITER]", "[PEARLS]"},
       {{"CHAINS"}, {}, {"SO FAR AWAY"}, {"PEARLS"}, {}}},
      {"a song the user deleted stays deleted; an album added there alone comes in",
       artist({{"IT'S TOO LATE", 0}, {"UP ON THE ROOF", 1}}, {"TAPESTRY", "WRITER"}),
       artist({{"IT'S TOO LATE", 1}, {"SO FAR AWAY", 1}, {"UP ON THE ROOF", 2}}, {"MUSIC", "TAPESTRY", "WRITER"}),
       {"IT'S TOO LATE@TAPESTRY", "UP ON THE ROOF@WRITER", "[TAPESTRY]", "[WRITER]", "[MUSIC]"},
       {{}, {}, {}, {"MUSIC"}, {}}},
      {"an album removed there stays while the user's new song is on it",
       artist({{"IT'S TOO LATE", 0}, {"NOW AND FOREVER", 1}, {"SO FAR AWAY", 0}, {"UP ON THE ROOF", 1}},
              {"TAPESTRY", "WRITER"}),
       artist({{"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}}, {"TAPESTRY"}),
       {"IT'S TOO LATE@TAPESTRY", "NOW AND FOREVER@WRITER", "SO FAR AWAY@TAPESTRY", "[TAPESTRY]", "[WRITER]"},
       {{}, {"UP ON THE ROOF"}, {}, {}, {}}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.what);
    OpenArtist open;
    open.record = c.mine;
    open.loaded = kOpened;
    open.loadedFound = true;
    OtherChanges told;
    // A refused merge ends the whole test here; a failed EXPECT below lets the other cases run.
    ASSERT_TRUE(takeInOtherVersion(open, c.theirs, told));
    EXPECT_EQ(shown(open.record), c.merged);
    EXPECT_EQ(told.songsIn, c.told.songsIn);
    EXPECT_EQ(told.songsOut, c.told.songsOut);
    EXPECT_EQ(told.songsMoved, c.told.songsMoved);
    EXPECT_EQ(told.albumsIn, c.told.albumsIn);
    EXPECT_EQ(told.albumsOut, c.told.albumsOut);
    // The next save compares with what is on disk now.
    EXPECT_EQ(formatBlock(open.loaded), formatBlock(c.theirs));
  }
}

// A merge is all or nothing. The user's 150 songs and the 60 new ones would make 210. The three
// songs of kOpened add nothing, as the user's record lacks them and a song deleted here stays
// deleted.
TEST(TwoWayMerge, WhatDoesNotFitChangesNothing) {
  Songs many;
  for (int i = 0; i < 150; ++i) many.push_back({"MINE " + std::to_string(100 + i), 0});
  Songs theirs = {{"IT'S TOO LATE", 0}, {"SO FAR AWAY", 0}, {"UP ON THE ROOF", 1}};
  for (int i = 0; i < 60; ++i) theirs.push_back({"THEIRS " + std::to_string(100 + i), 0});
  OpenArtist open;
  open.record = artist(many, {"TAPESTRY", "WRITER"});
  open.loaded = kOpened;
  open.loadedFound = true;
  OtherChanges told;
  EXPECT_FALSE(takeInOtherVersion(open, artist(theirs, {"TAPESTRY", "WRITER"}), told));
  EXPECT_EQ(formatBlock(open.record), formatBlock(artist(many, {"TAPESTRY", "WRITER"})));
  // loaded must stay too: had it moved on to the version on disk, the next save would see no
  // change there and write over the other program's songs.
  EXPECT_EQ(formatBlock(open.loaded), formatBlock(kOpened));
}

// The number after a title is the song's place in the list below the marker, from 0, so UP ON THE
// ROOF is on WRITER.
const std::string kKing = crlf({"KING, CAROLE", "IT'S TOO LATE,  0", "SO FAR AWAY,  0", "UP ON THE ROOF,  1",
                                "**AL%**", "TAPESTRY", "WRITER", ""});
// varex took UP ON THE ROOF off WRITER, its only song there.
const std::string kKingByVarex =
    crlf({"KING, CAROLE", "IT'S TOO LATE,  0 ", "SO FAR AWAY,  0 ", "**AL%**", "TAPESTRY", ""});

TEST(TwoWayMerge, ASongTheAlbumEditorDeletedDoesNotComeBack) {
  TestDrive drive;
  drive.writeCatalog({{"K", kKing}});
  drive.write("RTFA.TMP", "");
  // Keys 0-12 open KING, 13-22 add a song; varex stores before the ESC.
  KeyHookPlatform platform(drive.root(), 23, [&] { drive.write("CATALOG/K", kKingByVarex); });
  platform.idleLimit = 5;
  platform.type("KING,CAROLE\rBEAUTIFUL\r\x1bY");
  try {
    runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
  // This editor writes no blank after the album number, as the second run shows, so an equal file
  // means that the first save left it alone.
  EXPECT_EQ(drive.read("CATALOG/K"), kKingByVarex);
  EXPECT_TRUE(platform.showed("its changes were taken into yours: look them over and save again."));
  EXPECT_TRUE(platform.showed("Songs out:   UP ON THE ROOF"));
  EXPECT_TRUE(platform.showed("Albums out:  WRITER"));
  EXPECT_FALSE(platform.showed("Songs in:"));
  // The notice itself names UP ON THE ROOF, so showed() cannot tell that the song has left the
  // list; the rows of the last screen can.
  for (int r = 8; r <= 24; ++r)
    EXPECT_EQ(platform.screen().rowText(r).find("UP ON THE ROOF"), std::string::npos) << "row " << r;

  // Saved again: the deleted song stays deleted, the new one is in.
  TestDrive again;
  again.writeCatalog({{"K", kKing}});
  again.write("RTFA.TMP", "");
  KeyHookPlatform twice(again.root(), 23, [&] { again.write("CATALOG/K", kKingByVarex); });
  twice.idleLimit = 5;
  twice.type("KING,CAROLE\rBEAUTIFUL\r\x1bY\x1bY");
  try {
    runEditor(twice, {});
  } catch (const ScriptEnded&) {
  }
  // The disk still holds the version already taken in, so this save goes through. WRITER went with
  // its last song.
  EXPECT_EQ(again.read("CATALOG/K"), crlf({"KING, CAROLE", "BEAUTIFUL,  0", "IT'S TOO LATE,  0", "SO FAR AWAY,  0",
                                           "**AL%**", "TAPESTRY", ""}));
}

}  // namespace
}  // namespace melvo::testing
