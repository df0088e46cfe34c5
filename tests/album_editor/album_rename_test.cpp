#include "album_editor/album_rename.h"

#include <gtest/gtest.h>

#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::crlf;

TEST(RenameAlbumInTextTest, ArtistListingBothNamesKeepsOneAlbum) {
  std::string text = crlf({"ABBA, ", "SOS,  0 ", "WATERLOO,  1 ", "**AL%**", "HITS", "WATERLOO", ""});
  bool toWasThere = false;
  EXPECT_EQ(renameAlbumInText(text, "WATERLOO", "HITS", &toWasThere),
            crlf({"ABBA, ", "SOS,  0 ", "WATERLOO,  0 ", "**AL%**", "HITS", ""}));
  EXPECT_TRUE(toWasThere);
}

// The songs of the old album take the number of the one the artist has;
// the albums after the old line close up. Both song line forms keep theirs.
TEST(RenameAlbumInTextTest, MergedAlbumsRenumberEverySong) {
  struct Case {
    const char* name;
    std::vector<std::string> albums;
    std::vector<std::string> songs;
    std::vector<std::string> albumsAfter;
    std::vector<std::string> songsAfter;
  };
  const Case cases[] = {
      {"new name after the old",
       {"ALPHA", "OLD", "MID", "NEW", "ZED"},
       {"A, 0", "B, 1", "C,  2 ", "D,  3 ", "E, 4", "F, 9"},
       {"ALPHA", "MID", "NEW", "ZED"},
       {"A, 0", "B, 2", "C,  1 ", "D,  2 ", "E, 3", "F, 3"}},
      {"new name before the old",
       {"NEW", "OLD", "ZED"},
       {"A,  1 ", "B,  0 ", "C,  2 "},
       {"NEW", "ZED"},
       {"A,  0 ", "B,  0 ", "C,  1 "}},
      {"old name twice",
       {"OLD", "NEW", "OLD"},
       {"A, 0", "B, 1", "C, 2"},
       {"NEW"},
       {"A, 0", "B, 0", "C, 0"}},
      {"old album without songs",
       {"NEW", "OLD", "ZED"},
       {"A, 2", "B, -1"},
       {"NEW", "ZED"},
       {"A, 1", "B, -1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto block = [](const std::vector<std::string>& songs, const std::vector<std::string>& albums) {
      std::vector<std::string> lines = {"DAVIS, MILES"};
      lines.insert(lines.end(), songs.begin(), songs.end());
      lines.push_back("**AL%**");
      lines.insert(lines.end(), albums.begin(), albums.end());
      lines.push_back("");
      return crlf(lines);
    };
    const std::string other = crlf({"DOORS, THE", "L.A. WOMAN, 0", "**AL%**", "OLD", ""});
    EXPECT_EQ(renameAlbumInText(block(c.songs, c.albums) + other, "OLD", "NEW"),
              block(c.songsAfter, c.albumsAfter) + crlf({"DOORS, THE", "L.A. WOMAN, 0", "**AL%**", "NEW", ""}));
  }
}

// A block the merge cannot read line by line (edited by hand) is renamed
// as it always was.
TEST(RenameAlbumInTextTest, HandEditedBlockIsOnlyRenamed) {
  std::string twoFields = crlf({"X, ", "S, 1", "**AL%**", "NEW, EXTRA", "NEW", "OLD", ""});
  EXPECT_EQ(renameAlbumInText(twoFields, "OLD", "NEW"),
            crlf({"X, ", "S, 1", "**AL%**", "NEW, EXTRA", "NEW", "NEW", ""}));
  std::string quoted = crlf({"X, ", "\"S, T\", 1", "**AL%**", "NEW", "OLD", ""});
  EXPECT_EQ(renameAlbumInText(quoted, "OLD", "NEW"), crlf({"X, ", "\"S, T\", 1", "**AL%**", "NEW", "NEW", ""}));
  bool toWasThere = false;
  renameAlbumInText(crlf({"X, ", "S, 0", "**AL%**", "OLD", ""}), "OLD", "NEW", &toWasThere);
  EXPECT_FALSE(toWasThere);
}

// Matching takes the whole title, so GOLDEN stays. The header "AHA,  " comes back with one blank
// after its comma, and a block without albums passes through.
TEST(RenameAlbumInTextTest, EveryMatchingLineOfEveryBlockChanges) {
  std::string text = crlf({"ABBA, ", "ONE,  0", "**AL%**", "GOLD", "GOLD", "", "AHA,  ", "TAKE ON ME,  0",
                           "**AL%**", "GOLDEN", "GOLD", "", "ACDC, ", "**AL%**", ""});
  EXPECT_EQ(renameAlbumInText(text, "GOLD", "SILVER"),
            crlf({"ABBA, ", "ONE,  0", "**AL%**", "SILVER", "SILVER", "", "AHA, ", "TAKE ON ME,  0",
                  "**AL%**", "GOLDEN", "SILVER", "", "ACDC, ", "**AL%**", ""}));
}

// Blanks around a title do not prevent a match and are gone afterwards, while a second field after
// a comma does prevent it.
TEST(RenameAlbumInTextTest, SongLinesAndOtherTitlesStayAsTheyStand) {
  // A song named like the album, a line with two fields and one with
  // blanks around the title.
  std::string text = crlf({"BAND,  THE ", "GOLD,  0", "**AL%**", "GOLD, EXTRA", "  GOLD  ", "GOLD RUSH", ""});
  EXPECT_EQ(renameAlbumInText(text, "GOLD", "LEAD"),
            crlf({"BAND, THE", "GOLD,  0", "**AL%**", "GOLD, EXTRA", "LEAD", "GOLD RUSH", ""}));
}

// The first block has albums 0 to 50, with OLD as the last. The second block shows that reading
// goes on at the right line after so long a list.
TEST(RenameAlbumInTextTest, BlockOfFiftyOneAlbumsIsFollowedByTheNext) {
  std::vector<std::string> lines = {"BIG, ", "SONG,  50", "**AL%**"};
  for (int j = 0; j < 50; ++j) lines.push_back("ALBUM " + std::to_string(j));
  lines.push_back("OLD");
  lines.push_back("");
  std::vector<std::string> next = {"BLUE, ", "OLD,  0", "**AL%**", "OLD", ""};
  std::vector<std::string> expected = lines;
  // The last element is the empty line that closes the block, so OLD is the one before it.
  expected[expected.size() - 2] = "NEW";
  lines.insert(lines.end(), next.begin(), next.end());
  expected.insert(expected.end(), {"BLUE, ", "OLD,  0", "**AL%**", "NEW", ""});
  EXPECT_EQ(renameAlbumInText(crlf(lines), "OLD", "NEW"), crlf(expected));
}

// A block is read line by line only where its bytes hold a name or a NUL
// (dropped by the readers, so it may split one); the others stand.
TEST(RenameAlbumInTextTest, BlocksWithoutEitherNameStandAsTheyAre) {
  bool toWasThere = false;
  std::string text = crlf({"ABBA,  ", "SOS,  0", "**AL%**", "SILVER", "", "AHA, ", "X,  0", "**AL%**",
                           std::string("GO\0LD", 5), "", "ACDC, ", "Y,  0", "**AL%**", "BRONZE", ""});
  EXPECT_EQ(renameAlbumInText(text, "GOLD", "SILVER", &toWasThere),
            crlf({"ABBA, ", "SOS,  0", "**AL%**", "SILVER", "", "AHA, ", "X,  0", "**AL%**", "SILVER", "",
                  "ACDC, ", "Y,  0", "**AL%**", "BRONZE", ""}));
  EXPECT_TRUE(toWasThere);  // only the first block holds the new name
}

TEST(RenameAlbumInTextTest, UnixLineEndsAndAnEmptyFile) {
  EXPECT_EQ(renameAlbumInText("", "A", "B"), "");
  // The header and the renamed title come back with CR LF; the song line, the mark and the empty
  // line keep their plain LF.
  EXPECT_EQ(renameAlbumInText("X, \nS,  0\n**AL%**\nA\n\n", "A", "B"), "X, \r\nS,  0\n**AL%**\nB\r\n\n");
}

}  // namespace
}  // namespace melvo
