/*
 * Drives the colour editor of the settings program with scripted keys, clicks and wheel turns, and
 * judges it by the screen cells and the bytes of CUSTOM.MLV. A script opens the editor with 5 from
 * the menu; when its input runs out the run is cut off, and the screen stays as the last input
 * left it. The fixture's run() then returns no value, while a direct call throws ScriptEnded.
 * Tests that need a second run build another platform on the same drive, so they share the
 * settings file but neither screen nor input.
 */
#include "platform/scan_codes.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

using scan::kUp, scan::kDown, scan::kLeft, scan::kRight, scan::kF2, scan::kF3, scan::kF4;

class ColourEditorTest : public TweakrTest {
 protected:
  // Where the cursor stands, read from the 0 on 7 cells of the list.
  std::pair<int, int> cursor() {
    // Item 0 stands on screen row 3 and item 9 on row 12. Columns 1, 36 and 54 are the first cells
    // of the item name, the foreground name and the background name, giving cursor columns 0, 1
    // and 2.
    for (int item = 0; item < 10; ++item) {
      if (attr(item + 3, 1) == makeAttribute(0, 7)) return {item, 0};
      if (attr(item + 3, 36) == makeAttribute(0, 7)) return {item, 1};
      if (attr(item + 3, 54) == makeAttribute(0, 7)) return {item, 2};
    }
    // No real position has these values, so a lost cursor fails the comparison.
    return {-1, -1};
  }
  std::string foregroundName(int item) { return trimmed(row(item + 3, 36, 48)); }
  std::string backgroundName(int item) { return trimmed(row(item + 3, 54, 66)); }
  // Blanks in front stay, so a name drawn too far right does not pass.
  static std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // The screen right after opening the editor on the current file.
  std::vector<Cell> freshEditor() {
    // A platform of its own leaves the test's queued input alone. The drive is shared, though:
    // after a save the result shows the saved colours, so it serves as a picture of the defaults
    // only while the file is unchanged.
    ScriptedPlatform p(drive.root());
    p.key("5");
    EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
    return cells(p.screen());
  }
  // Queues on the fixture's platform; scripts for other platforms need their own loop.
  void downTimes(int n) {
    for (int i = 0; i < n; ++i) platform.extended(kDown);
  }
};

// Main Background has one colour, so the second Right must leave the cursor in column 1. Menu Text
// has two, and there the third Right is the one without effect.
TEST_F(ColourEditorTest, RightMovesToTheBackgroundOnlyWhereThereIsOne) {
  platform.key("5");
  downTimes(1);  // Main Background
  platform.extended(kRight);
  platform.extended(kRight);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(1, 1));
  EXPECT_EQ(attr(4, 1), makeAttribute(7, 0));
  EXPECT_EQ(row(4, 36, 48), "White        ");
  // White fills columns 36 to 40; the highlight ends with the name and does not cover the padding
  // after it.
  EXPECT_EQ(attr(4, 41), makeAttribute(7, 0));

  ScriptedPlatform menuText(drive.root());
  menuText.key("5");
  for (int i = 0; i < 5; ++i) menuText.extended(kDown);
  menuText.extended(kRight);
  menuText.extended(kRight);
  menuText.extended(kRight);  // no third column
  EXPECT_THROW(runSettingsProgram(menuText, {}), ScriptEnded);
  EXPECT_EQ(menuText.screen().at(8, 54).attr, makeAttribute(0, 7));
  EXPECT_EQ(menuText.screen().at(8, 36).attr, makeAttribute(7, 0));
}

TEST_F(ColourEditorTest, LeftGoesBackAColumnAndStopsAtTheList) {
  platform.key("5");
  downTimes(2);
  platform.extended(kRight);
  platform.extended(kRight);
  platform.extended(kLeft);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(2, 1));

  ScriptedPlatform p(drive.root());
  p.key("5");
  p.extended(kRight);
  p.extended(kLeft);
  p.extended(kLeft);
  EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
  EXPECT_EQ(cells(p.screen()), freshEditor());
}

