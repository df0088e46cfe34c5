/*
 * Checks the hand-off file ARTLSTMP.MLV, which carries an artist list, a letter table and at times
 * an album title from one program to another. The tests put it on a test drive, through
 * writeArtistListFile or as raw text, and then call readArtistListFile, which fills the tables and
 * takes the file away, so a file can be read only once. Artist lines come first, then "**", then
 * the letter lines. The last test works on a letter table alone, with no drive.
 */
#include "catalog/artist_list_file.h"

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

TEST(ArtistListFile, WritesAndReadsBackThenDeletes) {
  TestDrive drive;
  ScriptedPlatform platform(drive.root());
  ArtistList artists;
  artists.entries[0] = {"BACH", "JOHANN SEBASTIAN"};
  artists.entries[1] = {"BRAHMS", ""};
  artists.lastArtist = 1;
  LetterTable letters;
  letters.slots[0] = {"B", 12};
  letters.lastLetter = 0;
  // The new letter goes in the slot after lastLetter with a count of 1, which is why the file ends
  // in "C,  1 ".
  ASSERT_TRUE(addNewLetter(letters, "C"));
  ASSERT_TRUE(writeArtistListFile(platform, "C:\\MELVO", artists, letters));
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"),
            crlf({"BACH, JOHANN SEBASTIAN", "BRAHMS, ", "**", "B,  12 ", "C,  1 "}));

  ArtistList back;
  LetterTable backLetters;
  ASSERT_TRUE(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", back, backLetters));
  EXPECT_EQ(back.lastArtist, 1);
  EXPECT_EQ(back.entries[0].secondPart, "JOHANN SEBASTIAN");
  EXPECT_EQ(back.entries[1].secondPart, "");
  EXPECT_EQ(backLetters.lastLetter, 1);
  EXPECT_EQ(backLetters.slots[0].count, 12);
  EXPECT_EQ(backLetters.slots[1].name, "C");
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
  // The first read took the file away, so a second one finds nothing and fails.
  EXPECT_FALSE(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", back, backLetters));
}

TEST(ArtistListFile, EmptyCatalogAndAlbumTitle) {
  TestDrive drive;
  ScriptedPlatform platform(drive.root());
  ArtistList artists;
  LetterTable letters;
  std::string title = "GREATEST HITS";
  // With both tables empty (last indexes at -1), only the title line and the "**" are written.
  ASSERT_TRUE(writeArtistListFile(platform, "C:\\MELVO", artists, letters, &title));
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), crlf({"GREATEST HITS", "**"}));
  std::string read;
  ASSERT_TRUE(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", artists, letters, &read));
  EXPECT_EQ(read, title);
  EXPECT_EQ(artists.lastArtist, -1);
  EXPECT_EQ(letters.lastLetter, -1);
}

// Each reader takes only the file written for it: the album editor's (its
// first line an album title) or any other (an artist line, or "**" for an
// empty catalog). One meant for another program goes unread.
TEST(ArtistListFile, EachReaderTakesOnlyTheFileWrittenForIt) {
  // An empty first line still counts as an album title, as the last case shows.
  struct Case {
    std::string file;
    bool forAlbumEditor;
  };
  const Case cases[] = {
      {crlf({"BACH, JOHANN SEBASTIAN", "**", "B,  1 "}), false},
      {crlf({"**"}), false},
      {crlf({"GREATEST HITS", "BACH, ", "**", "B,  1 "}), true},
      {crlf({"GREATEST HITS", "**"}), true},
      {crlf({"", "**"}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(isForAlbumEditor(c.file), c.forAlbumEditor);
    for (bool asAlbumEditor : {false, true}) {
      // A fresh drive for each pairing, since the read takes the file away even when it refuses
      // it.
      TestDrive drive;
      ScriptedPlatform platform(drive.root());
      drive.write("MELVO/ARTLSTMP.MLV", c.file);
      ArtistList artists;
      LetterTable letters;
      std::string title;
      EXPECT_EQ(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", artists, letters,
                                   asAlbumEditor ? &title : nullptr),
                asAlbumEditor == c.forAlbumEditor);
      EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
    }
  }
}

TEST(ArtistListFile, FullListAndExcess) {
  TestDrive drive;
  ScriptedPlatform platform(drive.root());
  std::string text;
  // Five artists more than fit: names count up from N10000, so the last one kept is N13899, at
  // index 3899, and N13900 to N13904 are dropped.
  for (int i = 0; i < kMaxArtists + 5; ++i) text += "N" + std::to_string(10000 + i) + ", \r\n";
  text += "**\r\n";
  // A to Z and then A to D again: 30 lines for a table that ends at slot 25.
  for (int i = 0; i < 30; ++i) text += std::string(1, static_cast<char>('A' + i % 26)) + ",  150 \r\n";
  drive.write("MELVO/ARTLSTMP.MLV", text);
  ArtistList artists;
  LetterTable letters;
  ASSERT_TRUE(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", artists, letters));
  EXPECT_EQ(artists.lastArtist, kMaxArtists - 1);
  EXPECT_EQ(artists.entries[kMaxArtists - 1].mainName, "N13899");
  EXPECT_EQ(letters.lastLetter, 25);
  EXPECT_EQ(letters.slots[25].count, 150);

  ASSERT_TRUE(writeArtistListFile(platform, "C:\\MELVO", artists, letters));
  ArtistList again;
  ASSERT_TRUE(readArtistListFile(melvo::openCatalog(platform, "C:\\MELVO"), "C:\\MELVO", again, letters));
  EXPECT_EQ(again.lastArtist, kMaxArtists - 1);
}

TEST(LetterOperations, CountsStayInRange) {
  LetterTable letters;
  letters.slots[0] = {"A", 150};
  letters.slots[1] = {"B", 0};
  letters.lastLetter = 1;
  // At 150 adding one changes nothing, and at 0 neither does taking one away.
  addOneToLetter(letters, "A");
  removeOneFromLetter(letters, "B");
  EXPECT_EQ(countOfLetter(letters, "A"), 150);
  EXPECT_EQ(countOfLetter(letters, "B"), 0);
  EXPECT_EQ(countOfLetter(letters, "Q"), 0);
  // Adding to a letter that is not in the table makes no slot for it; addNewLetter does, at index
  // 2 with a count of 1.
  addOneToLetter(letters, "Q");
  EXPECT_EQ(findLetter(letters, "Q"), -1);
  addNewLetter(letters, "Q");
  EXPECT_EQ(letters.lastLetter, 2);
  EXPECT_EQ(countOfLetter(letters, "Q"), 1);
}

}  // namespace
}  // namespace melvo
