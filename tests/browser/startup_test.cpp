// Start-up: the information text, the fatal messages, the skip marker,
// the splash, the artist-list file or the scan, the loading wait, the
// first screen and the restart.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "catalog/field_reader.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

// A splash file: logo piece j, line i reads "<j.i>", at the columns given;
// picture line k reads "(f.k)" in frame f.
std::string splashFile(const std::string& columns = "3, 18, 33, 48, 63") {
  // Nine lines of five quoted pieces come first, then the line of columns, then four lines that
  // each hold one line of both picture frames. Since every piece names its own place, a cell on
  // the screen tells which field of the file it came from.
  std::string text;
  for (int line = 0; line < 9; ++line)
    for (int piece = 0; piece < 5; ++piece)
      text += "\"<" + std::to_string(piece) + "." + std::to_string(line) + ">\"" + (piece < 4 ? "," : "\r\n");
  // The columns go in without quotes, so that their commas part them into five fields, one for
  // each logo piece.
  text += columns + "\r\n";
  for (int line = 0; line < 4; ++line)
    text += "\"(0." + std::to_string(line) + ")\",\"(1." + std::to_string(line) + ")\"\r\n";
  return text;
}

// Started as after the editor: the skip marker and an artist-list file
// holding `list`, over the small catalog, on the artist list.
struct HandedOnRun : BrowserRun {
  explicit HandedOnRun(const std::vector<std::string>& list) {
    writeSmallCatalog(drive);
    // Start-up mode 2 opens the artist list, where the handed-over names can be read straight off
    // the first screen.
    settings(2);
    skipMarker();
    // The list is one line per artist, a line of "**", then one line per letter, as in "ZED, ",
    // "**", "Z,  1 ".
    drive.write("MELVO/ARTLSTMP.MLV", crlf(list));
  }
};

TEST(BrowserStartup, AnyArgumentPrintsTheInformationTextAndTouchesNothing) {
  BrowserRun melvo;
  melvo.skipMarker();
  // The value only has to differ from the 0x40 that a normal start forces, so that touched flags
  // would show.
  melvo.platform.setShiftFlags(0x25);
  melvo.run({"/?"});
  ASSERT_TRUE(melvo.exit);
  EXPECT_EQ(melvo.exit->kind, Exit::Kind::Done);
  EXPECT_EQ(melvo.consoleLines(),
            (std::vector<std::string>{
                "MELVO version 2.2",
                "  This program is for keeping track of collections of tapes, records, and CDs.",
                "The following files are needed for this program to function properly:",
                "  MELVO.EXE, MELVO.HLP, KATLOG.EXE, KATLOG.HLP,",
                "  VAREX.EXE, TWEAKR.COM, CUSTOM.MLV (root directory), and DFE"}));
  std::vector<unsigned char> plain(4, makeAttribute(7, 0));
  // Five colours stand for the five printed lines: 15 on 0 for the version line, put in front of
  // four times 7 on 0.
  plain.insert(plain.begin(), makeAttribute(15, 0));
  EXPECT_EQ(melvo.consoleColours(), plain);
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x25);
  // A normal start uses the marker up, so its being there still shows that the argument is dealt
  // with before any start-up work.
  EXPECT_TRUE(melvo.drive.exists("SKIPTMP.MLV"));
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 0);
}

struct FatalCase {
  const char* name;
  // Runs on the drive of a fresh BrowserRun before the program starts, and breaks one thing there.
  void (*prepare)(const TestDrive&);
  // May hold "{drive}" in place of the test drive's root, which isn't known until the case has its
  // own BrowserRun.
  std::vector<std::string> lines;
};

