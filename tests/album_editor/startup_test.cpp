// Start-up: the information text, settings, the hand-off file or DFE, the
// album from the command line or the prompt, and the scan.
#include <gtest/gtest.h>

#include "album_fixture.h"
#include "album_run.h"
#include "kit/screen_kit.h"

namespace melvo::testing {
namespace {

// Starts the album editor under different command lines, settings and catalog files and checks
// what it prints, which songs it lists and which files it removes. The album comes from the
// hand-off file, the command line or the prompt, the letters to scan from the hand-off file or
// DFE, and the scan fills the list that listedLines reads back. Endings before the edit screen are
// checked through consoleLines, which joins the console pieces up to each line end. Its result has
// at least one entry, and the last one is the line still open, often empty.
std::vector<std::string> consoleLines(ScriptedPlatform& platform) {
  std::vector<std::string> lines(1);
  for (const ConsoleText& piece : platform.screen().console()) {
    lines.back() += piece.text;
    if (piece.endsLine) lines.emplace_back();
  }
  return lines;
}

// The songs and artists the edit screen lists, row by row from row 8.
std::vector<std::string> listedLines(AlbumRun& run, int count) {
  // A row without a song comes out as " | ". The tests ask for one row more than they expect
  // songs, which proves that the list ends there.
  std::vector<std::string> lines;
  for (int r = 8; r < 8 + count; ++r)
    lines.push_back(trimmed(run.row(r, 3, 38)) + " | " + trimmed(run.row(r, 42, 78)));
  return lines;
}

TEST(StartUpTest, InformationTextLeavesTheShiftFlags) {
  AlbumRun run;
  run.platform.setShiftFlags(0x12);
  run.start({"/?"});
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.exit->kind, Exit::Kind::Done);
  EXPECT_EQ(run.platform.shiftFlags(), 0x12);
  std::vector<std::string> lines = consoleLines(run.platform);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "VAREX version 2.1");
  EXPECT_EQ(lines[2], "  This is the album editor for MELVO 2.2.  You may also use it directly from DOS.");
  EXPECT_EQ(lines[3], "Command format:   VAREX {AlbumToEdit}        (album to edit is optional)");
  EXPECT_EQ(lines[4], "Note: CUSTOM.MLV must be in the root directory to run this.");
  for (const ConsoleText& piece : run.platform.screen().console())
    if (!piece.text.empty()) {
      // The version line is the one that begins with V and is bright; the other texts have the
      // normal colour. Empty pieces are passed over because they have no first character to look
      // at.
      EXPECT_EQ(piece.attr, makeAttribute(piece.text[0] == 'V' ? 15 : 7, 0));
    }
  // The information text ends the program before the mouse is touched.
  EXPECT_EQ(run.platform.count(Recorded::Kind::MouseReset), 0);
}

TEST(StartUpTest, FromKatlogTheHandOffNamesTheAlbumAndGoes) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  // The letters come from the hand-off file, not from DFE.
  run.drive.write("CATALOG/DFE", "A\r\n");
  // AHA and BLONDIE are named here but give no line below: the file says where to look, and the
  // songs themselves come from the scan of the letter files.
  run.drive.write("MELVO/ARTLSTMP.MLV",
                  crlf({"SUMMER HITS", "ABBA, ", "AHA, ", "BEATLES, THE", "BLONDIE, ", "**", "A,  2 ", "B,  2 "}));
  run.start();
  EXPECT_FALSE(run.drive.exists("MELVO/ARTLSTMP.MLV"));
  // trimmed() leaves the blanks in front, so the 32 of them after column 2 fix the title's first
  // column at 34.
  EXPECT_EQ(trimmed(run.row(6, 2, 79)), std::string(32, ' ') + "SUMMER HITS");
  EXPECT_EQ(listedLines(run, 4), (std::vector<std::string>{"DANCING QUEEN | ABBA", "WATERLOO | ABBA",
                                                           "HELP | BEATLES, THE", " | "}));
}

