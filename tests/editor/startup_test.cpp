// Starting the editor: with an argument, from the browser (the hand-off
// file, the splash and the options menu) and from the album editor.
#include <optional>

#include "editor_fixture.h"

namespace melvo::testing {
namespace {

const std::string kCatalogA = crlf({"ABBA, ", "WATERLOO,  0", "**AL%**", "WATERLOO", ""});

// Keeps the screen as it was when the program first waited for a key,
// and when the options menu first showed.
struct WatchingPlatform : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  // A copy, so what is drawn later does not change it. It stays empty until the first readKey().
  std::optional<ScreenBuffer> firstWait;
  // Negative means that the menu has not been seen yet.
  double menuShownAt = -1;
  std::string readKey() override {
    if (!firstWait) firstWait = screen();
    // Checked before the base class reads the key, while the screen is still as the program left
    // it. The time is that of the first read with the menu up, not of its drawing.
    if (menuShownAt < 0 && screen().rowText(9).find("Select...") != std::string::npos) menuShownAt = now();
    return ScriptedPlatform::readKey();
  }
};

TEST_F(EditorTest, AnArgumentShowsTheNoticeAndTouchesNothing) {
  // Both files that mark a normal start are present, so a program that went on past the argument
  // would be noticed by their removal.
  drive.write("RTFA.TMP", "");
  drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
  platform.setShiftFlags(0x20);
  run({"/X"});
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->kind, Exit::Kind::Done);
  EXPECT_EQ(consoleLines(),
            (std::vector<std::string>{
                "  This program is the editor for data used by the MELVO version 2.2 program.",
                "It should only be run by the MELVO program."}));
  EXPECT_EQ(platform.shiftFlags(), 0x20);
  EXPECT_TRUE(drive.exists("RTFA.TMP"));
  EXPECT_TRUE(drive.exists("MELVO/ARTLSTMP.MLV"));
  EXPECT_EQ(platform.count(Recorded::Kind::MouseReset), 0);
}

TEST(EditorStartUp, FromTheBrowserSplashThenMenuAfterFiveSeconds) {
  TestDrive drive;
  drive.writeCatalog({{"A", kCatalogA}});
  // The hand-off file lists the artists, then "**", then each letter with its number of artists.
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "**", "A,  1 "}));
  WatchingPlatform platform(drive.root());
  // Longer than the five seconds of the splash, so that the script is still running when the menu
  // comes.
  platform.idleLimit = 10;
  platform.setShiftFlags(0x20);
  try {
    // The editor is still waiting at the menu when the script runs out, so ScriptEnded is the
    // expected way out here.
    runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
  ASSERT_TRUE(platform.firstWait);
  const ScreenBuffer& splash = *platform.firstWait;
  EXPECT_EQ(splash.rowText(11, 31, 48), "KATLOG version 9.4");
  EXPECT_EQ(splash.rowText(14, 28, 51), std::string(24, ' '));  // the list came from the file
  EXPECT_EQ(splash.at(11, 31).attr, makeAttribute(0, 4));
  EXPECT_EQ(splash.rowText(9, 20, 62), bytes({218}) + std::string(39, '\xC4') + bytes({191}) + "\xB0\xB0");
  EXPECT_EQ(splash.rowText(12, 60, 62), bytes({179, 219, 219}));
  // The box spans columns 20 to 60 and its shadow lies two columns further right, 22 to 62; column
  // 21 is still background.
  EXPECT_EQ(splash.rowText(17, 22, 62), std::string(41, '\xDB'));
  EXPECT_EQ(splash.rowText(17, 21, 21), "\xB0");
  EXPECT_EQ(splash.rowText(1), std::string(80, '\xB0'));
  EXPECT_NEAR(platform.menuShownAt, 5.0, 0.1);
  EXPECT_EQ(platform.shiftFlags(), 0x40);  // CAPS LOCK forced
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));  // read and deleted
  EXPECT_EQ(platform.count(Recorded::Kind::MouseReset), 1);
}

TEST_F(EditorTest, AKeyEndsTheSplashWaitAndOptionFourLeadsToTheArtists) {
  drive.writeCatalog({{"A", kCatalogA}});
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "**", "A,  1 "}));
  platform.wait(1);
  type("x");  // consumed by the wait
  type("4");
  run();
  // Had the splash lasted its full five seconds, the idle time after it would have carried the
  // clock past this limit.
  EXPECT_LT(platform.now(), 5.0 + platform.idleLimit);
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(7, 3, 6), "ABBA");
}

