// The options menu, the "Return to MELVO?" question, the album edit prompt
// and the two hand-offs: the files they leave and the shift flags.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// Drives the options menu and the ways out of it: the end to DOS, the shell, the hand-offs to
// MELVO.EXE and to the album editor, the artist screen and the help index. A test writes the
// hand-off file, scripts keys and clicks, calls run() and then reads the screen, the drive and
// exit. The script must be complete before run(); when it runs out and no end was chosen, run()
// returns with exit empty and the last screen still readable. Tests that need more than one start
// use separate EditorSession objects.
const std::string kAbba = crlf({"ABBA, ", "SOS,  0", "**AL%**", "ABBA", ""});
// One line for each artist, then "**", then the number of artists under a letter. It matches
// kAbba, one artist under A, so a list written anew can be compared with it byte for byte.
const std::string kHanded = crlf({"ABBA, ", "**", "A,  1 "});

struct OptionsTest : EditorTest {
  // Started by the browser with CAPS LOCK off; the splash is skipped by a key.
  void fromBrowser() {
    drive.writeCatalog({{"A", kAbba}});
    drive.write("MELVO/ARTLSTMP.MLV", kHanded);
    // 0x20 leaves the CAPS LOCK bit, 0x40, clear. The editor runs with 0x40, so finding 0x20 after
    // an end proves that the old flags were put back.
    platform.setShiftFlags(0x20);
    type(" ");
  }
  std::string hostOf(const std::string& name) { return drive.root() + "/MELVO/" + name; }
};

TEST_F(OptionsTest, ExitToDos) {
  fromBrowser();
  type("1");
  run();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->kind, Exit::Kind::Done);
  EXPECT_EQ(platform.shiftFlags(), 0x20);
  EXPECT_EQ(row(9), std::string(80, ' '));
  // The list is already gone from the drive while the menu waits, and the end to DOS does not
  // write it back.
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
}

TEST_F(OptionsTest, ShellThenTheMenuAgain) {
  fromBrowser();
  type("2");
  run();
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 1);
  EXPECT_EQ(row(9, 30, 49), "\xB3    Select...     \xB3");
}

TEST_F(OptionsTest, ExitToMelvoAndYesToTheQuestionLeaveTheSameFiles) {
  // The ways are menu choice 3, the question answered with the Y key, and the question answered by
  // a click on its Y at column 47.
  for (int way : {0, 1, 2}) {
    EditorSession s;
    s.installProgram("MELVO.EXE");
    s.drive.writeCatalog({{"A", kAbba}});
    s.drive.write("MELVO/ARTLSTMP.MLV", kHanded);
    s.platform.setShiftFlags(0x20);
    s.type(" ");
    if (way == 0) s.type("3");
    if (way == 1) s.type("4\x1bY");
    if (way == 2) {
      s.type("4\x1b");
      s.platform.click(13, 47);
    }
    s.run();
    ASSERT_TRUE(s.exit) << way;
    EXPECT_EQ(s.exit->kind, Exit::Kind::Chain) << way;
    EXPECT_EQ(s.exit->program, s.drive.root() + "/MELVO/MELVO.EXE") << way;
    EXPECT_EQ(s.exit->dosProgram, "C:\\MELVO\\MELVO.EXE") << way;  // for "Can't start"
    // The contents are empty, so the directory list below is what shows that the file is there.
    EXPECT_EQ(s.drive.read("SKIPTMP.MLV"), "") << way;
    // The editor had removed this file, so the same bytes mean that it was written anew for
    // MELVO.EXE.
    EXPECT_EQ(s.drive.read("MELVO/ARTLSTMP.MLV"), kHanded) << way;
    EXPECT_EQ(s.platform.shiftFlags(), 0x20) << way;
    // With its closing blank the text has 22 characters, just as many as "Return to MELVO? (Y/N)",
    // so nothing of the question shows past its end.
    EXPECT_EQ(s.row(13, 29, 50), "Loading, please wait. ") << way;
    // Nothing else is left behind.
    using Names = std::vector<std::string>;
    EXPECT_EQ(s.drive.list(""), (Names{"CATALOG", "CUSTOM.MLV", "MELVO", "SKIPTMP.MLV"})) << way;
    EXPECT_EQ(s.drive.list("MELVO"), (Names{"ARTLSTMP.MLV", "MELVO.EXE"})) << way;
    EXPECT_EQ(s.drive.list("CATALOG"), (Names{"A", "DFE"})) << way;
  }
}