// Each case runs twice, with and without one step key at an end, and both screens must be equal. A
// step that wrapped round, say from item 9 to item 0, would show as a difference.
TEST_F(ColourEditorTest, StepsStopAtTheEndsOfTheListAndTheColours) {
  struct Case {
    const char* name;
    int down;         // items down from the first
    int right;        // columns to the right
    int scan;         // the step key
  };
  // Key Symbols is Bright White, Text Box Header Black, Highlighted Text
  // on White and Text on Black by default.
  const Case cases[] = {
      {"ListTop", 0, 0, kUp},          {"ListBottom", 9, 0, kDown},
      {"ForegroundAt15", 7, 1, kUp},   {"ForegroundAt0", 0, 1, kDown},
      {"BackgroundAt7", 9, 2, kUp},    {"BackgroundAt0", 3, 2, kDown},
  };
  for (const Case& c : cases) {
    // Both runs share this script, so the final step is their one difference.
    auto script = [&](ScriptedPlatform& p, bool step) {
      p.key("5");
      for (int i = 0; i < c.down; ++i) p.extended(kDown);
      for (int i = 0; i < c.right; ++i) p.extended(kRight);
      if (step) p.extended(c.scan);
    };
    ScriptedPlatform without(drive.root()), with(drive.root());
    script(without, false);
    script(with, true);
    EXPECT_THROW(runSettingsProgram(without, {}), ScriptEnded);
    EXPECT_THROW(runSettingsProgram(with, {}), ScriptEnded);
    EXPECT_EQ(cells(with.screen()), cells(without.screen())) << c.name;
  }
}

// The last colours are reached from the one before: Key Symbols from
// Yellow to Bright White, the last item's background from Brown to White.
TEST_F(ColourEditorTest, StepsReachTheLastColourOfEachColumn) {
  platform.key("5");
  downTimes(7);
  platform.extended(kRight);
  platform.extended(kDown);
  platform.extended(kUp);
  // Back to the list first: in a colour column the next Downs would change the colour instead of
  // the item.
  platform.extended(kLeft);
  downTimes(2);
  platform.extended(kRight);
  platform.extended(kRight);
  platform.extended(kDown);
  platform.extended(kUp);
  EXPECT_THROW(runSettingsProgram(platform, {}), ScriptEnded);
  EXPECT_EQ(foregroundName(7), "Bright White");
  EXPECT_EQ(backgroundName(9), "White");
  EXPECT_EQ(cursor(), std::make_pair(9, 2));
}

// The wheel steps as Up and Down do: through the list, and in a colour
// column through the colours.
TEST_F(ColourEditorTest, TheWheelStepsAsUpAndDown) {
  // With 0 the steps go through the list, with 1 through the foreground colours. Two steps down
  // and one up leave a net step of one: item 1 ends at item 2, or colour 7 at colour 6.
  for (int right = 0; right <= 1; ++right) {
    auto script = [&](ScriptedPlatform& p, bool wheel) {
      p.key("5");
      p.extended(kDown);
      for (int i = 0; i < right; ++i) p.extended(kRight);
      if (wheel) {
        p.wheel(2);
        p.wait(1);
        p.wheel(-1);
      } else {
        p.extended(kDown);
        p.extended(kDown);
        p.extended(kUp);
      }
    };
    ScriptedPlatform byKeys(drive.root()), byWheel(drive.root());
    script(byKeys, false);
    script(byWheel, true);
    EXPECT_THROW(runSettingsProgram(byKeys, {}), ScriptEnded);
    EXPECT_THROW(runSettingsProgram(byWheel, {}), ScriptEnded);
    // Two editors that ignored their input would also look alike; this rules that out.
    EXPECT_NE(cells(byKeys.screen()), freshEditor());
    EXPECT_EQ(cells(byWheel.screen()), cells(byKeys.screen())) << "columns right: " << right;
  }
}

// Three downs reach Text, item 3. The up comes after the first right, so it steps the colour from
// 7 to 8; the last pair goes to the background and back.
TEST_F(ColourEditorTest, ControlCharactersWorkAsArrows) {
  platform.key("5");
  platform.key("\x1f");  // down
  platform.key("\x1f");
  platform.key("\x1f");
  platform.key("\x1c");  // right
  platform.key("\x1e");  // up: Text White to Gray
  platform.key("\x1c");
  platform.key("\x1d");  // left
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(3, 1));
  EXPECT_EQ(foregroundName(3), "Gray");
}

