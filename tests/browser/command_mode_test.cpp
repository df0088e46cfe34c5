// Command mode: its screen, the input line's rules, the function keys and
// their zones, the objective letters and the artist lookup.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "kit/screen_kit.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

// Plays scripted keys and clicks into the browser started in command mode, then checks the screen
// left at the end, the recorded tones and beeps, and whether the program left. Files, settings and
// keys have to be in place before run(), because run() plays the script until it is used up. Tones
// of 100 hertz are the key clicks, so clicks() and sounds() split one recorded list in two, and a
// warning tone can be checked apart from the typing around it. inputLine() and shownInput() are
// the two sides of the input line checks: what is on the screen and what should be.
struct CommandRun : BrowserRun {
  CommandRun() {
    // LUDWIG VAN BEETHOVEN is entered twice, split once before VAN and once after it, so the album
    // title tells which entry a lookup reached. The name "lower" is stored in small letters
    // because typed text is upper-cased and so cannot equal it.
    drive.writeCatalog({
        {"B", block("BACH", "JOHANN SEBASTIAN", {"AIR"}, {"SUITES"}) +
                  block("BEETHOVEN", "LUDWIG VAN", {"FUR ELISE"}, {"LAST SPLIT"})},
        {"V", block("VAN BEETHOVEN", "LUDWIG", {"ODE"}, {"FIRST SPLIT"})},
        {"T", block("THE BAND", "", {"WEIGHT"}, {"BROWN"})},
        {"l", block("lower", "", {"QUIET"}, {"SOFT"})},
        {"S", block("SATIE", "", {"GYMNOPEDIE 1", "GYMNOPEDIE 2"}, {"PIANO"})},
    });
    // Mode 1 opens command mode first. With the marker in place no scripted key is used up by the
    // waits that come before the first screen.
    settings(1);
    skipMarker();
  }
  // Tones other than the key clicks.
  std::vector<int> sounds() const {
    std::vector<int> hertz;
    for (const Recorded& t : platform.tones())
      if (t.hertz != 100) hertz.push_back(t.hertz);
    return hertz;
  }
  int clicks() const {
    int n = 0;
    for (const Recorded& t : platform.tones()) n += t.hertz == 100;
    return n;
  }
  std::string inputLine() { return text(19, 15, 64); }
};

std::string shownInput(const std::string& text) {
  // The field has 50 cells, columns 15 to 64: the text, the cursor mark, then blanks. "SATIE"
  // gives 5 + 1 + 44. The text may have at most 49 characters, since a longer one would wrap the
  // unsigned subtraction round to a huge count.
  return text + "\x0E" + std::string(49 - text.size(), ' ');
}

