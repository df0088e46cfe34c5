// Opening an artist: picked from the list, typed and existing, typed and
// new (with the first-album question), the 150-artist limit, and a list
// entry its letter file no longer holds.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

const std::string kLetterA = crlf({"ABBA, ", "WATERLOO,  0", "SOS,  1", "**AL%**", "WATERLOO", "ABBA", "",
                                   "ADAMS, BRYAN", "RUN TO YOU,  0", "**AL%**", "RECKLESS", ""});

TEST_F(EditorTest, OpeningThePickedArtistShowsItsSongList) {
  drive.writeCatalog({{"A", kLetterA}});
  fromAlbumEditor();
  key(kDown);
  key(kRight);
  run();
  EXPECT_EQ(row(6), "\xBA" + std::string(32, ' ') + "BRYAN ADAMS" + std::string(35, ' ') + "\xBA");
  EXPECT_EQ(attr(6, 34), makeAttribute(0, 7));  // slot 0 on slot 3
  EXPECT_EQ(row(8, 3, 12), "RUN TO YOU");
  EXPECT_EQ(row(8, 42, 49), "RECKLESS");
  EXPECT_EQ(row(1), std::string(27, '\xB0') + "Default album is RECKLESS" + std::string(28, '\xB0'));
  // The cursor waits on the entry line below the songs.
  EXPECT_EQ(attr(9, 3), makeAttribute(0, 7));
  EXPECT_EQ(attr(9, 22), makeAttribute(0, 7));
  EXPECT_EQ(attr(9, 23), makeAttribute(7, 0));
}

TEST_F(EditorTest, ATypedExistingArtistOpensWithItsSongs) {
  drive.writeCatalog({{"A", kLetterA}});
  fromAlbumEditor();
  enter("bryan  adams");
  run();
  EXPECT_EQ(row(6, 34, 44), "BRYAN ADAMS");
  EXPECT_EQ(row(8, 3, 12), "RUN TO YOU");
}

TEST_F(EditorTest, ATypedNewArtistIsAskedForItsFirstAlbum) {
  drive.writeCatalog({{"A", kLetterA}});
  fromAlbumEditor();
  enter("AHA");
  run();
  EXPECT_EQ(row(1), std::string(26, '\xB0') + "What album are you adding?" + std::string(28, '\xB0'));
  EXPECT_EQ(row(2), std::string(20, '\xB0') + "F4   Cancel" + std::string(20, '\xB0') + "F5   Help" +
                        std::string(20, '\xB0'));
  EXPECT_EQ(row(4), std::string(80, '\xB0'));
  EXPECT_EQ(row(6, 38, 41), " AHA");
  EXPECT_EQ(row(3, 1, 2), "\xB0\xB0");
  EXPECT_TRUE(platform.screen().cursorVisible());
  EXPECT_EQ(platform.screen().cursorColumn(), 3);
}

TEST_F(EditorTest, TheFirstAlbumLeadsToTheSongList) {
  drive.writeCatalog({{"A", kLetterA}});
  fromAlbumEditor();
  enter("AHA");
  enter("hunting high, and low");  // the comma is no part of a title
  run();
  EXPECT_EQ(row(1, 22, 58), "Default album is HUNTING HIGH AND LOW");
  EXPECT_EQ(row(3, 1, 6), "Song? ");
}

TEST_F(EditorTest, CancellingTheFirstAlbumAbandonsTheArtist) {
  drive.writeCatalog({{"A", kLetterA}});
  fromAlbumEditor();
  enter("ZAPPA,FRANK");
  type("APOSTROPHE");
  key(kF4);
  run();
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(3, 3, 10), "        ");  // shown anew: the typed name is gone
  EXPECT_EQ(drive.read("CATALOG/A"), kLetterA);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\n");
  EXPECT_FALSE(drive.exists("CATALOG/Z"));
}

TEST_F(EditorTest, TheFirstAlbumQuestionByMouse) {
  drive.writeCatalog({{"A", kLetterA}});
  fromAlbumEditor();
  enter("ZAPPA");
  platform.click(2, 32);  // the last column of the cancel zone
  run();
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
}

TEST_F(EditorTest, AnAlbumTitleTakesFiftyTwoCharacters) {
  fromAlbumEditor();
  enter("ZAPPA");
  type("A" + std::string(51, '1') + "2");
  run();
  EXPECT_EQ(row(3, 3, 55), "A" + std::string(51, '1') + " ");
  EXPECT_EQ(platform.beeps(), 1);
}

