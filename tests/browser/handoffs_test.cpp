// Leaving the browser: the exit question, the artist-list file, the
// catalog editor chained, the settings program run as a child.
#include <gtest/gtest.h>

#include "browser_harness.h"
#include "platform/scan_codes.h"

namespace melvo::testing {
namespace {

// Follows the browser out through its exits and into the programs it starts. A run begins with
// shift flags 0x25, works with CAPS LOCK forced as 0x40, and must put 0x25 back when it ends, so
// the flags show which side of the exit a test stopped on. Exit and editor both write the artist
// list first and then set melvo.exit; the settings program instead runs as a child, after which
// the settings are read again and the menu is redrawn. The scripted platform records children,
// resets and beeps, and its hooks stand in for a child or a failing write.
const std::string kSmallList = crlf(
    {"ADAMS, ", "BACH, JOHANN SEBASTIAN", "BACH, C.P.E.", "CHOPIN, ", "**", "A,  1 ", "B,  2 ", "C,  1 "});

struct HandOffRun : BrowserRun {
  // Mode 0 begins at the options menu and mode 1 in command mode. With an empty password the
  // menu's choices 4 and 5 go ahead without a prompt.
  explicit HandOffRun(int mode = 0, const std::string& password = "") {
    writeSmallCatalog(drive);
    settings(mode, password);
    skipMarker();
    // A value without the CAPS LOCK bit 0x40, so that a forced state and a restored one cannot be
    // mistaken for each other.
    platform.setShiftFlags(0x25);
  }
};

TEST(ExitQuestion, DrawsItsBoxOverTheScreenWithAShadow) {
  HandOffRun melvo;
  melvo.platform.key("1");
  melvo.run();
  EXPECT_EQ(melvo.text(10, 29, 50), "\xC9" + std::string(20, '\xCD') + "\xBB");
  EXPECT_EQ(melvo.text(11, 29, 50), "\xBA" + std::string(20, ' ') + "\xBA");
  EXPECT_EQ(melvo.text(12, 29, 50), "\xBA Exit to DOS? (Y/N) \xBA");
  EXPECT_EQ(melvo.text(14, 29, 50), "\xC8" + std::string(20, '\xCD') + "\xBC");
  EXPECT_EQ(melvo.attr(12, 31), makeAttribute(0, 7));
  // The shadow darkens what was there: the menu's lines.
  EXPECT_EQ(melvo.text(15, 31, 32), "6.");
  // The shadow lies two columns to the right of the box: the box starts at 29 and its bottom
  // shadow at 31, while column 52 is the second one past the right edge at 50.
  EXPECT_EQ(melvo.attr(15, 31), makeAttribute(0, 0));
  EXPECT_EQ(melvo.attr(11, 52), makeAttribute(0, 0));
}

struct AnswerCase {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*answer)(ScriptedPlatform&);
  bool leaves;
};

TEST(ExitQuestion, YesByKeyOrClickLeavesAnyOtherAnswerStays) {
  // The box starts in column 29, which puts the Y in column 45, the slash in 46 and the N in 47.
  // Only the two letters take a click; any key other than Y counts as a no.
  const AnswerCase cases[] = {
      {"Y", [](ScriptedPlatform& p) { p.key("Y"); }, true},
      {"y", [](ScriptedPlatform& p) { p.key("y"); }, true},
      {"click on Y", [](ScriptedPlatform& p) { p.click(12, 45); }, true},
      {"N", [](ScriptedPlatform& p) { p.key("N"); }, false},
      {"click on N", [](ScriptedPlatform& p) { p.click(12, 47); }, false},
      {"ESC", [](ScriptedPlatform& p) { p.key("\x1b"); }, false},
      {"ENTER", [](ScriptedPlatform& p) { p.key("\r"); }, false},
      // Clicks that answer nothing leave the question up for the key after them.
      {"click beside Y, then y", [](ScriptedPlatform& p) { p.click(12, 44); p.key("y"); }, true},
      {"click between Y and N, then y", [](ScriptedPlatform& p) { p.click(12, 46); p.key("y"); }, true},
      {"right click on N, then y", [](ScriptedPlatform& p) { p.click(12, 47, 2); p.key("y"); }, true},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    HandOffRun melvo;
    melvo.platform.key("1");
    c.answer(melvo.platform);
    melvo.run();
    // A run that merely uses up its script leaves exit empty, so has_value() tells leaving from
    // staying.
    EXPECT_EQ(melvo.exit.has_value(), c.leaves);
    if (c.leaves) {
      EXPECT_EQ(melvo.exit->kind, Exit::Kind::Done);
      EXPECT_EQ(melvo.exit->status, 0);
      // The artists come first, with the comma and blank kept even where there is no first name.
      // After the "**" line comes the number of artists for each letter: one under A, two under B,
      // one under C.
      EXPECT_EQ(melvo.drive.read("MELVO/ARTLSTMP.MLV"), kSmallList);
      EXPECT_EQ(melvo.platform.shiftFlags(), 0x25);
    } else {
      EXPECT_TRUE(melvo.shows("Options Menu"));
      EXPECT_FALSE(melvo.shows("Exit to DOS?"));
      EXPECT_FALSE(melvo.drive.exists("MELVO/ARTLSTMP.MLV"));
      EXPECT_EQ(melvo.platform.shiftFlags(), 0x40);
    }
  }
}

TEST(ExitQuestion, FromCommandModeNoKeepsTheInputLine) {
  HandOffRun melvo(1);
  // \x1b takes in every hex digit that follows it, so the N can stand directly behind it, but a
  // letter from A to F would need a split literal.
  melvo.platform.type("BACH\x1bN");
  melvo.run();
  EXPECT_TRUE(melvo.shows("Enter your search objective"));
  EXPECT_EQ(melvo.text(19, 15, 19), "BACH\x0E");
}

TEST(ExitQuestion, AnEmptyCatalogHandsOnTheMarkerLineAlone) {
  BrowserRun melvo;
  melvo.skipMarker();
  melvo.platform.type("1Y");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  // Without artists there are no letter counts either, yet the "**" line is still written.
  EXPECT_EQ(melvo.drive.read("MELVO/ARTLSTMP.MLV"), "**\r\n");
}

TEST(ExitQuestion, AListThatCannotBeWrittenIsNotLeftHalfWritten) {
  HandOffRun melvo;
  melvo.drive.write("MELVO/ARTLSTMP.MLV", "stale");
  melvo.drive.remove("MELVO/ARTLSTMP.MLV");
  // Only writes to the artist list fail. The program must leave all the same, and without a
  // partial file behind it.
  melvo.platform.failWrite = [](const std::string& path) { return path.find("ARTLSTMP") != std::string::npos; };
  melvo.platform.type("1Y");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  EXPECT_FALSE(melvo.drive.exists("MELVO/ARTLSTMP.MLV"));
}

TEST(EditorHandOff, WritesTheListRestoresTheFlagsAndChainsToTheEditor) {
  HandOffRun melvo;
  melvo.program("KATLOG");
  melvo.platform.key("5");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  EXPECT_EQ(melvo.exit->kind, Exit::Kind::Chain);
  // The exit carries two names for the editor: the file found on the host, here without an
  // extension, and the DOS path with .EXE.
  EXPECT_EQ(melvo.exit->program, melvo.drive.root() + "/MELVO/KATLOG");
  EXPECT_EQ(melvo.exit->dosProgram, "C:\\MELVO\\KATLOG.EXE");
  // Nothing is passed on the command line; what the editor gets from the browser is the list file.
  EXPECT_TRUE(melvo.exit->args.empty());
  EXPECT_EQ(melvo.drive.read("MELVO/ARTLSTMP.MLV"), kSmallList);
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x25);
}