TEST(CommandMode, DrawsBothBoxesTheFormatsTheLegendAndTheInputLine) {
  CommandRun melvo;
  melvo.run();
  EXPECT_EQ(melvo.row(1), std::string(80, '\xB0'));
  // The box takes columns 7 to 74, which leaves 6 shaded cells on either side: 6 + 1 + 66 + 1 + 6
  // = 80.
  EXPECT_EQ(melvo.text(2, 1, 80), std::string(6, '\xB0') + "\xC9" + std::string(66, '\xCD') + "\xBB" +
                                       std::string(6, '\xB0'));
  EXPECT_EQ(melvo.attr(2, 75), makeAttribute(7, 0));
  EXPECT_EQ(melvo.text(3, 11, 70), "Enter your search objective in one of the following formats:");
  EXPECT_EQ(melvo.text(7, 11, 70), "   *Song list by artist*            Type:  {ArtistName}/S   ");
  EXPECT_EQ(melvo.attr(3, 11), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(3, 8), makeAttribute(0, 7));
  EXPECT_EQ(melvo.text(3, 74, 80), "\xBA\xB0\xB0\xB0\xB0\xB0\xB0");
  // The shadow changes only the attribute to black on black; the shade characters read above stay
  // in their cells. It is two columns wide, 75 and 76, so column 77 has the backdrop's colours
  // again.
  EXPECT_EQ(melvo.attr(3, 75), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(3, 77), makeAttribute(7, 0));
  // The bottom shadow is moved two columns to the right of the box: it runs from 9 to 76, and
  // columns 8 and 77 just outside it keep the backdrop's colours.
  EXPECT_EQ(melvo.attr(12, 8), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(12, 9), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(12, 76), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(12, 77), makeAttribute(7, 0));
  EXPECT_EQ(melvo.text(11, 7, 7), "\xC8");
  EXPECT_EQ(melvo.text(15, 7, 74), "\xC9" + std::string(66, '\xCD') + "\xBB");
  // Box 2's right shadow starts one row below its top, as box 1's does.
  EXPECT_EQ(melvo.text(15, 75, 76), "\xB0\xB0");
  EXPECT_EQ(melvo.attr(15, 75), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(15, 76), makeAttribute(7, 0));
  EXPECT_EQ(melvo.attr(16, 75), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(21, 76), makeAttribute(0, 0));
  EXPECT_EQ(melvo.text(18, 7, 74), "\xC7" + std::string(66, '\xC4') + "\xB6");
  EXPECT_EQ(melvo.text(16, 11, 70), "F1  Artist List      F3  Options Menu    F5  Add/Edit artist");
  EXPECT_EQ(melvo.text(17, 11, 67), "F2  Shell to DOS     F4  Help            ESC  Exit to DOS");
  EXPECT_EQ(melvo.attr(16, 11), makeAttribute(0, 7));
  EXPECT_EQ(melvo.text(22, 9, 76), std::string(68, '\xB0'));
  EXPECT_EQ(melvo.attr(22, 9), makeAttribute(0, 0));
  EXPECT_EQ(melvo.inputLine(), shownInput(""));
  // Foreground 23 is 7 plus 16, and the 16 asks for blinking. Only the cursor cell has it; the
  // blank after it is plain 7.
  EXPECT_EQ(melvo.attr(19, 15), makeAttribute(23, 0));
  EXPECT_TRUE(blinks(melvo.attr(19, 15)));
  EXPECT_EQ(melvo.attr(19, 16), makeAttribute(7, 0));
}

TEST(CommandMode, LettersAreUpperCasedEchoedAndEveryKeyClicks) {
  CommandRun melvo;
  melvo.platform.setShiftFlags(0);  // CAPS LOCK is forced anyway
  melvo.platform.type("satie's x-1.");
  melvo.run();
  EXPECT_EQ(melvo.inputLine(), shownInput("SATIE'S X-1."));
  EXPECT_EQ(melvo.clicks(), 12);
  // Durations are counted in timer ticks, 18.2 to the second, so a click of a tenth of a tick
  // lasts about 5.5 milliseconds.
  EXPECT_NEAR(melvo.platform.tones()[0].seconds, 0.1 / 18.2, 1e-9);
}

TEST(CommandMode, AnEmptyLineTakesOnlyALetterFirst) {
  CommandRun melvo;
  // None of these six keys may start a name, and they are dropped without a warning tone. The S
  // after them shows that the line still takes a letter.
  melvo.platform.type("1 '-./");
  melvo.platform.type("S");
  melvo.run();
  EXPECT_EQ(melvo.inputLine(), shownInput("S"));
  EXPECT_TRUE(melvo.sounds().empty());
}

TEST(CommandMode, The49thCharacterIsRefusedButASlashIsStillTaken) {
  CommandRun melvo;
  // With 48 characters in the line the R is refused, but the slash may still use the 49th cell.
  // The cursor mark then stands in the 50th and last one.
  std::string name(48, 'Q');
  melvo.platform.type(name + "R/");
  melvo.run();
  EXPECT_EQ(melvo.sounds(), std::vector<int>{700});
  // Tones 0 to 47 belong to the Qs and tone 48 is the click of the refused R, so the warning is
  // number 49. It lasts half a tick.
  EXPECT_NEAR(melvo.platform.tones()[49].seconds, 0.5 / 18.2, 1e-9);
  EXPECT_EQ(melvo.inputLine(), name + "/\x0E");
}