TEST(BrowserStartup, FatalMessagesEndTheProgramWithTheFlagsRestored) {
  const FatalCase cases[] = {
      {"no settings file", [](const TestDrive& d) { d.remove("CUSTOM.MLV"); },
       missingSettingsLines("{drive}")},
      {"settings end before the start-up mode",
       [](const TestDrive& d) { d.writeSettings({"C:\\CATALOG", "C:\\MELVO", ""}); },
       {"The \\CUSTOM.MLV file was not the correct format, program terminated!"}},
      {"an empty line after the start-up mode",
       [](const TestDrive& d) { d.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 ", ""}); },
       {"The \\CUSTOM.MLV file was not the correct format, program terminated!"}},
      {"no DFE", [](const TestDrive& d) { d.remove("CATALOG/DFE"); },
       {"C:\\CATALOG\\DFE was not found, it should contain the names of",
        "existing letter files. Program terminated!"}},
  };
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserRun melvo;
    c.prepare(melvo.drive);
    melvo.platform.setShiftFlags(0x25);
    melvo.run();
    ASSERT_TRUE(melvo.exit);
    EXPECT_EQ(melvo.exit->kind, Exit::Kind::Done);
    EXPECT_NE(melvo.exit->status, 0);
    EXPECT_EQ(melvo.platform.beeps(), 1);
    EXPECT_EQ(melvo.platform.shiftFlags(), 0x25);
    std::vector<std::string> lines = c.lines;
    // The 7 is the length of "{drive}". One replacement is made per line at most.
    for (std::string& line : lines)
      if (size_t at = line.find("{drive}"); at != std::string::npos) line.replace(at, 7, melvo.drive.root());
    EXPECT_EQ(melvo.consoleLines(), lines);
  }
}

TEST(BrowserStartup, CapsLockIsForcedAndTheMouseReset) {
  BrowserRun melvo;
  melvo.skipMarker();
  melvo.platform.setShiftFlags(0x25);
  melvo.run();
  // No exit is scripted, so the flags are read while still forced. 0x40 takes the place of the old
  // flags; added to them it would give 0x65.
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x40);
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 1);
}

TEST(BrowserStartup, FirstScreenFollowsTheStartupMode) {
  // Modes outside 0 to 2, here 7 and -1, must fall back to the Options Menu.
  const std::pair<int, const char*> cases[] = {
      {0, "Options Menu"}, {1, "Enter your search objective"}, {2, "Artist List"}, {7, "Options Menu"},
      {-1, "Options Menu"}};
  for (const auto& [mode, shown] : cases) {
    SCOPED_TRACE(mode);
    BrowserRun melvo;
    writeSmallCatalog(melvo.drive);
    melvo.settings(mode);
    melvo.skipMarker();
    melvo.run();
    EXPECT_TRUE(melvo.shows(shown));
  }
}

TEST(BrowserStartup, SkipMarkerTakesTheListFromTheHandOffFileWithoutSplashOrWait) {
  // ZED is not among the artists a scan finds, so seeing it on the list's first row means the
  // hand-off file was used.
  HandedOnRun melvo({"ZED, ", "**", "Z,  1 "});
  // The splash file is there on purpose: without it the silence below would say nothing about the
  // marker.
  melvo.drive.write("MELVO/DATA.MLV", splashFile());
  melvo.platform.watchFor("Artist List");
  melvo.run();
  EXPECT_GE(melvo.platform.seenAt, 0);
  EXPECT_LT(melvo.platform.seenAt, 0.5);
  EXPECT_TRUE(melvo.platform.tones().empty());
  EXPECT_FALSE(melvo.drive.exists("SKIPTMP.MLV"));
  // Both hand-off files are gone after one start, so a later start scans the catalog again.
  EXPECT_FALSE(melvo.drive.exists("MELVO/ARTLSTMP.MLV"));
  EXPECT_EQ(melvo.text(5, 5, 7), "ZED");
  // Only the artist above the "**" line is counted, not the letter line below it.
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 1    ");
}

// --no-splash starts as after the editor's marker, though with a scan:
// the splash file is passed over and there is no five-second wait.
TEST(BrowserStartup, NoSplashSkipsTheSplashAndTheLoadingWait) {
  BrowserRun melvo;
  writeSmallCatalog(melvo.drive);
  melvo.settings(2);
  melvo.drive.write("MELVO/DATA.MLV", splashFile());
  melvo.platform.watchFor("Artist List");
  melvo.run({"--no-splash"});
  EXPECT_GE(melvo.platform.seenAt, 0);
  EXPECT_LT(melvo.platform.seenAt, 0.5);
  EXPECT_TRUE(melvo.platform.tones().empty());
  EXPECT_FALSE(melvo.shows("L  o  a  d  i  n  g"));
  EXPECT_EQ(melvo.text(8, 5, 10), "CHOPIN");
}