// The foreground goes from 7 over 8 to 9, the background from 0 to 1. Names, colour blocks and the
// sample box must follow each step without a save.
TEST_F(ColourEditorTest, StepsRedrawListAndSamples) {
  platform.key("5");
  downTimes(3);
  platform.extended(kRight);
  platform.extended(kUp);
  platform.extended(kUp);
  platform.extended(kRight);
  platform.extended(kUp);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(foregroundName(3), "Lt. Blue");
  EXPECT_EQ(backgroundName(3), "Blue");
  // Columns 33 and 51 hold the colour blocks in front of the names. Each block shows its colour as
  // a foreground on black, even the one for the background.
  EXPECT_EQ(attr(6, 33), makeAttribute(9, 0));
  EXPECT_EQ(attr(6, 51), makeAttribute(1, 0));
  EXPECT_EQ(attr(19, 5), makeAttribute(9, 1));   // " Text" in the sample box
  EXPECT_EQ(attr(18, 4), makeAttribute(9, 1));
  EXPECT_EQ(attr(20, 4), makeAttribute(0, 7));   // the highlighted line keeps its own
  EXPECT_EQ(row(6, 36, 48), "Lt. Blue     ");
}

TEST_F(ColourEditorTest, AShorterNameLeavesNothingOfTheLongerOne) {
  platform.key("5");
  downTimes(7);  // Key Symbols, Bright White
  platform.extended(kRight);
  platform.extended(kDown);
  platform.extended(kLeft);
  EXPECT_FALSE(run().has_value());
  // Yellow needs six of the thirteen name cells; the seven blanks after it prove that the rest of
  // Bright White was overwritten.
  EXPECT_EQ(row(10, 32, 48), dos(" ██ Yellow       "));
}

TEST_F(ColourEditorTest, LeftAndRightClicksStepTheForeground) {
  platform.key("5");
  platform.click(6, 40);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(3, 1));
  EXPECT_EQ(foregroundName(3), "Gray");

  ScriptedPlatform p(drive.root());
  p.key("5");
  // Columns 32 and 48 are both ends of the foreground zone. Each click counts, taking the colour
  // from 7 to 9.
  p.click(6, 32);
  p.click(6, 48);
  EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
  EXPECT_EQ(p.screen().rowText(6, 36, 43), "Lt. Blue");

  ScriptedPlatform back(drive.root());
  back.key("5");
  // Two left clicks go up from 7 to 9 and three right clicks down to 6, which is Brown. Had the
  // click with both buttons counted as either one, the name would differ.
  back.click(6, 40);
  back.click(6, 40);
  back.click(6, 40, 2);
  back.click(6, 40, 2);
  back.click(6, 40, 2);
  back.click(6, 40, 3);  // both buttons: no zone
  EXPECT_THROW(runSettingsProgram(back, {}), ScriptEnded);
  EXPECT_EQ(back.screen().rowText(6, 36, 48), "Brown        ");
}

TEST_F(ColourEditorTest, ClicksInTheBackgroundColumn) {
  platform.key("5");
  platform.click(8, 60);     // Menu Text on White: left click up stays at 7
  platform.click(8, 60, 2);  // right click: Brown
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(5, 2));
  EXPECT_EQ(backgroundName(5), "Brown");
  // A click that cannot step further is silent; the tone belongs to items without a background.
  EXPECT_TRUE(platform.tones().empty());
}