TEST(CommandMode, AfterASlashOnlyLettersBackspaceLeftEscAndFunctionKeysAct) {
  CommandRun melvo;
  melvo.platform.type("SATIE/");
  // The carriage return is among the ignored keys too: once a slash is pending, ENTER starts no
  // lookup and the search screen stays up.
  melvo.platform.type("1 .'\r-/");
  melvo.run();
  EXPECT_EQ(melvo.inputLine(), shownInput("SATIE/"));
  EXPECT_TRUE(melvo.shows("Enter your search objective"));
}

TEST(CommandMode, BackspaceAndLeftRemoveTheSlashAndItsState) {
  // An extended key arrives as a zero byte followed by its scan code. The length 2 must be given,
  // because a string built from the bare literal would end at the zero.
  const std::vector<std::string> removers = {"\b", std::string("\0K", 2)};
  for (const std::string& remover : removers) {
    CommandRun melvo;
    melvo.platform.type("SATIE/");
    melvo.platform.key(remover);
    // Removing the slash leaves SATIE, the digit makes it SATIE2, and two more removals give SATI.
    // Had the slash state survived, the 2 would be ignored and the line would end as SAT.
    melvo.platform.type("2");  // a digit counts again
    melvo.platform.key(remover);
    melvo.platform.key(remover);
    melvo.run();
    EXPECT_EQ(melvo.inputLine(), shownInput("SATI"));
  }
}

TEST(CommandMode, AnUnknownObjectiveLetterSoundsTheLongToneAndKeepsTheName) {
  CommandRun melvo;
  melvo.platform.type("SATIE/X");
  melvo.run();
  EXPECT_EQ(melvo.sounds(), std::vector<int>{700});
  // A whole tick here, against half a tick for a full line; the pitch is 700 hertz in both cases,
  // so only the length tells them apart.
  EXPECT_NEAR(melvo.platform.tones().back().seconds, 1 / 18.2, 1e-9);
  EXPECT_EQ(melvo.inputLine(), shownInput("SATIE"));
}

// One typed line and what it should lead to. A failed lookup gives either tones or a beep, so both
// are listed for every case.
struct LookupCase {
  const char* typed;
  const char* title;    // row 3 of the screen that opens; "" when none does
  const char* firstRow; // row 5 of the list
  std::vector<int> sounds;
  int beeps;
};

TEST(CommandMode, TheArtistLookupTriesTheWholeNameThenTheFirstAndTheLastBlank) {
  // "ludwig van beethoven" is tried as LUDWIG / VAN BEETHOVEN before LUDWIG VAN / BEETHOVEN, hence
  // FIRST SPLIT. "johann sebastian bach" matches only at its last blank. "the band" is found
  // whole, before any split. A name without a blank fails with the two tones, one with a blank
  // fails with a beep. "johann bach" fails because part of the first names is not enough.
  const LookupCase cases[] = {
      {"bach\r", "JOHANN SEBASTIAN BACH-albums", "SUITES", {}, 0},
      {"johann sebastian bach\r", "JOHANN SEBASTIAN BACH-albums", "SUITES", {}, 0},
      {"ludwig van beethoven\r", "LUDWIG VAN BEETHOVEN-albums", "FIRST SPLIT", {}, 0},
      {"beethoven\r", "LUDWIG VAN BEETHOVEN-albums", "LAST SPLIT", {}, 0},
      {"the band\r", "THE BAND-albums", "BROWN", {}, 0},
      {"satie/s", "SATIE-all songs", "GYMNOPEDIE 1", {}, 0},
      {"lower\r", "", "", {500, 400}, 0},
      {"nobody\r", "", "", {500, 400}, 0},
      {"no body\r", "", "", {}, 1},
      {"johann bach\r", "", "", {}, 1},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.typed);
    CommandRun melvo;
    melvo.platform.type(c.typed);
    melvo.run();
    EXPECT_EQ(melvo.sounds(), c.sounds);
    EXPECT_EQ(melvo.platform.beeps(), c.beeps);
    if (*c.title != '\0') {
      std::string title = c.title;
      // The title is centred, so its start depends on its length; the row is read to column 79 and
      // cut to the title's length.
      EXPECT_EQ(melvo.text(3, centreColumn(static_cast<int>(title.size())), 79).substr(0, title.size()), title);
      EXPECT_EQ(melvo.text(5, 5, 4 + static_cast<int>(std::string(c.firstRow).size())), c.firstRow);
    } else {
      // After a failed lookup the typed name is gone, unlike after an unknown objective letter,
      // which keeps it.
      EXPECT_EQ(melvo.inputLine(), shownInput(""));
    }
  }
}