TEST(EditorHandOff, FromCommandModeAfterThePassword) {
  HandOffRun melvo(1, "PW");
  // The editor is also found when its file carries the extension, and the host path then keeps it.
  melvo.program("KATLOG.EXE");
  melvo.platform.extended(scan::kF5);
  // CAPS LOCK is forced while the program runs, so the small letters arrive as PW.
  melvo.platform.type("pw\r");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  EXPECT_EQ(melvo.exit->program, melvo.drive.root() + "/MELVO/KATLOG.EXE");
}

TEST(EditorHandOff, AMissingEditorIsReportedAndNothingIsWritten) {
  HandOffRun melvo;
  melvo.platform.key("5");
  melvo.run();
  EXPECT_FALSE(melvo.exit);
  EXPECT_EQ(melvo.platform.beeps(), 1);
  EXPECT_TRUE(melvo.shows("Can't find C:\\MELVO\\KATLOG.EXE"));
  // The editor is looked for before any step of leaving is taken: no list is written, and the
  // flags still show CAPS LOCK forced.
  EXPECT_FALSE(melvo.drive.exists("MELVO/ARTLSTMP.MLV"));
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x40);
}

// The notice waits for a key, and says so under its text.
TEST(EditorHandOff, TheNoticeSaysThatAKeyGoesOn) {
  HandOffRun melvo;
  melvo.platform.key("5");
  melvo.run();
  const std::string text = " Can't find C:\\MELVO\\KATLOG.EXE ";  // 32 columns inside the frame
  // (80 - 34) / 2 = 23, so the box covers columns 23 to 56.
  const int left = 23;  // a 34-column box centred
  auto inside = [&](int r) { return melvo.platform.screen().rowText(r, left, left + 33); };
  EXPECT_EQ(inside(10), "\xC9" + std::string(32, '\xCD') + "\xBB");
  EXPECT_EQ(inside(11), "\xBA" + std::string(32, ' ') + "\xBA");
  EXPECT_EQ(inside(12), "\xBA" + text + "\xBA");
  EXPECT_EQ(inside(13), "\xBA     Press a key to go on.      \xBA");
  EXPECT_EQ(inside(14), "\xC8" + std::string(32, '\xCD') + "\xBC");
  // Column left + 8 falls inside "Press" and left + 2 on the C of "Can't", so letters are compared
  // with letters and not with the frame.
  EXPECT_EQ(melvo.platform.screen().at(13, left + 8).attr, melvo.platform.screen().at(12, left + 2).attr);
}

