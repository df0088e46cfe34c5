// Adding, renaming and deleting albums from the album selection, and how
// songs and the default album follow.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

struct AlbumsTest : EditorTest {
  // The album selection for ALPHA, the first song, with the cursor on ONE.
  void select(const std::string& letterFile = kThreeAlbums) {
    drive.writeCatalog({{"S", letterFile}});
    fromAlbumEditor();
    key(kRight);
    key(kHome);
    key(kRight);
  }
  void save() {
    esc();
    type("Y");
  }
};

TEST_F(AlbumsTest, AddingBThenAKeepsTheOrderUntilSaved) {
  fromAlbumEditor();
  enter("ZED");
  enter("B");        // the first album
  enter("ON B");     // a song on it
  key(kRight);
  key(kIns);
  enter("A");
  run();
  EXPECT_EQ(row(8, 3, 4), "B ");
  EXPECT_EQ(row(9, 3, 4), "A ");
  EXPECT_EQ(attr(8, 3), kHighlight);  // the cursor stays

  EditorSession saved;
  saved.fromAlbumEditor();
  saved.enter("ZED");
  saved.enter("B");
  saved.enter("ON B");
  saved.key(kRight);
  saved.key(kIns);
  saved.enter("A");
  saved.key(kF4);
  saved.enter("ON A");  // on the default album, B, at first
  saved.key(kUp);
  saved.key(kRight);
  saved.key(kDown);
  saved.platform.key("\r");  // ON A goes on A
  saved.esc();
  saved.type("Y");
  saved.run();
  EXPECT_EQ(saved.drive.read("CATALOG/Z"), crlf({"ZED, ", "ON A,  0", "ON B,  1", "**AL%**", "A", "B", ""}));
}

TEST_F(AlbumsTest, TheAddQuestion) {
  select();
  key(kIns);
  run();
  EXPECT_EQ(textAt(1, 27, "What album are you adding?"), "What album are you adding?");
  EXPECT_EQ(row(8, 3, 5), "ONE");  // the list below stays
  EXPECT_EQ(row(4), std::string(80, '\xB0'));
}

TEST_F(AlbumsTest, ATitleAlreadyThereIsRefusedAndAskedAgain) {
  select();
  key(kIns);
  enter("TWO");
  run();
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(pausedRow(0, 3, 1, 31), "That album is alreadt entered! ");
  EXPECT_EQ(textAt(1, 27, "What album are you adding?"), "What album are you adding?");
  EXPECT_EQ(row(3, 3, 5), "   ");
}

TEST_F(AlbumsTest, RenamingKeepsTheSongsOnTheAlbum) {
  select();
  key(kDown);
  key(kF2);
  run();
  EXPECT_EQ(centred(1, "Re-name TWO to what?"), "Re-name TWO to what?");

  EditorSession renamed;
  renamed.drive.writeCatalog({{"S", kThreeAlbums}});
  renamed.fromAlbumEditor();
  for (int scan : {kRight, kHome, kRight, kDown, kF2}) renamed.key(scan);
  renamed.enter("DEUX");
  renamed.key(kF4);
  renamed.esc();
  renamed.type("Y");
  renamed.run();
  EXPECT_EQ(renamed.drive.read("CATALOG/S"),
            crlf({"SONGS, ", "ALPHA,  1", "BETA,  0", "GAMMA,  2", "**AL%**", "DEUX", "ONE", "THREE", ""}));
}

// Below the limit a character the title does not take is passed over in
// silence; a full title beeps at every character.
TEST(AlbumTitle, AFullTitleBeepsAtAnyCharacter) {
  const std::string full = "A" + std::string(50, '1') + "Z";  // 52 characters
  struct Case {
    std::string typed;
    int beeps;
  } cases[] = {
      {"A" + std::string(50, '1') + ",Z", 0},   // a comma is ignored
      {"A" + std::string(50, '1') + "<Z", 0},   // so is "<"
      {full + "Q", 1},
      {full + ",", 1},
      {full + "<", 1},
      {full + "Q,<x", 4},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    for (int scan : {kRight, kHome, kRight, kIns}) s.key(scan);
    s.enter(c.typed);
    s.key(kF4);  // back to the song list
    s.esc();
    s.type("Y");
    s.run();
    EXPECT_EQ(s.platform.beeps(), c.beeps) << c.typed;
    EXPECT_EQ(s.drive.read("CATALOG/S"), crlf({"SONGS, ", "ALPHA,  1", "BETA,  3", "GAMMA,  2", "**AL%**",
                                                full, "ONE", "THREE", "TWO", ""}))
        << c.typed;
  }
}