// Each line of the menu is a zone over its whole width, any button.
TEST(OptionsMenuZones, AClickActsLikeTheChoice) {
  struct Case {
    int row, column, buttons;
    const char* shows;  // "" for the shell, "exit" for the end, "chain"
  } cases[] = {
      {11, 30, 1, "exit"},   {11, 49, 2, "exit"},
      {12, 30, 1, ""},       {12, 49, 1, ""},
      {13, 30, 1, "chain"},  {13, 49, 3, "chain"},
      {14, 30, 1, "Enter artist name to edit."}, {14, 49, 2, "Enter artist name to edit."},
      {15, 30, 1, "ALBUM EDITOR"}, {15, 49, 1, "ALBUM EDITOR"},
      {16, 30, 1, "Select help topic"}, {16, 49, 2, "Select help topic"},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.writeHelp();
    // Without the program, choice 3 would report it missing and go back to the menu instead of
    // ending with Chain.
    s.installProgram("MELVO.EXE");
    s.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
    s.type(" ");
    s.platform.click(c.row, c.column, c.buttons);
    s.run();
    std::string shows = c.shows;
    std::string where = std::to_string(c.row) + "," + std::to_string(c.column);
    if (shows.empty()) {
      EXPECT_EQ(s.platform.count(Recorded::Kind::Shell), 1) << where;
    } else if (shows == "exit" || shows == "chain") {
      ASSERT_TRUE(s.exit) << where;
      EXPECT_EQ(s.exit->kind, shows == "exit" ? Exit::Kind::Done : Exit::Kind::Chain) << where;
    } else {
      EXPECT_TRUE(s.screenHas(shows)) << where << " " << shows;
    }
  }
  // Beside the menu lines a click does nothing.
  for (auto [row, column] : {std::pair{10, 35}, {17, 35}, {13, 29}, {13, 50}}) {
    EditorSession s;
    s.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
    s.type(" ");
    s.platform.click(row, column);
    s.run();
    EXPECT_EQ(s.row(9, 30, 49), "\xB3    Select...     \xB3") << row << "," << column;
    EXPECT_FALSE(s.exit) << row << "," << column;
  }
}

TEST_F(OptionsTest, TheWholeMenu) {
  fromBrowser();
  run();
  EXPECT_EQ(row(1), shade(80));
  EXPECT_EQ(row(25), shade(80));
  const unsigned char desktop = attr(1, 1);
  const std::string lines[] = {
      bytes({218}) + std::string(18, '\xC4') + bytes({191}),
      "\xB3    Select...     \xB3",
      bytes({195}) + std::string(18, '\xC4') + bytes({180}),
      "\xB3 1. Exit to DOS   \xB3",
      "\xB3 2. Shell to DOS  \xB3",
      "\xB3 3. Exit to MELVO \xB3",
      "\xB3 4. Standard edit \xB3",
      "\xB3 5. Album edit    \xB3",
      "\xB3 6. Help Index    \xB3",
      bytes({192}) + std::string(18, '\xC4') + bytes({217}),
  };
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(row(8 + i, 30, 49), lines[i]) << 8 + i;
    EXPECT_EQ(attr(8 + i, 30), makeAttribute(0, 7)) << 8 + i;
    EXPECT_EQ(row(8 + i, 28, 29), shade(2)) << 8 + i;
    // The shadow: two columns from the second line down, then the row below.
    bool shadowed = i > 0;
    // The shadow changes only the attribute; the shade characters under it stay, so the text is
    // the same beside each line of the box.
    EXPECT_EQ(row(8 + i, 50, 51), shade(2)) << 8 + i;
    EXPECT_EQ(attr(8 + i, 50), shadowed ? makeAttribute(0, 0) : desktop) << 8 + i;
  }
  // The box starts at column 30 and its shadow two columns further right, so in the row below it
  // 31 is still desktop, 32 to 51 are shadow and 52 is desktop again.
  EXPECT_EQ(row(18, 30, 52), shade(23));
  EXPECT_EQ(attr(18, 31), desktop);
  for (int column = 32; column <= 51; ++column) EXPECT_EQ(attr(18, column), makeAttribute(0, 0)) << column;
  EXPECT_EQ(attr(18, 52), desktop);
  EXPECT_FALSE(platform.screen().cursorVisible());
  EXPECT_EQ(platform.screen().cursorRow(), 1);
  EXPECT_EQ(platform.screen().cursorColumn(), 1);
}