TEST(StartUpTest, HandOffWithoutAnAlbumAsksForOne) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  // The empty first line means that no album was chosen. The letters after ** still count: A is
  // scanned before B, which is why DANCING QUEEN and not HELP is on row 8.
  run.drive.write("MELVO/ARTLSTMP.MLV", crlf({"", "ABBA, ", "**", "A,  2 ", "B,  2 "}));
  run.platform.type("summer hits\r");
  run.start();
  EXPECT_FALSE(run.drive.exists("MELVO/ARTLSTMP.MLV"));
  EXPECT_EQ(run.row(6, 34, 44), "SUMMER HITS");
  EXPECT_EQ(run.row(8, 3, 15), "DANCING QUEEN");
}

// The album prompt reads only the keyboard: a click on the first song's
// row made while typing does not move the highlight there from the empty
// line at the end, where the edit screen starts.
TEST(StartUpTest, AClickWhileTheAlbumIsTypedIsLost) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  run.drive.write("MELVO/ARTLSTMP.MLV", crlf({"", "ABBA, ", "**", "A,  2 ", "B,  2 "}));
  run.platform.type("summer");
  // The click falls between two parts of the typed title, so it is waiting while the prompt reads
  // keys.
  run.platform.click(8, 10);
  run.platform.type(" hits\r");
  run.start();
  EXPECT_EQ(run.row(8, 3, 15), "DANCING QUEEN");
  EXPECT_NE(run.attr(8, 3), makeAttribute(0, 7));
  // The three songs take rows 8 to 10, which leaves row 11 for the empty line.
  EXPECT_EQ(run.attr(11, 3), makeAttribute(0, 7));
}

TEST(StartUpTest, CommandLineWordsMakeTheAlbumInUpperCase) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  run.start({"summer", "hits"});
  EXPECT_EQ(run.row(6, 34, 44), "SUMMER HITS");
  // Without a hand-off file the letters come in the order of DFE, here B before A, so the song of
  // the BEATLES leads.
  EXPECT_EQ(listedLines(run, 4), (std::vector<std::string>{"HELP | BEATLES, THE", "DANCING QUEEN | ABBA",
                                                           "WATERLOO | ABBA", " | "}));
  // The cursor waits on the new line in the song field.
  EXPECT_EQ(run.row(11, 3, 22), std::string(20, ' '));
  EXPECT_EQ(run.attr(11, 3), makeAttribute(0, 7));
  // The label of the field in use is highlighted too. It fills columns 3 to 9, and the cursor
  // waits right behind it at column 10.
  EXPECT_EQ(run.attr(2, 3), makeAttribute(0, 7));
  EXPECT_EQ(run.platform.screen().cursorRow(), 2);
  EXPECT_EQ(run.platform.screen().cursorColumn(), 10);
}

TEST(StartUpTest, NoCommaCanBeInAnAlbumLine) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  // A comma separates fields in the letter files, so a title with one could not be read back
  // whole; it is dropped and the rest is kept.
  run.start({"summer,", "hits"});
  EXPECT_EQ(trimmed(run.row(6, 2, 79)), std::string(32, ' ') + "SUMMER HITS");
  EXPECT_EQ(run.row(8, 3, 6), "HELP");
}