TEST_F(AlbumsTest, RenamingToItsOwnTitleIsRefused) {
  select();
  key(kF2);
  enter("ONE");
  run();
  EXPECT_EQ(pausedRow(0, 3, 1, 30), "That album is alreadt entered!");
}

TEST_F(AlbumsTest, CancelAndHelpInTheQuestion) {
  writeHelp();
  select();
  key(kIns);
  type("NEW");
  key(kF5);
  run();
  EXPECT_TRUE(screenHas(" Help on ALBUM ADD/RENAME "));

  EditorSession again;
  again.writeHelp();
  again.drive.writeCatalog({{"S", kThreeAlbums}});
  again.fromAlbumEditor();
  for (int scan : {kRight, kHome, kRight, kIns}) again.key(scan);
  again.type("NEW");
  again.key(kF5);
  again.type(" ");    // the help goes; the question comes again, empty
  again.esc();        // ignored by the question
  again.key(kF4);      // back to the selection, nothing added
  again.run();
  EXPECT_EQ(again.row(11, 3, 5), "   ");
  EXPECT_EQ(again.centred(1, "Select album.  Current song=ALPHA"), "Select album.  Current song=ALPHA");
}

TEST(AlbumQuestionZones, CancelAndHelpOnRowTwo) {
  enum Result { Cancelled, Helped, Asked };
  struct Case {
    int column;
    Result result;
  } cases[] = {{21, Cancelled}, {32, Cancelled}, {53, Helped}, {61, Helped},
               {20, Asked},     {33, Asked},     {52, Asked},  {62, Asked}};
  for (const Case& c : cases) {
    EditorSession s;
    s.writeHelp();
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    for (int scan : {kRight, kHome, kRight, kIns}) s.key(scan);
    s.type("NEW");
    s.platform.click(2, c.column, 2);
    s.run();
    switch (c.result) {
      case Cancelled:
        EXPECT_EQ(s.centred(1, "Select album.  Current song=ALPHA"), "Select album.  Current song=ALPHA")
            << c.column;
        EXPECT_EQ(s.row(11, 3, 5), "   ") << c.column;
        break;
      case Helped:
        EXPECT_TRUE(s.screenHas(" Help on ALBUM ADD/RENAME ")) << c.column;
        break;
      case Asked:
        EXPECT_EQ(s.row(3, 3, 6), "NEW ") << c.column;
        break;
    }
  }
}

TEST_F(AlbumsTest, TheDeletionQuestion) {
  select();
  key(kDown);
  key(kDel);
  run();
  const std::string question = "Verify--delete 'TWO' (Y/N)?";
  EXPECT_EQ(centred(1, question), question);
  EXPECT_EQ(attr(1, centreColumn(static_cast<int>(question.size()))), kHighlight);
  EXPECT_EQ(textAt(2, 17, "Songs will be associated with the first album."),
            "Songs will be associated with the first album.");
  EXPECT_EQ(row(4), std::string(80, '\xB0'));
  EXPECT_EQ(row(9, 3, 5), "TWO");  // the list stays below
}

TEST(AlbumDeletion, SongsAndTheDefaultFollow) {
  struct Case {
    std::vector<int> beforeDel;  // keys in the selection before Del
    std::string answer;
    std::string saved;
  } cases[] = {
      // The first of three: its songs go to the new first album, TWO;
      // GAMMA stays on THREE. (The save puts THREE before TWO.)
      {{}, "Y", crlf({"SONGS, ", "ALPHA,  1", "BETA,  1", "GAMMA,  0", "**AL%**", "THREE", "TWO", ""})},
      // The last: GAMMA goes to the first album.
      {{kDown, kDown}, "y", crlf({"SONGS, ", "ALPHA,  0", "BETA,  1", "GAMMA,  0", "**AL%**", "ONE", "TWO", ""})},
      {{kDown}, "N", crlf({"SONGS, ", "ALPHA,  0", "BETA,  2", "GAMMA,  1", "**AL%**", "ONE", "THREE", "TWO", ""})},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    for (int scan : {kRight, kHome, kRight}) s.key(scan);
    for (int scan : c.beforeDel) s.key(scan);
    s.key(kDel);
    s.type(c.answer);
    s.esc();
    s.type("Y");
    s.run();
    EXPECT_EQ(s.drive.read("CATALOG/S"), c.saved) << c.answer << c.beforeDel.size();
  }
}

