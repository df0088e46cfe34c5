/*
 * Checks renameAlbumInText on whole letter-file texts, comparing every character of the result.
 * Together the tests fix which lines count as the album's title, and what happens to the spacing
 * and line ends of the lines around them.
 */
#include "album_editor/album_rename.h"

#include <gtest/gtest.h>

#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::crlf;

// The two equal titles are not merged, and the song WATERLOO keeps its name because it stands
// above the **AL%** mark.
TEST(RenameAlbumInTextTest, ArtistListingBothNamesEndsWithTwoLines) {
  std::string text = crlf({"ABBA, ", "SOS,  0 ", "WATERLOO,  1 ", "**AL%**", "HITS", "WATERLOO", ""});
  EXPECT_EQ(renameAlbumInText(text, "WATERLOO", "HITS"),
            crlf({"ABBA, ", "SOS,  0 ", "WATERLOO,  1 ", "**AL%**", "HITS", "HITS", ""}));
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

TEST(RenameAlbumInTextTest, UnixLineEndsAndAnEmptyFile) {
  EXPECT_EQ(renameAlbumInText("", "A", "B"), "");
  // The header and the renamed title come back with CR LF; the song line, the mark and the empty
  // line keep their plain LF.
  EXPECT_EQ(renameAlbumInText("X, \nS,  0\n**AL%**\nA\n\n", "A", "B"), "X, \r\nS,  0\n**AL%**\nB\r\n\n");
}

}  // namespace
}  // namespace melvo