TEST_F(OptionsTest, TheReturnQuestion) {
  fromBrowser();
  type("4");
  esc();
  run();
  EXPECT_EQ(row(11, 27, 52), bytes({218}) + std::string(24, '\xC4') + bytes({191}));
  EXPECT_EQ(row(12, 27, 52), "\xB3" + std::string(24, ' ') + "\xB3");
  EXPECT_EQ(row(13, 27, 52), "\xB3 Return to MELVO? (Y/N) \xB3");
  EXPECT_EQ(row(15, 27, 52), bytes({192}) + std::string(24, '\xC4') + bytes({217}));
  EXPECT_EQ(attr(13, 30), makeAttribute(0, 7));
  EXPECT_EQ(attr(16, 29), makeAttribute(0, 0));  // the shadow over what was there
  EXPECT_EQ(row(16, 29, 29), " ");
  EXPECT_EQ(attr(12, 53), makeAttribute(0, 0));
}

TEST_F(OptionsTest, NoToTheQuestionGoesBackToTheArtists) {
  fromBrowser();
  type("4");
  type("AB");
  esc();
  type("n");
  run();
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(3, 3, 4), "AB");
  // The question's left border stood at column 27; blanks here mean that the covered screen was
  // put back.
  EXPECT_EQ(row(13, 27, 30), "    ");
  EXPECT_FALSE(drive.exists("SKIPTMP.MLV"));
}

// In row 13 the text "Return to MELVO? (Y/N)" starts at column 29, which puts the Y at 47, the
// slash at 48 and the N at 49. Each of the two letters is a zone one column wide, so 46, 48 and 50
// must leave the question waiting.
TEST(ReturnQuestion, ItsZones) {
  struct Case {
    int column;
    bool staysAsked;  // no zone: the question waits on
    bool chains;
  } cases[] = {{47, false, true}, {49, false, false}, {48, true, false}, {46, true, false}, {50, true, false}};
  for (const Case& c : cases) {
    EditorSession s;
    s.installProgram("MELVO.EXE");
    s.drive.writeCatalog({{"A", kAbba}});
    s.fromAlbumEditor();
    s.esc();
    s.platform.click(13, c.column, 2);  // any button
    s.run();
    EXPECT_EQ(s.exit.has_value(), c.chains) << c.column;
    EXPECT_EQ(s.row(13, 29, 44) == "Return to MELVO?", c.staysAsked) << c.column;
    if (!c.chains && !c.staysAsked) {
      EXPECT_EQ(s.row(1, 27, 52), "Enter artist name to edit.") << c.column;
    }
  }
}

TEST_F(OptionsTest, F1OnTheArtistScreenAndBackKeepsTheTypedName) {
  fromBrowser();
  type("4");
  type("AB");
  key(kF1);
  run();
  EXPECT_EQ(row(9, 30, 49), "\xB3    Select...     \xB3");

  // The screen can be read only where a run stopped. The first run stops at the menu, so a second
  // session repeats the keys and goes on with choice 4.
  EditorSession back;
  back.drive.writeCatalog({{"A", kAbba}});
  back.fromAlbumEditor();
  back.type("AB");
  back.key(kF1);
  back.type("4");
  back.run();
  EXPECT_EQ(back.row(3, 3, 4), "AB");
  EXPECT_EQ(back.row(1, 27, 52), "Enter artist name to edit.");
}

TEST_F(OptionsTest, TheHelpIndex) {
  writeHelp();
  fromBrowser();
  type("6");
  run();
  EXPECT_TRUE(screenHas("Select help topic"));
  EXPECT_TRUE(screenHas("ALBUM ADD/RENAME"));
}

