/*
 * Checks how songs leave and join one artist's record, and how its album list follows. A song
 * holds the index of its album, counted from 0, so an album that goes or comes in shifts the
 * numbers of the songs on later albums. Most tests read a block of text into a record, change it,
 * and compare its fields or the block formatted again.
 */
#include "album_editor/artist_songs.h"

#include <gtest/gtest.h>

#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::crlf;

ArtistRecord record(const std::string& block) {
  FieldReader reader(block);
  ArtistRecord artist;
  // The header is used without a check, so the block must begin with a readable artist line. The
  // body is read on from where the header ended.
  std::optional<BlockHeader> header = readHeader(reader);
  artist.mainName = header->mainName;
  artist.secondPart = header->secondPart;
  readBlockBody(reader, artist);
  return artist;
}

const std::string kThreeAlbums =
    crlf({"ABBA, ", "DANCING QUEEN,  1", "HONEY HONEY,  0", "SOS,  2", "WATERLOO,  0", "**AL%**",
          "ARRIVAL", "GOLD", "WATERLOO", ""});

TEST(RemoveSongTest, LastSongOfTheFirstAlbumTakesTheAlbumAndRenumbers) {
  ArtistRecord abba = record(kThreeAlbums);
  abba.songs[1].album = 0;  // HONEY HONEY on ARRIVAL; WATERLOO the only other one there
  // With WATERLOO on GOLD, ARRIVAL is empty once HONEY HONEY goes. Later albums move down one, so
  // SOS goes from 2 to 1.
  abba.songs[3].album = 1;
  EXPECT_EQ(removeSong(abba, "HONEY HONEY", "ARRIVAL"), 1);
  EXPECT_EQ(formatAlbumBlock(abba),
            crlf({"ABBA, ", "DANCING QUEEN,  0 ", "SOS,  1 ", "WATERLOO,  0 ", "**AL%**", "GOLD",
                  "WATERLOO", ""}));
}

TEST(RemoveSongTest, AlbumWithSongsLeftStays) {
  ArtistRecord abba = record(kThreeAlbums);
  EXPECT_EQ(removeSong(abba, "HONEY HONEY", "ARRIVAL"), 1);
  EXPECT_EQ(abba.lastAlbum, 2);
  EXPECT_EQ(abba.songCount, 3);
}

TEST(RemoveSongTest, EveryCopyOfTheTitleGoes) {
  ArtistRecord abba = record(crlf({"ABBA, ", "SOS,  0", "SOS,  1", "**AL%**", "A", "B", ""}));
  // The copy on B counts too: the title is matched on every album, not just the one named.
  EXPECT_EQ(removeSong(abba, "SOS", "A"), 2);
  // A is the current album and empty now; B keeps its place though empty.
  EXPECT_EQ(formatAlbumBlock(abba), crlf({"ABBA, ", "**AL%**", "B", ""}));
}

TEST(AddSongTest, NewAlbumJoinsInTitleOrderAndSongsKeepTheirAlbums) {
  ArtistRecord abba = record(kThreeAlbums);
  ASSERT_TRUE(hasRoomFor(abba, "BEST OF"));
  // BEST OF becomes album 1, so DANCING QUEEN goes from 1 to 2 and SOS from 2 to 3, while songs on
  // album 0 stay.
  addSong(abba, "CHIQUITITA", "BEST OF");
  EXPECT_EQ(formatAlbumBlock(abba),
            crlf({"ABBA, ", "CHIQUITITA,  1 ", "DANCING QUEEN,  2 ", "HONEY HONEY,  0 ", "SOS,  3 ",
                  "WATERLOO,  0 ", "**AL%**", "ARRIVAL", "BEST OF", "GOLD", "WATERLOO", ""}));
}

TEST(AddSongTest, KnownAlbumKeepsTheList) {
  ArtistRecord abba = record(kThreeAlbums);
  addSong(abba, "MAMMA MIA", "GOLD");
  EXPECT_EQ(abba.lastAlbum, 2);
  EXPECT_EQ(abba.songs[2].title, "MAMMA MIA");
  EXPECT_EQ(abba.songs[2].album, 1);
}

TEST(RoomTest, SongsAndAlbumsAtTheirLimits) {
  ArtistRecord full;
  full.songCount = kMaxSongs;
  EXPECT_FALSE(hasRoomFor(full, "ANY"));
  ArtistRecord albums;
  for (int j = 0; j < kMaxAlbums; ++j) albums.albums[j] = "ALBUM " + std::to_string(j);
  // lastAlbum is an index, so this list is full; only an album already in it still fits.
  albums.lastAlbum = kMaxAlbums - 1;
  EXPECT_FALSE(hasRoomFor(albums, "NEW ONE"));
  EXPECT_TRUE(hasRoomFor(albums, "ALBUM 7"));
}

TEST(NewArtistBlockTest, OneSongOnTheCurrentAlbum) {
  EXPECT_EQ(newArtistBlock("YES", "", "ROUNDABOUT", "FRAGILE"),
            crlf({"YES, ", "ROUNDABOUT, 0", "**AL%**", "FRAGILE", ""}));
}

}  // namespace
}  // namespace melvo
