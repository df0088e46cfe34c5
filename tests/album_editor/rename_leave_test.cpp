// The album rename over every letter file, and the two ways out.
#include <gtest/gtest.h>

#include <filesystem>

#include "album_fixture.h"
#include "album_run.h"

namespace melvo::testing {
namespace {

// Runs the whole album editor on scripted keys and clicks, then checks the screen, the letter
// files and the way the program ended. The script and the faults to inject are set first, start()
// plays them, and the checks read what is left behind. The rename tests go through three steps,
// the name field, the Y/N question and the rewriting of the letter files, and stop the script at
// the step they look at. The leave tests depend on the hand-off file: without it Escape ends the
// program, with it the editor asks about a return to katlog.
const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ARRIVAL", "MIX", ""});
// The number behind a song is the position, counted from 0, of its album in the list after
// **AL%**. In kAbba, SOS with 1 is on MIX and WATERLOO with 0 is on ARRIVAL.
const std::string kAsia = crlf({"ASIA, ", "HEAT OF THE MOMENT,  0", "**AL%**", "MIX", ""});
// The two blanks in this header are deliberate: a rewritten file has BEATLES, THE with one blank,
// so a comparison with kBeatles also shows that the file was left alone.
const std::string kBeatles = crlf({"BEATLES,  THE", "HELP,  0", "**AL%**", "MIX", ""});

// start() hides AlbumRun::start, so a test that wants another album has to name the base class, as
// in verify.AlbumRun::start({album}).
struct MixRun : AlbumRun {
  MixRun() { drive.writeCatalog({{"A", kAbba + kAsia}, {"B", kBeatles}, {"C", ""}}); }
  void start() { AlbumRun::start({"MIX"}); }
};

TEST(RenameTest, ScreenAndTyping) {
  MixRun run;
  run.key(kF2);
  run.platform.type(" ,1");                // nothing may begin the name
  // The second blank and the comma are dropped and the backspace takes the 2 away, which leaves
  // BEST OF 1.3.
  run.platform.type("best  of, 1.2\b3");   // one blank at a time, no comma
  run.start();
  EXPECT_EQ(run.row(1, 31, 48), "Rename album mode.");
  EXPECT_EQ(run.attr(1, 31), makeAttribute(0, 7));
  // The literal is in two parts because a hex escape takes in the hex digits that follow it, and
  // the E of Enter is one.
  EXPECT_EQ(run.row(2, 26, 53), "\xB0" "Enter the new name for MIX\xB0");
  EXPECT_EQ(run.row(3, 1, 16), "\xB0\xB0" "BEST OF 1.3   ");
  EXPECT_EQ(run.attr(3, 3), makeAttribute(7, 0));
  EXPECT_EQ(run.row(4), std::string(20, '\xB0') + "ESC  cancel" + std::string(20, '\xB0') + "F5  Help" +
                            std::string(21, '\xB0'));
  EXPECT_EQ(trimmed(run.row(8, 2, 79)), "");
  EXPECT_EQ(run.row(7, 40, 40), "\xC2");
  // The field starts at column 3 and BEST OF 1.3 has 11 characters, so the cursor stands at 3 + 11
  // = 14.
  EXPECT_EQ(run.platform.screen().cursorColumn(), 14);
}

TEST(RenameTest, NameOfFiftyFiveCharactersTakesNoMore) {
  MixRun run;
  run.key(kF2);
  run.platform.type(std::string(55, 'N') + "XY");
  run.start();
  EXPECT_EQ(run.row(3, 3, 59), std::string(55, 'N') + "  ");
  // The X and the Y are refused with one beep apiece; the 55 characters before them fill columns 3
  // to 57.
  EXPECT_EQ(run.platform.beeps(), 2);
}

TEST(RenameTest, EveryLetterFileGetsTheNewName) {
  MixRun run;
  run.key(kF2);
  // Enter ends the name and y answers the question that follows; without the y no file would be
  // rewritten.
  run.platform.type("arrival\ry");
  run.start();
  // ABBA had both names: its songs of MIX joined its ARRIVAL. Header lines
  // are in their normal form.
  EXPECT_EQ(run.file("CATALOG/A"),
            crlf({"ABBA, ", "SOS,  0", "WATERLOO,  0", "**AL%**", "ARRIVAL", ""}) +
                crlf({"ASIA, ", "HEAT OF THE MOMENT,  0", "**AL%**", "ARRIVAL", ""}));
  EXPECT_EQ(run.file("CATALOG/B"), crlf({"BEATLES, THE", "HELP,  0", "**AL%**", "ARRIVAL", ""}));
  EXPECT_EQ(run.file("CATALOG/C"), "");
  EXPECT_EQ(run.file("CATALOG/DFE"), "A\r\nB\r\nC\r\n");
  // The full directory is compared, so a working file left behind by the rename would fail here.
  EXPECT_EQ(run.drive.list("CATALOG"), (std::vector<std::string>{"A", "B", "C", "DFE"}));
  // The edit screen again, with the new name centred.
  EXPECT_EQ(run.row(6), "\xBA" + std::string(34, ' ') + "ARRIVAL" + std::string(37, ' ') + "\xBA");
  EXPECT_EQ(trimmed(run.row(8, 3, 38)), "SOS");
  // ABBA's WATERLOO was on ARRIVAL already: the album is read again.
  EXPECT_EQ(trimmed(run.row(9, 3, 38)), "WATERLOO");
  EXPECT_EQ(trimmed(run.row(10, 42, 79)), "ASIA");
  EXPECT_EQ(trimmed(run.row(11, 42, 79)), "BEATLES, THE");
  EXPECT_EQ(run.row(2, 3, 9), "Song  =");
  EXPECT_EQ(run.platform.screen().cursorRow(), 2);
  // The highlight is on the new line, after the four songs.
  EXPECT_NE(run.attr(12, 3), run.attr(11, 3));
}

// Renamed onto a title of 320 songs, the album is read again and says
// that not all of them can be shown.
TEST(RenameTest, MergedAlbumTooLargeForTheTableSaysSo) {
  AlbumRun run;
  std::string letter;
  // Four artists with 80 songs make 320 on BOX SET, and HELP from letter B makes 321. Spreading
  // them keeps each artist under the limit of 201 songs, so it is the table of 301 lines that
  // overflows and not a block.
  for (int a = 0; a < 4; ++a) {
    letter += "ARTIST" + std::to_string(a) + ", \r\n";
    for (int s = 0; s < 80; ++s) letter += "SONG " + std::to_string(a * 100 + s) + ",  0\r\n";
    letter += "**AL%**\r\nBOX SET\r\n\r\n";
  }
  run.drive.writeCatalog({{"A", letter}, {"B", kBeatles}});
  run.key(kF2);
  run.platform.type("box set\ry");
  run.start({"MIX"});
  EXPECT_EQ(run.platform.beeps(), 1);
  EXPECT_NE(run.row(11).find("This album has 321 songs; only the first 301"), std::string::npos);
  EXPECT_EQ(run.file("CATALOG/B"), crlf({"BEATLES, THE", "HELP,  0", "**AL%**", "BOX SET", ""}));
}

TEST(RenameTest, BlankAtTheEndOfTheNewNameIsNotKept) {
  MixRun run;
  run.key(kF2);
  run.platform.type("hits \ry");
  // Adding a song after the rename makes the editor write the title it holds in memory; a blank
  // kept there would show up as a second album in the BOWIE block.
  run.platform.type("tune\rbowie\r");
  run.start();
  EXPECT_EQ(run.file("CATALOG/B"),
            crlf({"BEATLES, THE", "HELP,  0", "**AL%**", "HITS", "", "BOWIE, ", "TUNE, 0", "**AL%**", "HITS", ""}));
  EXPECT_EQ(run.row(6, 37, 41), " HITS");
  EXPECT_EQ(run.row(6, 42, 44), "   ");
}

// A block a hand-edited file took past the limits is never written, so
// an album it lists keeps its name everywhere, and a notice says why.
TEST(RenameTest, AnAlbumOfABlockOverTheLimitsKeepsItsName) {
  for (const char* fixture : {"O-205-songs", "O-55-albums"}) {
    SCOPED_TRACE(fixture);
    const std::string over = sourceFile(std::string("tests/fixtures/over-limits/") + fixture);
    const std::string album = std::string(fixture) == "O-205-songs" ? "ALPHA" : "ALBUM 54";
    // This block is well within the limits. It has to stay as it is too, or the album would go by
    // two names in the catalog.
    const std::string other = crlf({"ABBA, ", "SOS,  0", "**AL%**", album, ""});
    AlbumRun run;
    run.drive.writeCatalog({{"A", other}, {"O", over}});
    run.key(kF2);
    run.platform.type("renamed\ry");
    run.start({album});
    EXPECT_EQ(run.file("CATALOG/O"), over);
    EXPECT_EQ(run.file("CATALOG/A"), other);
    const std::string artist = std::string(fixture) == "O-205-songs" ? "OVERSONG" : "OVERALBUM";
    bool told = false;
    // The notice is looked for by its middle line, with the artist on the row above and the
    // outcome on the row below, so its exact place on the screen does not matter.
    for (int r = 10; r <= 13; ++r)
      told |= run.row(r).find("in letter file O is over the limits of 201 songs and 51 albums;") !=
                  std::string::npos &&
              run.row(r - 1).find(" " + artist + " ") != std::string::npos &&
              run.row(r + 1).find("the album keeps its old name.") != std::string::npos;
    EXPECT_TRUE(told);
  }
}

TEST(RenameTest, RenameBoxShowsBothNames) {
  MixRun run;
  // New contents go to a .tmp file first. Failing B's alone lets A be rewritten before the rename
  // breaks off, which is the case where A has to be put back.
  run.platform.failWrite = [](const std::string& path) { return path.find("\\B.tmp") != std::string::npos; };
  run.key(kF2);
  run.platform.type("golden oldies\ry");
  run.start();
  // w = 13 + 10 columns from column 28; the letter at row 4, column 41.
  EXPECT_EQ(run.row(1, 27, 51), "\xB0Renaming MIX           \xB0");
  EXPECT_EQ(run.row(2, 28, 50), "To       GOLDEN OLDIES ");
  // It stops at the file that could not be written.
  EXPECT_EQ(run.row(4, 18, 60), "Currently changing the B file, please wait.");
  EXPECT_EQ(run.attr(4, 18), makeAttribute(0, 7));
  // The answer is still to be seen on the row below the question.
  EXPECT_EQ(run.row(13, 1, 2), " y");
  // One file could not be written: A, written before it, is put back too.
  EXPECT_EQ(run.file("CATALOG/B"), kBeatles);
  EXPECT_EQ(run.file("CATALOG/A"), kAbba + kAsia);
  EXPECT_NE(run.row(11).find("Letter file B could not be rewritten;"), std::string::npos);
  EXPECT_NE(run.row(12).find("the album keeps its old name."), std::string::npos);
}

// An album from the command line can be longer than a row: its texts are
// cut at the frame and the screen's edge, never drawn over them.
TEST(RenameTest, ALongAlbumFromTheCommandLineStaysInsideTheRows) {
  const std::string album(90, 'L');
  MixRun verify;
  verify.key(kF2);
  verify.platform.type("x\r");
  verify.AlbumRun::start({album});
  EXPECT_EQ(verify.row(2, 1, 23), "Enter the new name for ");
  // The frame takes 2 of the 80 columns and the text before the name 10, so 68 of the 90 letters
  // fit.
  EXPECT_EQ(verify.row(9), "\xBA   Rename " + std::string(68, 'L') + "\xBA");
  EXPECT_EQ(verify.row(10, 5, 12), "To     X");

  MixRun renaming;
  // With the .tmp writes failing, the rename stops while its box is up, so rows 1 and 2 can be
  // read after the run.
  renaming.platform.failWrite = [](const std::string& path) { return path.find(".tmp") != std::string::npos; };
  renaming.key(kF2);
  renaming.platform.type("x\ry");
  renaming.AlbumRun::start({album});
  // There is no frame on this row: 9 columns go to the text before the name and 71 letters fill
  // the rest.
  EXPECT_EQ(renaming.row(1), "Renaming " + std::string(71, 'L'));
  EXPECT_EQ(renaming.row(2, 1, 11), "To       X ");
}

TEST(RenameTest, NoToTheVerificationKeepsTheNameAndEscapeEmptiesIt) {
  MixRun run;
  run.key(kF2);
  run.platform.type("hits\r");
  run.start();
  EXPECT_EQ(run.row(9, 5, 14), "Rename MIX");
  EXPECT_EQ(run.row(10, 5, 15), "To     HITS");
  EXPECT_EQ(run.row(12, 4, 52), "Verify--is that really what you want to do? (Y/N)");
  EXPECT_EQ(run.attr(12, 4), makeAttribute(7, 0));

  MixRun no;
  no.key(kF2);
  // The n leads back to the name field with HITS still in it, not to the edit screen.
  no.platform.type("hits\rn");
  no.start();
  EXPECT_EQ(no.row(3, 3, 7), "HITS ");
  EXPECT_EQ(trimmed(no.row(12, 2, 79)), "");

  MixRun cancel;
  cancel.key(kF2);
  cancel.platform.type("hits\rn\x1b");
  // Opening the rename again after Escape shows that the cancelled name was thrown away and not
  // kept for the next time.
  cancel.key(kF2);
  cancel.start();
  EXPECT_EQ(cancel.row(3, 3, 7), "     ");
  EXPECT_EQ(cancel.file("CATALOG/A"), kAbba + kAsia);
}

TEST(RenameTest, ClicksOnTheMenuAndTheAnswer) {
  MixRun run;
  run.platform.click(1, 33);  // F2 and its label
  run.platform.type("hits\r");
  // The question fills columns 4 to 52 and ends in (Y/N), which puts the Y at column 49.
  run.platform.click(12, 49);  // the Y
  run.start();
  EXPECT_NE(run.file("CATALOG/B").find("HITS"), std::string::npos);
  EXPECT_EQ(run.row(6, 38, 41), "HITS");
  MixRun cancel;
  cancel.platform.click(1, 33);
  cancel.platform.type("hits");
  // The label starts at column 21, so column 25 is a blank between ESC and cancel: the gap belongs
  // to the label as well.
  cancel.platform.click(4, 25);  // ESC  cancel
  cancel.start();
  EXPECT_EQ(cancel.row(6, 38, 40), "MIX");
}

TEST(RenameTest, HelpKeepsTheTypedName) {
  MixRun run;
  run.drive.write("MELVO/KATLOG.HLP", crlf({"**RENAME ALBUM (VAREX)**", "Type the new name."}));
  run.key(kF2);
  run.platform.type("hits");
  run.key(kF5);
  run.start();
  EXPECT_EQ(run.row(3, 3, 20), "Type the new name.");
  MixRun back;
  back.drive.write("MELVO/KATLOG.HLP", crlf({"**RENAME ALBUM (VAREX)**", "Type the new name."}));
  back.key(kF2);
  back.platform.type("hits");
  back.key(kF5);
  // The x closes the help and goes no further; if it reached the field, the name would be HITSX.
  back.platform.type("x");
  back.start();
  EXPECT_EQ(back.row(1, 31, 48), "Rename album mode.");
  EXPECT_EQ(back.row(3, 3, 7), "HITS ");
}

TEST(LeaveTest, FromDosTheThankYouLine) {
  MixRun run;
  // The flags are set before the run so that the check at the end can tell whether leaving the
  // editor puts them back.
  run.platform.setShiftFlags(0x21);
  run.platform.type("\x1b");
  run.start();
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.exit->kind, Exit::Kind::Done);
  EXPECT_EQ(run.row(1), "Thank you for using VAREX!" + std::string(54, ' '));
  EXPECT_EQ(run.platform.screen().console().at(0).text, "Thank you for using VAREX!");
  EXPECT_EQ(run.platform.shiftFlags(), 0x21);
  EXPECT_FALSE(run.drive.exists("RTFA.TMP"));
}

// The hand-off file holds the album, the artists, the ** line and then the letters with their
// number of artists: ABBA and ASIA make 2 for A, BEATLES makes 1 for B.
struct FromKatlog : MixRun {
  FromKatlog() {
    drive.write("MELVO/ARTLSTMP.MLV", crlf({"MIX", "ABBA, ", "ASIA, ", "BEATLES, THE", "**", "A,  2 ", "B,  1 "}));
  }
  // katlog names the album in the file alone, never on the command line.
  void start() { AlbumRun::start(); }
  // Puts an executable file where the editor looks for katlog. It is a separate step because a
  // test that leaves it out gets the ending for a missing program.
  void withKatlog() {
    drive.write("MELVO/katlog", "#!/bin/sh\n");
    std::filesystem::permissions(drive.root() + "/MELVO/katlog", std::filesystem::perms::owner_all);
  }
};

TEST(LeaveTest, FromKatlogAnythingButYesStays) {
  FromKatlog run;
  run.withKatlog();
  run.platform.type("\x1b");
  run.start();
  EXPECT_EQ(run.row(10, 25, 54), "\xDA" + std::string(28, '\xC4') + "\xBF");
  EXPECT_EQ(run.row(12, 25, 54), "\xB3  Return to KATLOG? (Y/N)   \xB3");
  EXPECT_EQ(run.attr(12, 30), makeAttribute(0, 7));
  // This cell and the next one checked lie outside the box, below it and two columns to its right,
  // where its shadow falls.
  EXPECT_EQ(run.attr(15, 27), makeAttribute(0, 0));
  EXPECT_EQ(run.attr(11, 56), makeAttribute(0, 0));
  FromKatlog stay;
  stay.withKatlog();
  stay.platform.type("\x1bx");
  stay.start();
  EXPECT_FALSE(stay.exit);
  EXPECT_EQ(trimmed(stay.row(12, 2, 38)), "");
  EXPECT_EQ(stay.row(8, 3, 5), "SOS");
}

TEST(LeaveTest, FromKatlogYesMarksTheReturnAndChains) {
  FromKatlog run;
  run.withKatlog();
  run.platform.setShiftFlags(0x03);
  run.platform.type("\x1b");
  // The box starts at column 25 and the Y of (Y/N) is 22 columns further on, at 47.
  run.platform.click(12, 47);
  run.start();
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.exit->kind, Exit::Kind::Chain);
  // The exit carries the program twice: the path on the host, which can be run, and the DOS name,
  // which is what messages show.
  EXPECT_EQ(run.exit->program, run.drive.root() + "/MELVO/katlog");
  EXPECT_EQ(run.exit->dosProgram, "C:\\MELVO\\katlog.exe");
  EXPECT_TRUE(run.exit->args.empty());
  // The marker has no contents; the file being there is the whole message.
  EXPECT_EQ(run.file("RTFA.TMP"), "");
  EXPECT_EQ(run.platform.shiftFlags(), 0x03);
  EXPECT_EQ(run.row(12, 28, 50), "Loading, please wait...");
  // Nothing else is handed over.
  EXPECT_FALSE(run.drive.exists("MELVO/ARTLSTMP.MLV"));
}

TEST(LeaveTest, MissingKatlogIsSaidAndEndsTheProgram) {
  FromKatlog run;
  run.platform.type("\x1by");
  run.start();
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.exit->kind, Exit::Kind::Done);
  EXPECT_EQ(run.platform.screen().console().at(0).text, "I can't find C:\\MELVO\\katlog.exe, program terminated!");
  EXPECT_EQ(run.platform.beeps(), 1);
  // No marker may stay behind when the return fails, since no katlog was started to take it.
  EXPECT_FALSE(run.drive.exists("RTFA.TMP"));
}

}  // namespace
}  // namespace melvo::testing
