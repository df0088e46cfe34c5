// Quit mode: what it shows, and which answers save, discard or go back.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// The number after a title is the zero-based position of its album under **AL%**, so ALPHA is on
// ONE and BETA on TWO.
const std::string kLetterS = crlf({"SONGS, THE", "ALPHA,  0", "BETA,  1", "**AL%**", "ONE", "TWO", ""});
// GAMMA gets 0 because a new song takes the default album, here ONE. Songs and albums were in
// order already, so the save changes nothing else.
const std::string kSaved = crlf({"SONGS, THE", "ALPHA,  0", "BETA,  1", "GAMMA,  0", "**AL%**", "ONE", "TWO", ""});

struct QuitModeTest : EditorTest {
  // SONGS open with GAMMA typed in, then quit mode.
  void quitWithGamma() {
    drive.writeCatalog({{"S", kLetterS}});
    fromAlbumEditor();
    // Right opens the song list of the highlighted artist, the only one in this catalog.
    key(kRight);
    enter("GAMMA");
    esc();
  }
};

TEST_F(QuitModeTest, WhatItShows) {
  quitWithGamma();
  run();
  // 34 + 9 + 37 fill the 80 columns, which puts the title at column 35, where the next line reads
  // its colours.
  EXPECT_EQ(row(2), std::string(34, '\xB0') + "Quit mode" + std::string(37, '\xB0'));
  EXPECT_EQ(attr(2, 35), makeAttribute(0, 7));
  EXPECT_EQ(row(1), std::string(80, '\xB0'));
  EXPECT_EQ(centred(6, "THE SONGS"), "THE SONGS");
  // The frame lines stay as the song list drew them; the work area is blank.
  EXPECT_EQ(row(7), "\xC7" + std::string(38, '\xC4') + "\xC2" + std::string(39, '\xC4') + "\xB6");
  EXPECT_EQ(row(25, 38, 42), "\xCD\xCD\xCF\xCD\xCD");
  EXPECT_EQ(row(16), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(attr(16, 40), makeAttribute(7, 0));
  EXPECT_EQ(row(8, 3, 22), "Artist in memory is:");
  EXPECT_EQ(row(9, 1, 17), "\xBA      THE SONGS ");
  // Counted from memory, not from the letter file: ALPHA and BETA from disk plus the typed GAMMA.
  const std::string counts = "Memory contains 3 songs associated with 2 albums.";
  EXPECT_EQ(textAt(10, 3, counts), counts);
  EXPECT_EQ(row(12, 3, 42), "Save song and album lists to disk? (Y/N)");
  EXPECT_EQ(attr(12, 3), makeAttribute(7, 0));
  // The second question has its place here but must stay blank until the first is answered with N.
  EXPECT_EQ(row(14, 3, 48), std::string(46, ' '));
}

// Only N confirmed by Y discards. The other answers listed save, even Escape at the second
// question; Escape at the first goes back and has its own test.
TEST(QuitModeAnswers, SaveDiscardOrBack) {
  struct Case {
    std::vector<std::string> keys;
    bool saved;
  } cases[] = {
      {{"Y"}, true},       {{"y"}, true},      {{"X"}, true},  {{"\r"}, true},
      {{"N", "Y"}, false}, {{"n", "y"}, false}, {{"N", "X"}, true}, {{"N", "\x1b"}, true},
      {{"N", "n"}, true},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kLetterS}});
    s.fromAlbumEditor();
    s.key(kRight);
    s.enter("GAMMA");
    s.esc();
    for (const std::string& k : c.keys) s.platform.key(k);
    s.run();
    // Names the failing case; the second key is looked up only if there is one, as in {"N", "Y"}.
    std::string keys = c.keys[0] + (c.keys.size() > 1 ? c.keys[1] : "");
    EXPECT_EQ(s.drive.read("CATALOG/S"), c.saved ? kSaved : kLetterS) << keys;
    EXPECT_EQ(s.row(1, 27, 52), "Enter artist name to edit.") << keys;
  }
}

TEST_F(QuitModeTest, TheConfirmationQuestion) {
  quitWithGamma();
  type("N");
  run();
  const std::string sure = "Are you sure? (Y/N) {Your work will be lost!}";
  EXPECT_EQ(textAt(14, 3, sure), sure);
}

TEST_F(QuitModeTest, EscapeGoesBackWithTheWorkKept) {
  quitWithGamma();
  esc();
  run();
  EXPECT_EQ(row(10, 3, 7), "GAMMA");
  EXPECT_EQ(row(3, 1, 6), "Song? ");
  EXPECT_EQ(drive.read("CATALOG/S"), kLetterS);
}

TEST_F(QuitModeTest, TheAnswersByMouse) {
  quitWithGamma();
  // The question starts at column 3, which puts the Y of (Y/N) at column 39 and the N at 41.
  platform.click(12, 39);
  run();
  EXPECT_EQ(drive.read("CATALOG/S"), kSaved);

  EditorSession discard;
  discard.drive.writeCatalog({{"S", kLetterS}});
  discard.fromAlbumEditor();
  discard.key(kRight);
  discard.enter("GAMMA");
  discard.esc();
  discard.platform.click(12, 41);
  // The second question starts at column 3 too, but is shorter: its Y is at column 18.
  discard.platform.click(14, 18);
  discard.run();
  EXPECT_EQ(discard.drive.read("CATALOG/S"), kLetterS);
  EXPECT_EQ(discard.row(1, 27, 52), "Enter artist name to edit.");
}

TEST_F(QuitModeTest, AnArtistWithAnAlbumAndNoSongsIsSaved) {
  drive.writeCatalog({{"S", kLetterS}});
  fromAlbumEditor();
  enter("SILENT");
  enter("NOTHING");  // the first album
  esc();
  type("Y");
  run();
  EXPECT_EQ(pauses(), 0);
  // With no songs the header is followed directly by **AL%**. The new block goes after the one
  // already in the file.
  EXPECT_EQ(drive.read("CATALOG/S"), kLetterS + crlf({"SILENT, ", "**AL%**", "NOTHING", ""}));
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(drive.read("CATALOG/DFE"), "S\r\n");
}

TEST_F(QuitModeTest, AMainNameAloneKeepsTheBlankBeforeIt) {
  drive.writeCatalog({{"H", crlf({"HOLLOWAY, ", "TOM DOOLEY,  0", "**AL%**", "FOLK", ""})}});
  fromAlbumEditor();
  key(kRight);
  esc();
  run();
  // Row 6 as the song list drew it, and the name row of the question.
  EXPECT_EQ(centred(6, " HOLLOWAY"), " HOLLOWAY");
  // Nine characters are centred, the blank included, so + 1 steps over it to the H.
  EXPECT_EQ(attr(6, centreColumn(9) + 1), makeAttribute(0, 7));
  EXPECT_EQ(row(9, 8, 17), " HOLLOWAY ");
}

}  // namespace
}  // namespace melvo::testing
