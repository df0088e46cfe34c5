// A letter file never holds more than 150 artists, whatever another
// program did since the editor read it: a save or a rename that would
// add a 151st block is refused, the work kept in memory.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

const std::string kStrauss = crlf({"STRAUSS, FRIDA", "AMSEL,  0", "**AL%**", "LIEDER", ""});
const std::string kRenamed = crlf({"STRAUSS, FREDA", "AMSEL,  0", "**AL%**", "LIEDER", ""});
const std::string kFull = "You have too many S artists to add another! (150 artists per letter max)";

// `count` artists SZ000, SZ001, ... each with one song: all listed after
// the others of S.
std::string fillers(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string number = std::to_string(1000 + i).substr(1);
    text += crlf({"SZ" + number + ", ", "SONG,  0", "**AL%**", "ALBUM", ""});
  }
  return text;
}

struct LetterLimitsTest : EditorTest {
  // What stood on row 17 at the save's message.
  std::string told() { return pausedRow(0, 17, 3, 2 + static_cast<int>(kFull.size())); }
};

TEST_F(LetterLimitsTest, AnArtistRenamedAwayMeanwhileIsNotAppendedToAFullLetter) {
  // 150 artists; another editor renames the open one within S.
  drive.writeCatalog({{"S", kStrauss + fillers(149)}});
  fromAlbumEditor();
  key(kRight);  // STRAUSS, FRIDA, first in the list
  platform.inShell = [this] { drive.write("CATALOG/S", kRenamed + fillers(149)); };
  key(kF3);
  enter("WIEGENLIED");
  esc();
  type("Y");
  run();
  EXPECT_EQ(drive.read("CATALOG/S"), kRenamed + fillers(149));
  EXPECT_EQ(told(), kFull);
  EXPECT_EQ(platform.beeps(), 1);
  // Back on the song list with the work.
  EXPECT_EQ(row(3, 1, 6), "Song? ");
  EXPECT_TRUE(screenHas("WIEGENLIED"));
  EXPECT_TRUE(screenHas("AMSEL"));
}

TEST_F(LetterLimitsTest, ANewArtistIsNotAppendedToALetterFilledMeanwhile) {
  // 149 when the editor read the catalog; another program adds the 150th.
  drive.writeCatalog({{"S", kStrauss + fillers(148)}});
  fromAlbumEditor();
  enter("SCHUMANN, CLARA");
  enter("ROMANZEN");
  platform.inShell = [this] { drive.write("CATALOG/S", kStrauss + fillers(149)); };
  key(kF3);
  enter("LIEBST DU UM SCHOENHEIT");
  esc();
  type("Y");
  run();
  EXPECT_EQ(drive.read("CATALOG/S"), kStrauss + fillers(149));
  EXPECT_EQ(told(), kFull);
  EXPECT_EQ(row(3, 1, 6), "Song? ");
  EXPECT_TRUE(screenHas("LIEBST DU UM SCHOENHEIT"));
}

TEST_F(LetterLimitsTest, ARenameIntoALetterFilledMeanwhileIsRefused) {
  drive.writeCatalog({{"A", crlf({"ARNE, ", "RULE,  0", "**AL%**", "ODES", ""})}, {"S", fillers(149)}});
  fromAlbumEditor();
  // Before the rename, another program adds the 150th artist of S.
  platform.inShell = [this] { drive.write("CATALOG/S", fillers(150)); };
  key(kF3);
  type("SARNE");
  key(kF2);
  type("Y");
  run();
  EXPECT_EQ(drive.read("CATALOG/S"), fillers(150));
  EXPECT_EQ(drive.read("CATALOG/A"), crlf({"ARNE, ", "RULE,  0", "**AL%**", "ODES", ""}));
  const std::string refused = "There are too many S artists! (150 max)--rename aborted";
  EXPECT_EQ(pausedRow(0, 13, 3, 2 + static_cast<int>(refused.size())), refused);
}

}  // namespace
}  // namespace melvo::testing