TEST(BrowserStartup, WithoutMarkerFileOrSplashItScansAndWaitsFiveSeconds) {
  BrowserRun melvo;
  writeSmallCatalog(melvo.drive);
  melvo.settings(2);
  melvo.platform.watchFor("Artist List");
  melvo.run();
  // The lower bound catches a wait left out or cut short, the upper one a wait made twice or a
  // splash played.
  EXPECT_GE(melvo.platform.seenAt, 5.0);
  EXPECT_LT(melvo.platform.seenAt, 5.5);
  EXPECT_TRUE(melvo.platform.tones().empty());
  EXPECT_EQ(melvo.text(5, 5, 9), "ADAMS");
  // JOHANN SEBASTIAN stands before C.P.E., so artists with the same main name are not sorted by
  // their second part.
  EXPECT_EQ(melvo.text(6, 5, 26), "BACH, JOHANN SEBASTIAN");
  EXPECT_EQ(melvo.text(7, 5, 16), "BACH, C.P.E.");
  EXPECT_EQ(melvo.text(8, 5, 10), "CHOPIN");
}

TEST(BrowserStartup, AKeyCutsTheLoadingWaitShortAndIsConsumed) {
  BrowserRun melvo;
  // Puts the key two seconds into the five-second wait, so the menu must appear between 2.0 and
  // 2.5.
  melvo.platform.wait(2);
  melvo.platform.key("3");  // taken by the wait, not by the menu
  melvo.platform.watchFor("Options Menu");
  melvo.run();
  EXPECT_GE(melvo.platform.seenAt, 2.0);
  EXPECT_LT(melvo.platform.seenAt, 2.5);
  EXPECT_TRUE(melvo.shows("Options Menu"));
}

TEST(BrowserStartup, TheSplashSlidesInPlaysItsTuneAndLeavesTheLoadingScreen) {
  BrowserRun melvo;
  melvo.drive.write("MELVO/DATA.MLV", splashFile());
  melvo.platform.watchFor("L  o  a  d  i  n  g  .  .  .");
  melvo.run();
  const ScreenBuffer& loading = melvo.platform.seenScreen;
  EXPECT_EQ(loading.rowText(6, 27, 54), "L  o  a  d  i  n  g  .  .  .");
  EXPECT_EQ(loading.at(6, 27).attr, makeAttribute(1, 3));
  // The logo ends with pieces 0, 2, 4 on rows 8-16 and 1, 3 on rows 9-17;
  // the curtain blanks rows 1-8 and 21-25 and keeps rows 9-20.
  EXPECT_EQ(loading.rowText(9, 3, 7), "<0.1>");
  EXPECT_EQ(loading.rowText(9, 18, 22), "<1.0>");
  EXPECT_EQ(loading.rowText(17, 18, 22), "<1.8>");
  EXPECT_EQ(loading.rowText(16, 63, 67), "<4.8>");
  EXPECT_EQ(loading.rowText(8, 1, 80), std::string(80, ' '));
  EXPECT_EQ(loading.rowText(18, 10, 14), "(0.0)");
  EXPECT_EQ(loading.rowText(20, 10, 14), "(0.2)");
  EXPECT_EQ(loading.rowText(21, 1, 80), std::string(80, ' '));
  EXPECT_EQ(loading.at(9, 3).attr, makeAttribute(4, 3));
  EXPECT_EQ(loading.at(1, 1).attr, makeAttribute(4, 3));
  EXPECT_EQ(melvo.toneHertz(), (std::vector<int>{400, 450, 550, 570, 600}));
  // Lengths are in PC timer ticks, 18.2 to the second: 4 ticks are about 0.22 seconds, and the
  // whole tune of 33 ticks about 1.8.
  const double ticks[] = {4, 4, 10, 3, 12};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(melvo.platform.tones()[i].seconds, ticks[i] / 18.2, 1e-9);
  int fifths = 0, tenths = 0;
  for (const Recorded& r : melvo.platform.record) {
    if (r.kind != Recorded::Kind::Pause) continue;
    // The comparison is exact, so a pause counts only if the program passes this very value; one
    // summed up from smaller steps could be missed.
    if (r.seconds == 0.2) ++fifths;
    if (r.seconds == 0.1) ++tenths;
  }
  EXPECT_EQ(fifths, 37);
  EXPECT_EQ(tenths, 40);
  EXPECT_TRUE(melvo.shows("Options Menu"));
}