TEST_F(EditorTest, AnArtistWithoutAlbumsIsAskedForOne) {
  drive.writeCatalog({{"A", crlf({"ALONE, ", "ONE SONG,  3", "**AL%**", ""})}});
  fromAlbumEditor();
  key(kRight);
  enter("FIRST");
  run();
  EXPECT_EQ(row(8, 3, 10), "ONE SONG");
  EXPECT_EQ(row(8, 42, 46), "FIRST");  // its song belongs to the new album
}

TEST_F(EditorTest, AlbumNumbersBeyondTheAlbumsShowTheLastAlbum) {
  drive.writeCatalog({{"A", crlf({"ALPHA, ", "ONE,  0", "TWO,  7", "THREE, -2", "**AL%**", "FIRST", "SECOND", ""})}});
  fromAlbumEditor();
  key(kRight);
  run();
  EXPECT_EQ(row(8, 42, 47), "FIRST ");
  EXPECT_EQ(row(9, 42, 47), "SECOND");
  EXPECT_EQ(row(10, 42, 47), "FIRST ");  // and numbers below the first, the first
}

TEST_F(EditorTest, AFullLetterTakesNoTypedArtist) {
  drive.writeCatalog({{"A", kLetterA}});
  // The hand-off file counts 150 artists under A.
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "ADAMS, BRYAN", "**", "A,  150 "}));
  type(" 4");  // past the splash and the options menu
  enter("ABBA");
  run();
  EXPECT_EQ(pauses(), 1);
  EXPECT_EQ(pausedRow(0, 3), "You have too many A artists to add another! (150 artists per letter max)" +
                                 std::string(8, ' '));
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(3, 3, 6), "ABBA");  // the typed name is kept
}

TEST_F(EditorTest, ANameThatCannotBeFiledBeeps) {
  fromAlbumEditor();
  enter("JOHN  2");  // a main name starting with a digit has no letter file
  run();
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(row(3, 3, 9), "JOHN  2");
  EXPECT_EQ(drive.read("CATALOG/DFE"), "");
}

TEST_F(EditorTest, APickedArtistMissingFromItsFileRebuildsTheList) {
  drive.writeCatalog({{"A", kLetterA}});
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "ACDC, ", "ADAMS, BRYAN", "**", "A,  3 "}));
  type(" 4");
  key(kDown);
  key(kRight);
  run();
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(pauses(), 1);
  EXPECT_EQ(pausedRow(0, 9, 3, 51), "Selected artist was not found, re-loading list...");
  EXPECT_EQ(pausedRow(0, 2), std::string(80, '\xB0'));
  EXPECT_EQ(row(7, 3, 6), "ABBA");
  EXPECT_EQ(row(8, 3, 14), "ADAMS, BRYAN");  // the scan no longer lists ACDC
  EXPECT_EQ(row(9, 3, 6), "    ");
}

// Blocks a hand-edited file took past 201 songs or 51 albums are not
// opened, so that no save can cut them; the file stays byte for byte.
TEST(EditorOverLimits, AnArtistOverTheLimitsIsNotOpenedAndStaysAsItIs) {
  for (const char* fixture : {"O-205-songs", "O-55-albums"}) {
    const std::string text = sourceFile(std::string("tests/fixtures/over-limits/") + fixture);
    const std::string overName = std::string(fixture) == "O-205-songs" ? "OVERSONG" : "OVERALBUM";
    for (bool picked : {true, false}) {
      SCOPED_TRACE(std::string(fixture) + (picked ? ", picked" : ", typed"));
      EditorSession s;
      s.drive.writeCatalog({{"O", text}});
      s.fromAlbumEditor();
      if (picked) {
        s.key(kDown);  // OTHER comes first
        s.key(kRight);
      } else {
        s.enter(overName);
      }
      s.run();
      ASSERT_EQ(s.pauses(), 1);
      EXPECT_EQ(s.pausedRow(0, 9, 3, 61), "This artist is over the limits of 201 songs and 51 albums--");
      EXPECT_EQ(s.pausedRow(0, 10, 3, 58), "it was not opened and stays in its letter file as it is.");
      EXPECT_EQ(s.row(1, 27, 52), "Enter artist name to edit.");
      EXPECT_EQ(s.drive.read("CATALOG/O"), text);
    }
  }
}