TEST_F(OptionsTest, TheAlbumEditPrompt) {
  fromBrowser();
  type("5");
  run();
  EXPECT_EQ(row(3, 10, 68), "\xC9" + std::string(11, '\xCD') + "\xD1" + std::string(32, '\xCD') + "\xD1" +
                                std::string(12, '\xCD') + "\xBB");
  EXPECT_EQ(row(4, 10, 68), "\xBA ESC-cancel\xB3           ALBUM EDITOR         \xB3  F5-Help   \xBA");
  EXPECT_EQ(row(5, 10, 68), "\xC7" + std::string(11, '\xC4') + "\xD9" + std::string(32, ' ') + "\xC0" +
                                std::string(12, '\xC4') + "\xB6");
  EXPECT_EQ(row(6, 10, 68), "\xBA         Enter the album you wish to add or edit.        \xBA");
  EXPECT_EQ(row(7, 10, 11), "\xBA ");
  EXPECT_EQ(row(8, 10, 68), "\xC8" + std::string(57, '\xCD') + "\xBC");
  // The box covers columns 10 to 68, and the row below holds its shadow, moved two columns to the
  // right: 12 to 70, again 59 columns.
  EXPECT_EQ(row(9, 12, 70), std::string(59, '\xB0'));
  EXPECT_EQ(attr(9, 12), makeAttribute(0, 0));
  EXPECT_EQ(attr(7, 12), makeAttribute(7, 0));  // the entry field
  EXPECT_EQ(platform.screen().cursorRow(), 7);
  EXPECT_EQ(platform.screen().cursorColumn(), 12);
}

TEST_F(OptionsTest, TheAlbumEditorGetsTheTitleInUpperCase) {
  installProgram("varex");
  fromBrowser();
  type("5");
  type("zoot allures 2'z");
  type("\r");
  run();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->kind, Exit::Kind::Chain);
  EXPECT_EQ(exit->program, hostOf("varex"));
  EXPECT_EQ(exit->dosProgram, "C:\\MELVO\\varex.EXE");
  // The title goes in as a new first line, before the unchanged list of artists and counts.
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), "ZOOT ALLURES 2'Z\r\n" + kHanded);
  EXPECT_FALSE(drive.exists("SKIPTMP.MLV"));
  EXPECT_EQ(platform.shiftFlags(), 0x20);
  EXPECT_EQ(row(12, 30, 50), "\xB3   Please Wait...  \xB3");
  EXPECT_EQ(row(10, 30, 50), bytes({218}) + std::string(19, '\xC4') + bytes({191}));
  EXPECT_EQ(row(11, 30, 50), "\xB3" + std::string(19, ' ') + "\xB3");
  EXPECT_EQ(row(13, 30, 50), "\xB3" + std::string(19, ' ') + "\xB3");
  EXPECT_EQ(row(14, 30, 50), bytes({192}) + std::string(19, '\xC4') + bytes({217}));
  EXPECT_EQ(attr(12, 33), makeAttribute(0, 7));
  EXPECT_EQ(row(7), shade(80));  // the prompt is gone
  EXPECT_EQ(row(15, 30, 52), shade(23));
  // Column 1 of row 3 lies outside both boxes and their shadows, so its attribute stands for the
  // desktop. The waiting box spans columns 30 to 50, and its shadow in row 15 runs from 32 to 52.
  EXPECT_EQ(attr(15, 31), attr(3, 1));
  EXPECT_EQ(attr(15, 32), makeAttribute(0, 0));
  EXPECT_EQ(attr(15, 52), makeAttribute(0, 0));
  EXPECT_EQ(attr(10, 51), attr(3, 1));
  for (int r = 11; r <= 14; ++r) EXPECT_EQ(attr(r, 52), makeAttribute(0, 0)) << r;
  using Names = std::vector<std::string>;
  EXPECT_EQ(drive.list(""), (Names{"CATALOG", "CUSTOM.MLV", "MELVO"}));
  EXPECT_EQ(drive.list("MELVO"), (Names{"ARTLSTMP.MLV", "varex"}));
  EXPECT_EQ(drive.list("CATALOG"), (Names{"A", "DFE"}));
}