TEST(BrowserStartup, OverlappingLogoPiecesAreWrittenLineByLine) {
  BrowserRun melvo;
  // Pieces 0 and 1 share column 3, so they overlap on rows 9 to 16. Written piece by piece, piece
  // 1 would cover piece 0 there and row 9 would read "<1.0>".
  melvo.drive.write("MELVO/DATA.MLV", splashFile("3, 3, 33, 48, 63"));
  melvo.platform.watchFor("L  o  a  d  i  n  g  .  .  .");
  melvo.run();
  const ScreenBuffer& loading = melvo.platform.seenScreen;
  // Row 9 holds line 1 of piece 0 and line 0 of piece 1: the later line wins.
  EXPECT_EQ(loading.rowText(9, 3, 7), "<0.1>");
  EXPECT_EQ(loading.rowText(16, 3, 7), "<0.8>");
  EXPECT_EQ(loading.rowText(17, 3, 7), "<1.8>");
}

TEST(BrowserStartup, WithoutColoursTheCurtainIsBlackOnWhite) {
  BrowserRun melvo;
  melvo.platform.colour = false;
  melvo.drive.write("MELVO/DATA.MLV", splashFile());
  melvo.platform.watchFor("L  o  a  d  i  n  g  .  .  .");
  melvo.run();
  // The same cell has attribute 4 on 3 when the platform has colours.
  EXPECT_EQ(melvo.platform.seenScreen.at(9, 3).attr, makeAttribute(0, 7));
}

TEST(BrowserStartup, AKeyDuringTheSplashSilencesTheTuneAndEndsTheWait) {
  BrowserRun melvo;
  melvo.drive.write("MELVO/DATA.MLV", splashFile());
  melvo.platform.key(" ");
  melvo.platform.watchFor("L  o  a  d  i  n  g  .  .  .");
  melvo.run();
  double splashEnd = melvo.platform.seenAt;
  EXPECT_TRUE(melvo.platform.tones().empty());
  // One run records one moment, so a second run with the same file and key times the menu. The
  // difference between the two is what is left of the five-second wait.
  BrowserRun timing;
  timing.drive.write("MELVO/DATA.MLV", splashFile());
  timing.platform.key(" ");
  timing.platform.watchFor("Options Menu");
  timing.run();
  EXPECT_LT(timing.platform.seenAt - splashEnd, 0.5);
}

TEST(BrowserStartup, ASplashFileShortOfFieldsIsPassedOver) {
  BrowserRun melvo;
  // Two fields, where the logo alone needs 45. The file exists, so this is not the case of a
  // missing splash.
  melvo.drive.write("MELVO/DATA.MLV", crlf({"\"ONLY\",\"TWO\""}));
  melvo.platform.watchFor("Options Menu");
  melvo.run();
  EXPECT_TRUE(melvo.platform.tones().empty());
  // Passing over the splash must not drop the loading wait as well, since no skip marker was set.
  EXPECT_GE(melvo.platform.seenAt, 5.0);
  EXPECT_FALSE(melvo.shows("ONLY"));
}