// The command line and the prompt take what the editor's album question
// takes, so that every stored title can be edited here.
TEST(StartUpTest, CommandLineAndPromptTakeWhatTheAlbumQuestionTakes) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;  // on the prompt, when there are no args
    std::string album;
  };
  // In the second case '74: disappears completely, as it has no letter to begin the title with.
  // After that the comma in f,g and the < in h<i are dropped, which gives FG and HI, while / ! - ;
  // and the quotes stay.
  const std::vector<Case> cases = {
      {{"hits", "vol.", "1"}, "", "HITS VOL. 1"},
      {{"'74:", "a/b!", "c-d;", "\"e\"", "f,g", "h<i"}, "", "A/B! C-D; \"E\" FG HI"},  // nothing but a letter first
      {{"hits", "vol.", "1", "", " "}, "", "HITS VOL. 1"},  // no blank at the end
      {{}, "1 'hits vol. 1: a/b!,<\r", "HITS VOL. 1: A/B!"},
      {{}, "hits vol. 1  \r", "HITS VOL. 1"},
  };
  for (const Case& c : cases) {
    AlbumRun run;
    // The title is stored exactly as expected, so SOS can appear only if the cleaned-up input
    // matches it to the letter.
    run.drive.writeCatalog({{"A", crlf({"ABBA, ", "SOS,  0", "**AL%**", c.album, ""})}});
    run.platform.type(c.typed);
    run.start(c.args);
    EXPECT_EQ(trimmed(run.row(6, 2, 79)),
              std::string(static_cast<size_t>(centreColumn(static_cast<int>(c.album.size())) - 2), ' ') + c.album)
        << c.album;
    EXPECT_EQ(trimmed(run.row(8, 3, 38)), "SOS") << c.album;  // the stored title was found
  }
}

TEST(StartUpTest, BlankAtTheEndOfThePromptIsNotPartOfTheAlbum) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  // The song added after the prompt makes the editor write the title to disk, where a blank kept
  // at its end would show.
  run.platform.type("summer hits \rtune\rblondie\r");
  run.start();
  EXPECT_EQ(listedLines(run, 5), (std::vector<std::string>{"HELP | BEATLES, THE", "DANCING QUEEN | ABBA",
                                                           "WATERLOO | ABBA", "TUNE | BLONDIE", " | "}));
  // SUMMER HITS stands behind ATOMIC in BLONDIE's list, at position 1 counted from 0, and TUNE
  // gets that number.
  EXPECT_EQ(run.file("CATALOG/B"),
            crlf({"BEATLES, THE", "HELP,  0", "YESTERDAY,  1", "**AL%**", "SUMMER HITS", "YESTERDAY AND TODAY", "",
                  "BLONDIE, ", "CALL ME,  0 ", "TUNE,  1 ", "**AL%**", "ATOMIC", "SUMMER HITS", ""}));
}

TEST(StartUpTest, LoadingLineThenTheMarkerFileGoes) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  // A letter listed in DFE without a file holds nothing.
  run.drive.write("CATALOG/DFE", "Q\r\nB\r\nA\r\n");
  // The marker is empty and is removed during start-up whatever album is edited.
  run.drive.write("DELSGTMP.MLV", "");
  run.start({"summer hits"});
  EXPECT_FALSE(run.drive.exists("DELSGTMP.MLV"));
  EXPECT_EQ(run.platform.screen().console().at(0).text, "Loading VAREX 2.1. . .");
  EXPECT_EQ(run.row(8, 3, 6), "HELP");
}

TEST(StartUpTest, PromptTakesLettersFirstAndNoMoreThanFiftyTwo) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  // None of these may begin a title, Enter on an empty field does not start the scan, and the
  // backspace finds nothing to take away. F5 does nothing here either, so the z is the first
  // character to be accepted.
  run.platform.type("1 '\r\b");
  run.platform.extended(kF5);
  run.platform.type("z");
  run.start();
  EXPECT_EQ(run.row(2, 15, 68), "This is the album editor.  Its pourpose is to simplify");
  EXPECT_EQ(run.row(6, 12, 66), "editer.  Please type the album you wish to add or edit.");
  EXPECT_EQ(run.attr(2, 10), makeAttribute(7, 0));
  // The field is drawn 60 columns wide, from 10 to 69, although it takes no more than 52
  // characters.
  EXPECT_EQ(run.row(8, 10, 69), "Z" + std::string(59, ' '));
  EXPECT_EQ(run.attr(8, 69), makeAttribute(7, 0));
  EXPECT_EQ(run.row(1), std::string(80, '\xB0'));
}