TEST_F(ColourEditorTest, BackgroundClickOnAnItemWithoutOneSoundsTheTone) {
  // Rows 3, 4 and 7 are items 0, 1 and 4, which have a single colour.
  for (int itemRow : {3, 4, 7}) {
    ScriptedPlatform p(drive.root());
    p.key("5");
    p.extended(kDown);  // cursor on Main Background
    p.click(itemRow, 55, 2);
    p.click(itemRow, 50);
    EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
    ASSERT_EQ(p.tones().size(), 2u) << itemRow;
    EXPECT_EQ(p.tones()[0].hertz, 700);
    // The PC timer ticks about 18.2 times a second, so half a tick is roughly 27 milliseconds.
    EXPECT_DOUBLE_EQ(p.tones()[0].seconds, 0.5 / 18.2);
    ScriptedPlatform quiet(drive.root());
    quiet.key("5");
    quiet.extended(kDown);
    EXPECT_THROW(runSettingsProgram(quiet, {}), ScriptEnded);
    // The refused clicks must not move the cursor from Main Background either.
    EXPECT_EQ(cells(p.screen()), cells(quiet.screen())) << itemRow;
  }
}

TEST_F(ColourEditorTest, ClickOnANameMovesTheCursorThere) {
  platform.key("5");
  platform.extended(kRight);
  // Column 17 is the last one of the name zone. The click also takes the cursor out of the colour
  // column, and it steps no colour.
  platform.click(10, 17);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(7, 0));
  EXPECT_EQ(attr(3, 1), makeAttribute(7, 0));
  EXPECT_EQ(foregroundName(7), "Bright White");

  ScriptedPlatform outside(drive.root());
  outside.key("5");
  outside.click(10, 18);     // past the names
  outside.click(10, 5, 2);   // right button
  outside.click(13, 5);      // the samples title
  EXPECT_THROW(runSettingsProgram(outside, {}), ScriptEnded);
  EXPECT_EQ(cells(outside.screen()), freshEditor());
}

TEST_F(ColourEditorTest, FillerCellsOfTheKeyBarDoNothing) {
  platform.key("5");
  // These are the gaps between the labels and at both ends of the bar. A zone one cell too wide
  // would open the shell or help, or leave the editor, and so fail one of the checks below.
  for (int column : {1, 2, 3, 11, 12, 13, 20, 21, 22, 43, 44, 45, 66, 67, 68, 79, 80}) platform.click(1, column);
  EXPECT_FALSE(run().has_value());
  EXPECT_TRUE(platform.scriptDone());
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 0);
  EXPECT_EQ(cells(platform.screen()), freshEditor());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(ColourEditorTest, ShellComesBackToTheWholeEditor) {
  platform.key("5");
  downTimes(3);
  platform.extended(kRight);
  platform.extended(kUp);
  platform.extended(kF2);
  platform.click(1, 19);  // F2 on the key bar
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 2);
  EXPECT_EQ(row(1, 1, 10), dos("░░░F1-Help"));
  EXPECT_EQ(cursor(), std::make_pair(3, 1));
  EXPECT_EQ(foregroundName(3), "Gray");  // the working colours survive the shell
  EXPECT_EQ(attr(19, 5), makeAttribute(8, 0));

  // Every cell of the shell's screen is drawn over.
  ScriptedPlatform shell(drive.root());
  shell.key("5");
  shell.extended(kF2);
  EXPECT_THROW(runSettingsProgram(shell, {}), ScriptEnded);
  EXPECT_EQ(cells(shell.screen()), freshEditor());

  // Its zones are back too.
  ScriptedPlatform p(drive.root());
  p.key("5");
  p.extended(kF2);
  p.click(8, 5);
  // This click on Esc leaves the editor and the Escape key after it leaves the menu. Status 0 is
  // reached only if the key bar reacts again after the shell.
  p.click(1, 75);
  p.key("\x1b");
  ASSERT_EQ(runSettingsProgram(p, {}).status, 0);
  EXPECT_EQ(p.count(Recorded::Kind::Shell), 1);
  EXPECT_TRUE(p.scriptDone());
  // Nothing of the shell's message is left to print after the end.
  EXPECT_TRUE(p.screen().console().empty());
}