TEST(CommandMode, TheTwoFallingTonesLastFourTicksEach) {
  CommandRun melvo;
  melvo.platform.type("NOBODY\r");
  melvo.run();
  std::vector<Recorded> tones = melvo.platform.tones();
  ASSERT_EQ(tones.size(), 9u);  // seven clicks, then the two tones
  EXPECT_EQ(tones[7].hertz, 500);
  EXPECT_EQ(tones[8].hertz, 400);
  EXPECT_NEAR(tones[7].seconds, 4 / 18.2, 1e-9);
  EXPECT_NEAR(tones[8].seconds, 4 / 18.2, 1e-9);
}

TEST(CommandMode, AFailedSongsLookupDoesNotLeaveItsMarkForTheNextArtist) {
  CommandRun melvo;
  melvo.platform.type("NOBODY/S");
  // If the S of the failed search were still set, this plain ENTER would open "SATIE-all songs"
  // instead of the albums.
  melvo.platform.type("SATIE\r");
  melvo.run();
  EXPECT_TRUE(melvo.shows("SATIE-albums"));
}

TEST(CommandMode, EnterOnAnEmptyLineAndF4ShowTheHelpAndKeepTheLine) {
  CommandRun melvo;
  melvo.drive.write("MELVO/MELVO.HLP", crlf({"**COMMAND MODE**", "How to type"}));
  melvo.platform.key("\r");
  melvo.run();
  EXPECT_TRUE(melvo.shows(" Help on COMMAND MODE "));

  // The first run ends with the help still up. This one sends a blank to close it, so that the
  // line underneath can be read.
  CommandRun f4;
  f4.drive.write("MELVO/MELVO.HLP", crlf({"**COMMAND MODE**", "How to type"}));
  f4.platform.type("SAT");
  f4.platform.extended(scan::kF4);
  f4.platform.key(" ");
  f4.run();
  EXPECT_FALSE(f4.shows("Help on"));
  EXPECT_EQ(f4.inputLine(), shownInput("SAT"));
}

TEST(CommandMode, FunctionKeysLeadToTheirScreens) {
  // 59 and 61 are the scan codes of F1 and F3.
  const std::pair<int, const char*> cases[] = {{59, "Artist List"}, {61, "Options Menu"}};
  for (const auto& [scan, shown] : cases) {
    CommandRun melvo;
    melvo.platform.extended(scan);
    melvo.run();
    EXPECT_TRUE(melvo.shows(shown));
  }
}

TEST(CommandMode, LegendClicksActLikeTheKeysWithoutTheClickSound) {
  struct ClickCase {
    int row, column;
    const char* shown;
  };
  // The columns lie at the edges of the zones. The F1 zone runs from 11 to 26, one column past its
  // text, while the F5 zone ends with its text at 70. F5 shows "Can't find" because no editor
  // program was put on the drive.
  const ClickCase cases[] = {
      {16, 11, "Artist List"},  {16, 26, "Artist List"}, {16, 32, "Options Menu"},
      {16, 70, "Can't find"},   {17, 60, "Exit to DOS?"}, {17, 36, " Help on COMMAND MODE "},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.shown);
    CommandRun melvo;
    melvo.platform.click(c.row, c.column);
    melvo.run();
    EXPECT_TRUE(melvo.shows(c.shown));
    EXPECT_EQ(melvo.clicks(), 0);
  }
}