TEST(BrowserStartup, AnEmptyCatalogStillShowsTheFirstScreen) {
  BrowserRun melvo;
  melvo.settings(2);
  melvo.skipMarker();
  melvo.platform.key("\x1b");  // out of the help window
  melvo.run();
  EXPECT_TRUE(melvo.shows("Artist List"));
  EXPECT_EQ(melvo.text(24, 3, 15), " Total= 0    ");
}

TEST(BrowserStartup, AMissingLetterFileRestartsWithBeepFlagsForcedAgainAndTheSplash) {
  HandedOnRun melvo({"ZED, ", "**", "Z,  1 "});
  melvo.drive.write("MELVO/DATA.MLV", splashFile());
  melvo.platform.setShiftFlags(0x25);
  melvo.platform.extended(scan::kRight);  // Right: open ZED, whose letter file is not there
  melvo.run();
  EXPECT_EQ(melvo.platform.beeps(), 1);
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 2);
  // The tune sounds once though there are two starts: the first has the skip marker and uses it
  // up, so only the restart plays the splash.
  EXPECT_EQ(melvo.toneHertz(), (std::vector<int>{400, 450, 550, 570, 600}));
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x40);
  EXPECT_EQ(melvo.text(5, 5, 9), "ADAMS");  // scanned this time
}

TEST(BrowserStartup, AMissingBlockRestartsWithoutBeep) {
  // Letter file B exists but has no block for this artist, unlike ZED, whose whole letter file is
  // absent. That difference decides whether there is a beep.
  HandedOnRun melvo({"BACH, NOBODY", "**", "B,  1 "});
  melvo.platform.extended(scan::kRight);
  melvo.run();
  EXPECT_EQ(melvo.platform.beeps(), 0);
  // One reset belongs to each start, so two of them show the restart.
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 2);
  EXPECT_EQ(melvo.text(5, 5, 9), "ADAMS");
}

TEST(BrowserStartup, TheRestartWritesTheKeptFlagsBackBeforeItForcesThemAgain) {
  HandedOnRun melvo({"ZED, ", "**", "Z,  1 "});
  melvo.platform.setShiftFlags(0x25);
  melvo.platform.extended(scan::kRight);
  // Six seconds outlast the five-second wait; any earlier, the first ESC would be taken by the
  // wait and the keys after it would arrive one screen too soon.
  melvo.platform.wait(6);       // past the loading wait of the new start
  melvo.platform.key("\x1b");  // back in the artist list: ESC to command mode
  melvo.platform.key("\x1b");  // exit question
  melvo.platform.key("Y");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  // Had the restart not written 0x25 back first, the second start would have kept the forced 0x40
  // as the user's flags, and the exit would leave that behind.
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x25);
}

// A letter file DFE lists that is there but cannot be read is no empty
// letter: a notice names it at the start, whether the list came from a
// scan or from the editor, and the file is never written.
TEST(BrowserStartup, AnUnreadableLetterFileIsNamedAtTheStart) {
  for (bool handedOn : {false, true}) {
    SCOPED_TRACE(handedOn ? "artist-list file" : "scan");
    BrowserRun melvo;
    writeSmallCatalog(melvo.drive);
    melvo.settings(2);
    melvo.skipMarker();
    // The marker is set in both rounds; this file alone decides between hand-off and scan. It
    // lists an artist under B, so the notice must come even when the list itself is complete.
    if (handedOn) melvo.drive.write("MELVO/ARTLSTMP.MLV", crlf({"ADAMS, ", "BACH, C.P.E.", "**", "A,  1 ", "B,  1 "}));
    const std::string before = melvo.drive.read("CATALOG/B");
    // Only the program's reads of this one path fail. The file stays on the drive, where the test
    // can still read it to compare.
    melvo.platform.failRead = [](const std::string& path) { return path == "C:\\CATALOG\\B"; };
    melvo.run();
    EXPECT_TRUE(melvo.shows("I can't read the letter file C:\\CATALOG\\B--its artists are left out!"));
    // Writing B back as an empty letter would lose its artists, and would show here as changed
    // bytes.
    EXPECT_EQ(melvo.drive.read("CATALOG/B"), before);
  }
}

}  // namespace
}  // namespace melvo::testing