TEST(StartUpTest, FiftyThirdCharacterStartsTheScanWithFiftyTwo) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  const std::string typed = "summer hits 1 2 3 4 5 6 7 8 9 0 one two three fou'rs";  // 52
  ASSERT_EQ(typed.size(), 52u);
  // No Enter is typed: the 53rd character ends the input in its place and is itself lost.
  run.platform.type(typed + "x");
  run.start();
  std::string album = "SUMMER HITS 1 2 3 4 5 6 7 8 9 0 ONE TWO THREE FOU'RS";
  EXPECT_EQ(run.row(6, 14, 65), album);
  // The title ends at column 65, so an x that had been taken in would stand in these blanks.
  EXPECT_EQ(run.row(6, 66, 79), std::string(14, ' '));
}

TEST(StartUpTest, EscapeOnThePromptEndsQuietly) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  run.platform.setShiftFlags(0x20);
  run.platform.type("AB\x1b");
  run.start();
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.platform.shiftFlags(), 0x20);
  EXPECT_EQ(run.platform.beeps(), 0);
  // On the prompt this row is filled with \xB0, so an empty row means that the screen was cleared
  // on the way out.
  EXPECT_EQ(trimmed(run.row(1)), "");
}

TEST(StartUpTest, MissingSettingsFile) {
  AlbumRun run;
  run.drive.remove("CUSTOM.MLV");
  run.platform.setShiftFlags(0x00);
  run.start({"X"});
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.platform.beeps(), 1);
  std::vector<std::string> lines = consoleLines(run.platform);
  // consoleLines can return more than the message, such as the open line after it, so the result
  // is cut to the three lines compared.
  lines.resize(3);
  EXPECT_EQ(lines, missingSettingsLines(run.drive.root()));
  EXPECT_EQ(run.platform.shiftFlags(), 0x00);
}

TEST(StartUpTest, MalformedSettingsFile) {
  AlbumRun run;
  run.drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 ", "1, 2, 3"});
  run.start({"X"});
  ASSERT_TRUE(run.exit);
  EXPECT_EQ(run.platform.beeps(), 1);
  EXPECT_EQ(consoleLines(run.platform).front(),
            "The \\CUSTOM.MLV file was not the correct format, program terminated!");
}

TEST(StartUpTest, MissingDfe) {
  AlbumRun run;
  // There is no hand-off file in this run, so DFE is the one source for the letters and the
  // program cannot go on without it, even with an album given.
  run.drive.remove("CATALOG/DFE");
  run.start({"X"});
  ASSERT_TRUE(run.exit);
  std::vector<std::string> lines = consoleLines(run.platform);
  EXPECT_EQ(lines[0], "C:\\CATALOG\\DFE was not found, it should contain the names of");
  EXPECT_EQ(lines[1], "existing letter files. Program terminated!");
  EXPECT_EQ(run.platform.beeps(), 1);
}

TEST(StartUpTest, BlockOfFiftyOneAlbumsIsFollowedByTheNext) {
  AlbumRun run;
  std::vector<std::string> big = {"BIG, "};
  // The songs get the album numbers 0, 25 and 50. MIX is the last of the 51 albums, at position
  // 50, so SONG 2 is the one that belongs to it.
  for (int s = 0; s < 3; ++s) big.push_back("SONG " + std::to_string(s) + ",  " + std::to_string(s * 25));
  big.push_back("**AL%**");
  for (int j = 0; j < 51; ++j) big.push_back(j == 50 ? "MIX" : "ALBUM " + std::to_string(j));
  big.push_back("");
  // This block follows directly on the full one. A reader that stopped too early or too late in
  // the 51 albums would lose ALONE.
  std::vector<std::string> next = {"BLUE, ", "ALONE,  0", "**AL%**", "MIX", ""};
  big.insert(big.end(), next.begin(), next.end());
  run.drive.writeCatalog({{"B", crlf(big)}});
  run.start({"MIX"});
  EXPECT_EQ(listedLines(run, 3), (std::vector<std::string>{"SONG 2 | BIG", "ALONE | BLUE", " | "}));
}