TEST(EditorHandOff, AfterTheMissingEditorNoticeTheMenuComesBack) {
  HandOffRun melvo;
  melvo.platform.type("5 ");
  melvo.run();
  EXPECT_TRUE(melvo.shows("Options Menu"));
  EXPECT_FALSE(melvo.shows("Can't find"));
}

TEST(SettingsHandOff, RunsTheSettingsProgramWithThePasswordByThePrivateChannel) {
  // The password as typed: CAPS LOCK inverts the case the terminal sends.
  const std::pair<std::string, std::string> cases[] = {{"", ""}, {"SECRET", "secret\r"}, {"Jazz4Me", "jAZZ4mE\r"}};
  for (const auto& [password, typed] : cases) {
    SCOPED_TRACE(password);
    HandOffRun melvo(0, password);
    melvo.program("TWEAKR");
    melvo.platform.key("4");
    melvo.platform.type(typed);
    melvo.run();
    std::vector<Recorded> children = melvo.platform.children();
    // Asserted, not just expected, because the lines below index the first child.
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].program, melvo.drive.root() + "/MELVO/TWEAKR");
    EXPECT_TRUE(children[0].args.empty());
    // The password travels apart from the arguments, which stay empty. An empty password arrives
    // as an empty string.
    EXPECT_EQ(children[0].secret, password);
    EXPECT_EQ(melvo.platform.shiftFlags(), 0x40);  // the child runs with CAPS LOCK forced
    EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 2);
    EXPECT_TRUE(melvo.shows("Options Menu"));
  }
}

// The settings program played by a hook: it saves new menu colours (red
// on blue) and another files path.
void settingsProgramSaves(HandOffRun& melvo) {
  melvo.program("TWEAKR");
  TestDrive& drive = melvo.drive;
  // The hook holds a reference to the run's own drive, so it may only be called while that run
  // exists. It returns 0 for a child that ran; -1 would mean that it could not be started.
  melvo.platform.onChild = [&drive](const std::string&, const std::vector<std::string>&, const std::string&) {
    drive.writeSettings({"C:\\ELSEWHERE", "C:\\MELVO", "", " 0 ",
                         " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  4 ,  1 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 "});
    return 0;
  };
}