TEST_F(ColourEditorTest, HelpShowsItsTopicAndComesBackToTheWholeEditor) {
  drive.write("MELVO/MELVO.HLP", crlf({"**MENU**", "not this one", "**", "**CHANGE COLORS**",
                                       "Step the colours with the arrows.", "**"}));
  platform.key("5");
  platform.extended(kDown);
  platform.extended(scan::kF1);
  EXPECT_FALSE(run().has_value());
  bool shown = false;
  // The script ends while the help is still open; searching whole rows leaves the position of its
  // window free.
  for (int r = 1; r <= 25; ++r) shown = shown || row(r).find("Step the colours with the arrows.") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(platform.beeps(), 0);

  ScriptedPlatform p(drive.root());
  p.key("5");
  p.extended(kDown);
  p.click(1, 8);     // F1 on the key bar
  p.key("\r");       // closes the help
  // Row 12 is the last item. The click puts the cursor there whatever item it was on, so the
  // earlier Down makes no difference to the comparison with the plain run.
  p.click(12, 3);    // the list's zones are back
  EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
  EXPECT_TRUE(p.scriptDone());
  ScriptedPlatform plain(drive.root());
  plain.key("5");
  plain.click(12, 3);
  EXPECT_THROW(runSettingsProgram(plain, {}), ScriptEnded);
  EXPECT_EQ(cells(p.screen()), cells(plain.screen()));
}

// No help file is written here. The missing topic gives a beep, not the tone of a refused click,
// and nothing may be left on the screen.
TEST_F(ColourEditorTest, HelpWithoutItsTopicBeepsAndTheEditorStays) {
  platform.key("5");
  platform.extended(scan::kF1);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(cells(platform.screen()), freshEditor());
}

// Menu Text goes from 0 on 7 to 1 on 6. Counted from zero these are values 7 and 8 of the colour
// line; the other fifteen must be written back unchanged.
TEST_F(ColourEditorTest, F3SavesTheColoursAndTheMenuUsesThem) {
  platform.key("5");
  downTimes(5);  // Menu Text: Black on White
  platform.extended(kRight);
  platform.extended(kUp);  // Blue
  platform.extended(kRight);
  platform.extended(kDown);  // on Brown
  platform.extended(kF3);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ",
                                          " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  1 ,  6 ,  7 ,  0 ,  15 ,  0 ,  7 ,"
                                          "  0 ,  0 ,  7 "));
  EXPECT_EQ(settingsMode(), 0600u);
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
  // The menu is redrawn in the new pair at once, without a restart.
  EXPECT_EQ(attr(4, 29), makeAttribute(1, 6));
}

TEST_F(ColourEditorTest, ClickOnF3OrF4OrEscOnTheKeyBar) {
  struct Case {
    int column;
    bool saved;
  };
  // Columns 23 and 42 are the two ends of the F3 label. All three labels lead back to the menu,
  // but F3 alone writes the file.
  for (Case c : {Case{30, true}, Case{23, true}, Case{42, true}, Case{50, false}, Case{78, false}}) {
    // Each round needs the default file again: after a saved Gray, the same click would step on to
    // Lt. Blue.
    drive.write("CUSTOM.MLV", settingsBytes("", " 0 "));
    ScriptedPlatform p(drive.root());
    p.key("5");
    p.click(6, 40);  // Text: Gray
    p.click(1, c.column);
    EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
    EXPECT_EQ(p.screen().rowText(4, 29, 50), dos("│Change what setting?│")) << c.column;
    std::string changed = settingsBytes("", " 0 ",
                                        " 0 ,  7 ,  0 ,  7 ,  8 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,"
                                        "  0 ,  0 ,  7 ");
    EXPECT_EQ(settingsFile(), c.saved ? changed : settingsBytes("", " 0 ")) << c.column;
  }
}

TEST_F(ColourEditorTest, F4ColoursAreWrittenByTheNextSave) {
  platform.key("5");
  platform.extended(kDown);  // Main Background White to Lt. Cyan
  platform.extended(kRight);
  for (int i = 0; i < 4; ++i) platform.extended(kUp);
  platform.extended(kF4);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));  // not yet saved
  EXPECT_EQ(attr(1, 1), makeAttribute(11, 0));           // but the menu is drawn with them

  ScriptedPlatform p(drive.root());
  p.key("5");
  p.extended(kDown);
  p.extended(kRight);
  for (int i = 0; i < 4; ++i) p.extended(kUp);
  p.extended(kF4);
  // Setting a password from the menu saves the settings together with the colours kept by F4, so
  // value 1 of the colour line becomes 11. The typed pw is stored as PW.
  p.key("2");
  p.type("pw\ry");
  p.key("\x1b");
  ASSERT_EQ(runSettingsProgram(p, {}).status, 0);
  EXPECT_EQ(settingsFile(), settingsBytes("PW", " 0 ",
                                          " 0 ,  11 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,"
                                          "  7 ,  0 ,  0 ,  7 "));
}