// The other artist of such a file saves as usual; the block past the
// limits is copied through unchanged.
TEST_F(EditorTest, SavingANeighbourKeepsABlockOverTheLimitsByteForByte) {
  const std::string text = sourceFile("tests/fixtures/over-limits/O-205-songs");
  drive.writeCatalog({{"O", text}});
  fromAlbumEditor();
  key(kRight);  // OTHER
  enter("NEW TUNE");
  esc();
  type("Y");
  run();
  std::string after = drive.read("CATALOG/O");
  size_t other = text.find("OTHER, ");
  EXPECT_EQ(after.substr(0, other), text.substr(0, other));
  EXPECT_NE(after.find("NEW TUNE,  0"), std::string::npos);
}

// A letter file that is there but cannot be read: named once at the start,
// its artists missing, and a typed artist of it is not taken for a new one
// (nothing is written).
TEST_F(EditorTest, AnUnreadableLetterFileIsNamedAndNeverWritten) {
  const std::string letterB = crlf({"BACH, ", "AIR,  0", "**AL%**", "SUITES", ""});
  drive.writeCatalog({{"A", kLetterA}, {"B", letterB}});
  platform.failRead = [](const std::string& path) { return path == "C:\\CATALOG\\B"; };
  fromAlbumEditor();
  enter("BACH");
  enter("BACH");
  run();
  ASSERT_EQ(pauses(), 3);
  EXPECT_EQ(pausedRow(0, 3), "I can't read the letter file C:\\CATALOG\\B--its artists are left out!" +
                                 std::string(12, ' '));
  EXPECT_EQ(row(7, 3, 6), "ABBA");
  EXPECT_EQ(row(8, 3, 14), "ADAMS, BRYAN");
  EXPECT_EQ(row(9, 3, 6), "    ");
  // Told once per start; opening says it again each time.
  EXPECT_EQ(pausedRow(1, 3, 1, 69), "I can't read the letter file C:\\CATALOG\\B--the artist was not opened!");
  EXPECT_EQ(pausedRow(2, 3, 1, 69), "I can't read the letter file C:\\CATALOG\\B--the artist was not opened!");
  EXPECT_EQ(row(3, 3, 6), "BACH");
  EXPECT_EQ(drive.read("CATALOG/B"), letterB);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\n");
  EXPECT_FALSE(drive.exists("CATALOG/B.TMP"));
}

// A name with a code page 437 accent cannot be typed: BJORK typed opens the
// listed BJ\x99RK when no artist is named BJORK, and saving writes no twin.
// An artist named exactly as typed always wins.
TEST_F(EditorTest, ATypedNameWithoutItsAccentOpensTheListedArtist) {
  const std::string letterB = crlf({"BJ\x99RK, ", "JOGA,  0", "**AL%**", "HOMOGENIC", "",
                                     "BJ\x99RN, CARL", "STILL,  0", "**AL%**", "WINTER", ""});
  drive.writeCatalog({{"B", letterB}});
  fromAlbumEditor();
  enter("bjork");
  enter("hunter");
  esc();
  type("y");
  enter("carl  bjorn");
  run();
  EXPECT_EQ(row(6, 35, 44), "CARL BJ\x99RN");
  EXPECT_EQ(row(8, 3, 7), "STILL");
  EXPECT_EQ(drive.read("CATALOG/B"),
            crlf({"BJ\x99RK, ", "HUNTER,  0", "JOGA,  0", "**AL%**", "HOMOGENIC", "",
                  "BJ\x99RN, CARL", "STILL,  0", "**AL%**", "WINTER", ""}));
}

// Equal main names keep their file order: the accented one comes first.
TEST_F(EditorTest, AnArtistNamedExactlyAsTypedWinsOverAnAccentedOne) {
  drive.writeCatalog({{"B", crlf({"BJORN, \x80" "ARL", "FOLDED,  0", "**AL%**", "HOMOGENIC", "",
                                   "BJORN, CARL", "PLAIN,  0", "**AL%**", "DEBUT", ""})}});
  fromAlbumEditor();
  enter("carl  bjorn");
  run();
  EXPECT_EQ(row(8, 3, 7), "PLAIN");
}

}  // namespace
}  // namespace melvo::testing