TEST(CommandMode, ClicksBesideTheLegendZonesOrWithTheRightButtonDoNothing) {
  // These cells lie just outside the zones: 27 and 31 between F1 and F3, 48 and 51 between F3 and
  // F5, then the border rows above and below the legend and the input line itself.
  const std::pair<int, int> places[] = {{16, 10}, {16, 27}, {16, 31}, {16, 48}, {16, 51},
                                        {16, 71}, {15, 20}, {18, 20}, {19, 15}};
  for (const auto& [row, column] : places) {
    SCOPED_TRACE(row * 100 + column);
    CommandRun melvo;
    melvo.platform.type("SAT");
    melvo.platform.click(row, column);
    // Button 2 on the F1 zone, where the left button would open the artist list.
    melvo.platform.click(16, 11, 2);
    melvo.run();
    EXPECT_EQ(melvo.inputLine(), shownInput("SAT"));
    EXPECT_EQ(melvo.platform.count(Recorded::Kind::Shell), 0);
    EXPECT_FALSE(melvo.shows("Exit to DOS?"));
    EXPECT_FALSE(melvo.shows("Help on"));
  }
}

TEST(CommandMode, AClickLeavesThePointerShownAKeyHidesIt) {
  CommandRun melvo;
  melvo.platform.click(17, 11);  // the shell
  melvo.run();
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::Shell), 1);
  EXPECT_TRUE(melvo.platform.pointerShown);
}

TEST(CommandMode, LeavingWithASlashPendingComesBackToAnEmptyLine) {
  CommandRun melvo;
  melvo.platform.type("SATIE/");
  melvo.platform.extended(scan::kF1);  // F1: the artist list
  melvo.platform.key("\x1b");   // back to command mode
  melvo.platform.type("2");     // no slash state: ignored on an empty line
  // With a slash still pending, the B would be read as an objective letter and not as the start of
  // a name.
  melvo.platform.type("B");
  melvo.run();
  EXPECT_EQ(melvo.inputLine(), shownInput("B"));
}

TEST(CommandMode, AnEmptyCatalogShowsItsHelpOnEveryEntry) {
  // A plain BrowserRun, because CommandRun would write a catalog. The help comes up three times:
  // at the start, on the artist list, and on the return to command mode, where it is left
  // standing.
  BrowserRun melvo;
  melvo.settings(1);
  melvo.skipMarker();
  melvo.platform.key(" ");      // dismiss the help
  melvo.platform.extended(scan::kF1);  // F1: artist list, which shows it as well
  melvo.platform.key(" ");
  melvo.platform.key("\x1b");   // command mode again
  melvo.run();
  EXPECT_TRUE(melvo.shows(" Help on ENTER YOUR DATA "));
  EXPECT_EQ(melvo.platform.beeps(), 0);
}

TEST(CommandMode, AWrongPasswordOnF5EntersCommandModeAnew) {
  CommandRun melvo;
  melvo.settings(1, "PW");
  melvo.platform.type("SAT");
  melvo.platform.extended(scan::kF5);
  melvo.platform.type("XX\r");
  melvo.run();
  // SAT is gone because command mode starts afresh, whereas closing the help or answering N to the
  // exit question keeps the line.
  EXPECT_EQ(melvo.inputLine(), shownInput(""));
  EXPECT_FALSE(melvo.exit);
}

TEST(CommandMode, TheSearchLettersLeadToTheirResultScreens) {
  const std::pair<const char*, const char*> cases[] = {
      {"air/a", "Artists that sing AIR"},
      {"suites/l", "Album=SUITES"},
      {"gymno/k", "Keyword=GYMNO"},
  };
  // No ENTER is typed, since the objective letter itself starts the search. GYMNO is only the
  // beginning of the titles it should find, so the keyword need not be a whole title.
  for (const auto& [typed, title] : cases) {
    SCOPED_TRACE(typed);
    CommandRun melvo;
    melvo.drive.write("CATALOG/B", block("BACH", "JOHANN SEBASTIAN", {"AIR"}, {"SUITES"}));
    melvo.platform.type(typed);
    melvo.run();
    EXPECT_TRUE(melvo.shows(title));
  }
}

}  // namespace
}  // namespace melvo::testing