TEST(SettingsHandOff, TheMenuIsRedrawnInTheColoursNowInForce) {
  HandOffRun melvo;
  settingsProgramSaves(melvo);
  melvo.platform.key("4");
  melvo.run();
  EXPECT_TRUE(melvo.shows("Options Menu"));
  // 4 and 1 are the eighth and ninth numbers of the colour line saved by the hook, used as
  // foreground and background of the menu.
  EXPECT_EQ(melvo.attr(8, 30), makeAttribute(4, 1));
}

TEST(SettingsHandOff, AnExitAfterANewFilesPathHandsOnTheListLoadedAtStart) {
  HandOffRun melvo;
  settingsProgramSaves(melvo);
  // 4 runs the settings program, 1 asks the exit question and Y leaves. The new files path is in
  // force by then, yet the list must still hold the artists of the old one.
  melvo.platform.type("41Y");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  EXPECT_EQ(melvo.drive.read("MELVO/ARTLSTMP.MLV"), kSmallList);
}

TEST(SettingsHandOff, AMissingSettingsProgramIsReportedAndTheSettingsReloaded) {
  HandOffRun melvo;
  melvo.platform.type("4 ");
  melvo.run();
  EXPECT_TRUE(melvo.platform.children().empty());
  EXPECT_EQ(melvo.platform.beeps(), 1);
  // The same count as after a child that did run: a missing program comes back to the menu by the
  // same way.
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::MouseReset), 2);
  EXPECT_TRUE(melvo.shows("Options Menu"));
}

TEST(SettingsHandOff, ASettingsProgramThatCannotStartIsReported) {
  HandOffRun melvo;
  melvo.program("TWEAKR");
  melvo.platform.onChild = [](const std::string&, const std::vector<std::string>&, const std::string&) {
    return -1;
  };
  melvo.platform.key("4");
  melvo.run();
  EXPECT_EQ(melvo.platform.beeps(), 1);
  // The notice gives the DOS name with .COM, although the file on the drive has no extension.
  EXPECT_TRUE(melvo.shows("Can't start C:\\MELVO\\TWEAKR.COM"));

  // The first run stops with the notice up, so a second one with a key to close it is needed to
  // see the return to the menu.
  HandOffRun after;
  after.program("TWEAKR");
  after.platform.onChild = melvo.platform.onChild;
  after.platform.type("4 ");
  after.run();
  EXPECT_EQ(after.platform.count(Recorded::Kind::MouseReset), 2);
  EXPECT_TRUE(after.shows("Options Menu"));
  EXPECT_FALSE(after.shows("Can't start"));
}

TEST(SettingsHandOff, SettingsBrokenByTheChildEndTheProgram) {
  HandOffRun melvo;
  melvo.program("TWEAKR");
  TestDrive& drive = melvo.drive;
  melvo.platform.onChild = [&drive](const std::string&, const std::vector<std::string>&, const std::string&) {
    // The settings are read again after the child, so a file deleted there is noticed at once and
    // ends the program.
    drive.remove("CUSTOM.MLV");
    return 0;
  };
  melvo.platform.key("4");
  melvo.run();
  ASSERT_TRUE(melvo.exit);
  // Written where the cursor stood, so it begins on a line of its own.
  std::vector<std::string> lines = melvo.consoleLines();
  // Without this check, end() - 3 could point before the first line.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), missingSettingsLines(drive.root()));
  // The flags are put back on this way out as well, not only after the exit question.
  EXPECT_EQ(melvo.platform.shiftFlags(), 0x25);
}

TEST(Shell, CommandModeF2ShowsTheMessageRunsTheShellAndRedraws) {
  HandOffRun melvo(1);
  melvo.platform.type("BA");
  melvo.platform.extended(scan::kF2);
  melvo.run();
  EXPECT_EQ(melvo.platform.count(Recorded::Kind::Shell), 1);
  EXPECT_TRUE(melvo.shows("Enter your search objective"));
  // Both letters and the cursor are back after the redraw, so the shell does not start command
  // mode afresh.
  EXPECT_EQ(melvo.text(19, 15, 17), "BA\x0E");
  // The message showed while the shell ran; it is not printed again when
  // the program ends.
  EXPECT_TRUE(melvo.consoleLines().empty());
}

}  // namespace
}  // namespace melvo::testing