// The splash wait reads only the keyboard: a click on "1. Exit to DOS"
// made then does not choose it when the menu comes; one made after does.
TEST(EditorStartUp, AClickDuringTheSplashIsLost) {
  for (bool afterTheSplash : {false, true}) {
    SCOPED_TRACE(afterTheSplash ? "after the splash" : "during the splash");
    EditorSession s;
    s.drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
    // One second falls inside the five-second splash, 5.5 just after it.
    s.platform.wait(afterTheSplash ? 5.5 : 1);
    // Column 35 is the E of "1. Exit to DOS" in the menu; during the splash the same spot has no
    // meaning.
    s.platform.click(11, 35);
    s.run();
    EXPECT_EQ(s.exit.has_value(), afterTheSplash);
    // Without the exit the menu must still be standing, which shows that the early click was not
    // kept for it.
    EXPECT_EQ(s.row(9, 30, 49) == "\xB3    Select...     \xB3", !afterTheSplash);
  }
}

TEST_F(EditorTest, TheOptionsMenuAfterTheSplash) {
  drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
  type(" ");
  run();
  EXPECT_EQ(row(8, 30, 51), bytes({218}) + std::string(18, '\xC4') + bytes({191}) + "\xB0\xB0");
  EXPECT_EQ(row(9, 30, 49), "\xB3    Select...     \xB3");
  EXPECT_EQ(row(10, 30, 49), bytes({195}) + std::string(18, '\xC4') + bytes({180}));
  EXPECT_EQ(row(11, 30, 49), "\xB3 1. Exit to DOS   \xB3");
  EXPECT_EQ(row(16, 30, 49), "\xB3 6. Help Index    \xB3");
  // The shadow leaves the background characters in place and shows by colour alone, unlike the
  // solid blocks beside the splash box.
  EXPECT_EQ(row(18, 32, 51), std::string(20, '\xB0'));
  EXPECT_EQ(attr(11, 33), makeAttribute(0, 7));
  EXPECT_EQ(attr(18, 32), makeAttribute(0, 0));  // the shadow: slot 6 on black
}

TEST_F(EditorTest, AnyKeyThatIsNoChoiceLeavesTheMenuForTheArtists) {
  drive.write("MELVO/ARTLSTMP.MLV", "**\r\n");
  // The blank ends the splash, so x is the first key the menu gets.
  type(" x");
  run();
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
}

TEST_F(EditorTest, FromTheAlbumEditorNoSplashAScanAndTheArtistsAtOnce) {
  // No hand-off file is written here, so ABBA in the list can only come from the scan of the
  // letter files.
  drive.writeCatalog({{"A", kCatalogA}});
  fromAlbumEditor();
  run();
  EXPECT_FALSE(drive.exists("RTFA.TMP"));
  EXPECT_FALSE(screenHas("KATLOG version"));
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(7, 3, 6), "ABBA");
  EXPECT_LT(platform.now(), 1.0 + platform.idleLimit);  // no five seconds
}

TEST_F(EditorTest, WithoutDfeTheScanEndsTheProgram) {
  drive.remove("CATALOG/DFE");
  fromAlbumEditor();
  platform.setShiftFlags(0x01);
  run();
  ASSERT_TRUE(exit);
  std::vector<std::string> lines = consoleLines();
  // Stops the test here if fewer than two lines were printed, as size() - 2 would wrap around to a
  // huge index.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "C:\\CATALOG\\DFE was not found, it should contain the names of");
  EXPECT_EQ(lines.back(), "existing letter files. Program terminated!");
  // The flags set before the run must come back although the program ends during start-up.
  EXPECT_EQ(platform.shiftFlags(), 0x01);
  EXPECT_EQ(platform.beeps(), 1);
}

TEST_F(EditorTest, WithoutSettingsTheProgramEnds) {
  // Without this file the program ends before any screen can be used, so the message is looked for
  // on the console.
  drive.remove("CUSTOM.MLV");
  platform.setShiftFlags(0x02);
  run();
  ASSERT_TRUE(exit);
  EXPECT_EQ(consoleLines(), missingSettingsLines(drive.root()));
  EXPECT_EQ(platform.shiftFlags(), 0x02);
}

}  // namespace
}  // namespace melvo::testing