TEST(StartUpTest, ScanComparesFieldsAsTheReadersGiveThem) {
  AlbumRun run;
  // Blanks and quotes around a title do not count, so MAX and MEG match. MEL does not: there MIX
  // is a song, and MIXED and MIX TAPE only begin like the title. MOE has MIX at position 1, which
  // brings in FOUR but not THREE.
  run.drive.writeCatalog({{"M", crlf({
                                   "MAX, ", "ONE,  0", "**AL%**", "  MIX  ", "",
                                   "MEG, ", "TWO,  0", "**AL%**", "\"MIX\"", "",
                                   "MEL, ", "MIX,  0", "**AL%**", "MIXED", "MIX TAPE", "",
                                   "MOE, ", "THREE,  0", "FOUR,  1", "**AL%**", "OTHER", "MIX", "",
                               })}});
  run.start({"MIX"});
  EXPECT_EQ(listedLines(run, 4),
            (std::vector<std::string>{"ONE | MAX", "TWO | MEG", "FOUR | MOE", " | "}));
}

// Builds 320 songs on one album, 80 for each of four artists, so that no block breaks its own
// limit of 201 songs. The names start at a * 100: ARTIST3 has SONG 300 to SONG 379.
std::string boxSetLetter() {
  std::string letter;
  for (int a = 0; a < 4; ++a) {
    letter += "ARTIST" + std::to_string(a) + ", \r\n";
    for (int s = 0; s < 80; ++s) letter += "SONG " + std::to_string(a * 100 + s) + ",  0\r\n";
    letter += "**AL%**\r\nBOX SET\r\n\r\n";
  }
  return letter;
}

TEST(StartUpTest, MoreThanThreeHundredAndOneSongsAreToldOverTheScanBox) {
  AlbumRun run;
  run.drive.writeCatalog({{"A", boxSetLetter()}});
  // No key is scripted, so the notice is still up when the run ends and the scan box can be
  // checked below it.
  run.start({"BOX", "SET"});
  EXPECT_EQ(run.platform.beeps(), 1);
  EXPECT_EQ(trimmed(run.row(11)), std::string(15, ' ') + "\xB3 This album has 320 songs; only the first 301 \xB3");
  EXPECT_EQ(run.row(12, 16, 46), "\xB3 can be shown and edited here.");
  EXPECT_EQ(run.row(17, 25, 56), "\xDA" + std::string(30, '\xC4') + "\xBF");
  EXPECT_EQ(run.row(18, 25, 56), "\xB3    Scanning the A file,      \xB3");
  EXPECT_EQ(run.row(19, 25, 56), "\xB3      Please wait . . .       \xB3");
  // The frame and the text before the letter take 18 columns, which puts it at 25 + 18 = 43.
  EXPECT_EQ(run.attr(18, 43), makeAttribute(0, 7));
  // The shadow lies two columns to the right of the box. It changes the colours alone, so the \xB0
  // characters of the background are still in the cells.
  EXPECT_EQ(run.row(21, 27, 58), std::string(32, '\xB0'));
  EXPECT_EQ(run.attr(21, 27), makeAttribute(0, 0));
}

TEST(StartUpTest, TheTableHoldsTheFirstThreeHundredAndOne) {
  AlbumRun run;
  run.drive.writeCatalog({{"A", boxSetLetter()}});
  run.platform.type("x");  // dismisses the notice
  // Every line is in use, so End stays on line 0; then down to line 300.
  run.key(kEnd);
  for (int i = 0; i < 16; ++i) run.key(kPgDn);
  for (int i = 0; i < 30; ++i) run.key(kDown);
  run.start({"BOX", "SET"});
  EXPECT_EQ(trimmed(run.row(23, 3, 38)), "SONG 360");
  EXPECT_EQ(run.attr(23, 3), makeAttribute(0, 7));
  // With the table full there is no empty line for a new song after the last one.
  EXPECT_EQ(trimmed(run.row(24, 2, 38)), "");
  EXPECT_EQ(trimmed(run.row(24, 42, 79)), "");
  // The x that dismissed the notice was not passed on to the song field, which starts at column
  // 10.
  EXPECT_EQ(run.row(2, 10, 10), " ");
}

}  // namespace
}  // namespace melvo::testing