TEST_F(OptionsTest, FiftyTwoCharactersAndOneMoreStartTheAlbumEditor) {
  installProgram("varex");
  fromBrowser();
  type("5");
  // No Enter is typed: the 53rd character starts the album editor by itself and is dropped, so the
  // title handed over is A and 51 times B. The first-album question beeps at that point instead.
  type("A" + std::string(51, 'B') + "C");
  run();
  ASSERT_TRUE(exit);
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), "A" + std::string(51, 'B') + "\r\n" + kHanded);
}

TEST_F(OptionsTest, WhatThePromptTakes) {
  installProgram("varex");
  fromBrowser();
  type("5");
  // Nothing before the first letter; after it what the album question
  // takes: blanks and "!" to ";" but the comma.
  type(" '1,-zA b'9,;:/+-x\x01.!\"<");
  type("\r");
  run();
  ASSERT_TRUE(exit);
  // The characters before the z are dropped because no letter has come yet. After it the comma,
  // the control character and "<", which comes just after ";" in ASCII, are dropped, and the rest
  // is kept with its letters in upper case.
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), "ZA B'9;:/+-X.!\"\r\n" + kHanded);
}

TEST_F(OptionsTest, ABlankAtTheEndOfThePromptIsNotHandedOn) {
  installProgram("varex");
  fromBrowser();
  type("5");
  type("hits vol. 1  \r");
  run();
  ASSERT_TRUE(exit);
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), "HITS VOL. 1\r\n" + kHanded);
}

TEST_F(OptionsTest, ThePromptsZones) {
  for (int column : {11, 21}) {
    EditorSession s;
    s.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
    s.type(" 5X");
    s.platform.click(4, column);  // "ESC-cancel"
    s.run();
    EXPECT_EQ(s.row(9, 30, 49), "\xB3    Select...     \xB3") << column;
  }
  // Columns 10 and 68 are the box's borders, 22 and 55 its dividers. A click there must neither
  // cancel nor open the help, so the X stays in the entry field.
  for (int column : {10, 22, 55, 68}) {
    EditorSession s;
    s.writeHelp();
    s.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
    s.type(" 5X");
    s.platform.click(4, column);  // beside both zones
    s.run();
    EXPECT_EQ(s.row(7, 12, 13), "X ") << column;
  }
  EditorSession s;
  s.writeHelp();
  s.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
  s.type(" 5X");
  s.platform.click(4, 67);
  s.run();
  EXPECT_TRUE(s.screenHas(" Help on ALBUM EDIT PROMPT "));
}

TEST_F(OptionsTest, EscapeInThePromptGoesBackToTheMenu) {
  fromBrowser();
  type("5");
  type("X");
  esc();
  run();
  EXPECT_EQ(row(9, 30, 49), "\xB3    Select...     \xB3");
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
}

TEST_F(OptionsTest, EnterWithoutATitleShowsTheHelp) {
  writeHelp();
  fromBrowser();
  type("5");
  type("\r");
  run();
  EXPECT_TRUE(screenHas(" Help on ALBUM EDIT PROMPT "));

  EditorSession zone;
  zone.writeHelp();
  zone.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
  zone.type(" 5");
  zone.platform.click(4, 60);  // "F5-Help"
  zone.run();
  EXPECT_TRUE(zone.screenHas(" Help on ALBUM EDIT PROMPT "));
}

TEST_F(OptionsTest, AMissingProgramIsReportedAndNothingIsWritten) {
  // No program was installed, so MELVO.EXE is missing. The editor has to notice this before it
  // writes either hand-off file, since it goes on running afterwards.
  fromBrowser();
  type("3");
  run();
  EXPECT_FALSE(exit);
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(pausedRow(0, 25, 1, 32), "I can't find C:\\MELVO\\MELVO.EXE!");
  EXPECT_FALSE(drive.exists("SKIPTMP.MLV"));
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
  EXPECT_EQ(row(9, 30, 49), "\xB3    Select...     \xB3");  // the menu again
  // The editor is still running, so its own flags are in force; 0x20 here would mean that they
  // were given back too early.
  EXPECT_EQ(platform.shiftFlags(), 0x40);
}

}  // namespace
}  // namespace melvo::testing