TEST_F(AlbumsTest, DeletingTheLastAlbumMovesTheCursorUp) {
  select();
  key(kDown);
  key(kDown);
  key(kDel);
  type("Y");
  run();
  EXPECT_EQ(attr(9, 3), kHighlight);
  EXPECT_EQ(row(9, 3, 5), "TWO");
  EXPECT_EQ(row(10, 3, 7), "     ");
}

TEST_F(AlbumsTest, DeletingTheDefaultAlbumMakesTheFirstTheDefault) {
  select();
  key(kDown);
  key(kF1);      // TWO is the default now
  key(kRight);   // the cursor starts on TWO
  key(kDel);
  type("Y");
  run();
  EXPECT_EQ(centred(3, "Default album is ONE"), "Default album is ONE");

  EditorSession later;
  later.drive.writeCatalog({{"S", kThreeAlbums}});
  later.fromAlbumEditor();
  for (int scan : {kRight, kHome, kRight, kDown, kDown, kF1, kRight, kUp, kUp, kDel}) later.key(scan);
  later.type("Y");  // ONE goes; the default stays THREE
  later.run();
  EXPECT_EQ(later.centred(3, "Default album is THREE"), "Default album is THREE");
}

TEST_F(AlbumsTest, TheDeletionByMouse) {
  select();
  key(kDown);
  key(kDel);
  const std::string question = "Verify--delete 'TWO' (Y/N)?";
  platform.click(1, centreColumn(static_cast<int>(question.size())) + 22);
  run();
  EXPECT_EQ(row(9, 3, 7), "THREE");

  // The N keeps the album; beside the two letters a click does nothing.
  const std::string longer = "Verify--delete 'A MUCH LONGER TITLE' (Y/N)?";
  int start = centreColumn(static_cast<int>(longer.size()));
  for (int offset : {38, 40, 37, 39, 41}) {  // "Y" 19 + 19 columns in
    EditorSession s;
    s.drive.writeCatalog({{"S", crlf({"SONGS, ", "ALPHA,  0", "**AL%**", "ONE", "A MUCH LONGER TITLE", ""})}});
    s.fromAlbumEditor();
    for (int scan : {kRight, kHome, kRight, kDown, kDel}) s.key(scan);
    s.platform.click(1, start + offset);
    s.run();
    bool asked = offset != 38 && offset != 40;
    EXPECT_EQ(s.centred(1, longer) == longer, asked) << offset;
    EXPECT_EQ(s.row(9, 3, 21), offset == 38 ? std::string(19, ' ') : "A MUCH LONGER TITLE") << offset;
  }
}

std::string albums(int count) {
  std::vector<std::string> lines{"MANY, ", "SONG,  0", "**AL%**"};
  for (int j = 0; j < count; ++j) lines.push_back("ALBUM " + std::to_string(10 + j));
  lines.push_back("");
  return crlf(lines);
}

TEST_F(AlbumsTest, DeletingFromAFullListLeavesFifty) {
  drive.writeCatalog({{"M", albums(51)}});
  fromAlbumEditor();
  key(kRight);
  key(kHome);
  key(kRight);
  key(kEnd);    // no such key here: ignored
  key(kIns);    // 51 albums: ignored
  key(kDel);
  type("Y");
  save();
  run();
  std::string expected = albums(51);
  std::string first = "ALBUM 10\r\n";
  expected.erase(expected.find(first), first.size());
  EXPECT_EQ(drive.read("CATALOG/M"), expected);
}

TEST_F(AlbumsTest, DelWithOneAlbumIsIgnored) {
  drive.writeCatalog({{"M", albums(1)}});
  fromAlbumEditor();
  key(kRight);
  key(kHome);
  key(kRight);
  key(kDel);
  run();
  EXPECT_EQ(row(8, 3, 10), "ALBUM 10");
  EXPECT_EQ(centred(1, "Select album.  Current song=SONG"), "Select album.  Current song=SONG");
}

}  // namespace
}  // namespace melvo::testing