TEST_F(ColourEditorTest, F4ThenLeavingTheMenuKeepsTheOldFile) {
  platform.key("5");
  platform.click(6, 40);
  platform.extended(kF4);
  platform.key("\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
  // A save leaves the mode at 0600. Any other mode shows that the file was not rewritten, which
  // equal bytes alone could not tell.
  EXPECT_NE(settingsMode(), 0600u);
}

// The kept colours live in the running program, as no save happened; the cursor position is not
// kept.
TEST_F(ColourEditorTest, ReopeningAfterF4StartsFromTheKeptColoursAtTheTop) {
  platform.key("5");
  downTimes(3);
  platform.extended(kRight);
  platform.extended(kUp);
  platform.extended(kF4);
  platform.key("5");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cursor(), std::make_pair(0, 0));
  EXPECT_EQ(foregroundName(3), "Gray");
  EXPECT_EQ(attr(19, 5), makeAttribute(8, 0));
}

TEST_F(ColourEditorTest, EscapeDropsTheChanges) {
  platform.key("5");
  downTimes(3);
  platform.extended(kRight);
  platform.extended(kUp);
  platform.extended(kRight);
  platform.extended(kUp);
  // Puts the cursor on the last item, so the equal screen below also proves that the reopened
  // editor starts at the top.
  platform.click(12, 40, 2);
  platform.key("\x1b");
  platform.key("5");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(cells(platform.screen()), freshEditor());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(ColourEditorTest, EachItemWritesItsOwnSlotsOnF3) {
  // Every slot distinct, so a slot written from the wrong item shows.
  const std::vector<int> slots = {1, 2, 3, 4, 5, 6, 8, 9, 1, 10, 2, 11, 3, 12, 4, 13, 5};
  // Slots are positions in the colour line of the settings file, counted from zero. Together the
  // ten items cover all seventeen, each once.
  struct Item {
    int foregroundSlot;
    int backgroundSlot;  // -1: none
  };
  const Item items[10] = {{0, -1}, {1, -1}, {2, 3},   {4, 5},   {6, -1},
                          {7, 8},  {9, 10}, {11, 12}, {13, 14}, {15, 16}};
  // Builds the layout the program writes: 1 and 2 give " 1 ,  2 ", with a blank on both sides of
  // each number and no comma at the end.
  auto line = [](const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i)
      text += " " + std::to_string(values[i]) + (i + 1 < values.size() ? " , " : " ");
    return text;
  };
  for (int item = 0; item < 10; ++item) {
    drive.write("CUSTOM.MLV", settingsBytes("", " 0 ", line(slots)));
    ScriptedPlatform p(drive.root());
    p.key("5");
    for (int i = 0; i < item; ++i) p.extended(kDown);
    p.extended(kRight);
    // The values in the file start at 1, so a Down has room and lowers its slot by exactly one.
    p.extended(kDown);
    // Where there is no background, Right would stay put and the second Down would lower the
    // foreground twice.
    if (items[item].backgroundSlot >= 0) {
      p.extended(kRight);
      p.extended(kDown);
    }
    p.extended(kF3);
    EXPECT_THROW(runSettingsProgram(p, {}), ScriptEnded);
    std::vector<int> expected = slots;
    // Item 3, for example, must turn slots 4 and 5 from 5 and 6 into 4 and 5 and leave the rest of
    // the line alone.
    --expected[items[item].foregroundSlot];
    if (items[item].backgroundSlot >= 0) --expected[items[item].backgroundSlot];
    EXPECT_EQ(drive.read("CUSTOM.MLV"), settingsBytes("", " 0 ", line(expected))) << item;
  }
}

}  // namespace
}  // namespace melvo::testing
