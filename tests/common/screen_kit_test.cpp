/*
 * Tests the kit that turns keys and clicks into input codes and draws on the text screen. A test
 * queues its input on the platform and then calls the kit; once the queue is spent, waiting throws
 * ScriptEnded, which next() turns into -1, so -1 means that no further code came. Click tests set
 * their zones first, since a click gives a code through the zone it hits. Drawing tests read
 * characters and attributes back from the platform's screen.
 */
#include "kit/screen_kit.h"

#include <gtest/gtest.h>

#include "platform/scan_codes.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

struct KitTest : ::testing::Test {
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  Kit kit{platform, ButtonRule::Exact};
  // Polls until something other than 0 arrives or the script is spent.
  int next() {
    try {
      return kit.waitInput();
    } catch (const ScriptEnded&) {
      return -1;
    }
  }
};

// The column is 40 less half the length, and a half goes to the even neighbour: length 5 gives
// 37.5 and so 38, length 7 gives 36.5 and so 36.
TEST(CentreColumn, RoundsHalvesToEven) {
  struct Case {
    int length, column;
  } cases[] = {{0, 40}, {1, 40}, {5, 38}, {7, 36}, {20, 30}, {23, 28}, {24, 28}, {78, 1}};
  for (const Case& c : cases) EXPECT_EQ(centreColumn(c.length), c.column) << c.length;
}

TEST_F(KitTest, KeysAndClicksGiveOneKindOfCode) {
  kit.clearZones();
  // The arguments are the zone's number, top row, left column, bottom row, right column and code.
  // The click at column 80 below shows that the right edge belongs to the zone.
  kit.setZone(0, 25, 3, 25, 10, code::kEscape);
  kit.setZone(1, 5, 1, 5, 80, code::kF1);
  platform.type("a");
  platform.extended(scan::kUp);
  platform.click(25, 5);
  platform.click(5, 80);
  EXPECT_EQ(next(), 'A');  // CAPS LOCK is on
  EXPECT_EQ(next(), code::kUp);
  EXPECT_EQ(next(), code::kEscape);
  EXPECT_EQ(kit.lastClick.row(), 25);
  EXPECT_EQ(next(), code::kF1);
  EXPECT_EQ(kit.lastClick.column(), 80);
  EXPECT_EQ(next(), -1);
}

TEST_F(KitTest, ZonesLeftAtZeroYieldNothing) {
  kit.clearZones();
  // The top left cell begins at pixel 0, 0, the one point that a zone of zeros spans, so this
  // click is the likeliest to match a cleared zone by mistake.
  platform.click(1, 1);
  EXPECT_EQ(next(), -1);
}

TEST_F(KitTest, WaitReleaseNeedsTheReleaseOnTheSameCell) {
  kit.clearZones();
  kit.setZone(0, 10, 10, 10, 20, 'Y');
  // Columns 12 and 13 both lie in the zone, so a press and release within one zone is not enough:
  // the cell itself has to match.
  platform.press(10, 12);
  platform.move(10, 13);
  platform.release();
  platform.click(10, 15);
  EXPECT_EQ(next(), 'Y');  // the dragged press gave nothing, the click one code
  EXPECT_EQ(kit.lastClick.column(), 15);
  EXPECT_EQ(next(), -1);
}

TEST_F(KitTest, HeldButtonOnADragZoneGivesItsCodeOnEveryPoll) {
  kit.clearZones();
  // A drag zone does not wait for the release, and a poll does not use the press up, so holding
  // the button repeats the code.
  kit.setZone(0, 25, 33, 25, 33, 30, ZoneMode::Drag);
  platform.press(25, 33);
  EXPECT_EQ(kit.pollInput(), 30);
  EXPECT_EQ(kit.pollInput(), 30);
  EXPECT_EQ(kit.pollInput(), 30);
}

TEST(KitButtons, ExactButtonOrAny) {
  TestDrive drive;
  for (ButtonRule rule : {ButtonRule::Exact, ButtonRule::Any}) {
    ScriptedPlatform platform(drive.root());
    Kit kit(platform, rule);
    kit.clearZones();
    kit.setZone(0, 3, 1, 3, 80, 'N');
    // The last argument is the button, here 2. Under Exact it does not match the zone, so the
    // script runs out and gives -1; under Any the zone gives its 'N'.
    platform.click(3, 5, 2);
    platform.wait(1);
    int got = 0;
    try {
      got = kit.waitInput();
    } catch (const ScriptEnded&) {
      got = -1;
    }
    EXPECT_EQ(got, rule == ButtonRule::Exact ? -1 : 'N');
  }
}

TEST_F(KitTest, PointerShownOnlyWhileWaiting) {
  kit.resetMouse();
  EXPECT_TRUE(kit.pointerHidden());
  // A poll that finds nothing leaves the pointer shown; the later poll that meets a key hides it
  // again before it returns.
  kit.pollClick();
  EXPECT_FALSE(kit.pointerHidden());
  EXPECT_TRUE(platform.pointerShown);
  platform.type("x");
  kit.pollInput();
  EXPECT_TRUE(kit.pointerHidden());
  EXPECT_FALSE(platform.pointerShown);
}

TEST_F(KitTest, TextFieldRules) {
  TextField field;
  field.row = 20;
  field.column = 10;
  field.width = 12;
  field.limit = 5;
  field.accepts = [](unsigned char c) { return c != '!'; };
  // A and B go in, "!" is dropped without a beep, C goes in and the backspace takes it out, D, E
  // and F fill the limit of 5, and G is refused with the one beep.
  platform.type("ab!c\bdefg\r");
  FieldOutcome outcome = field.limit ? kit.editField(field) : FieldOutcome{};
  EXPECT_EQ(outcome.end, FieldOutcome::End::Enter);
  EXPECT_EQ(field.text, "ABDEF");
  EXPECT_EQ(platform.beeps(), 1);  // "G" found the field full
  EXPECT_EQ(platform.screen().rowText(20, 10, 21), "ABDEF       ");
  EXPECT_EQ(platform.screen().at(20, 10).attr, makeAttribute(7, 0));
  EXPECT_TRUE(platform.screen().cursorVisible());
  // The cursor rests just after the text: column 10 plus 5 characters.
  EXPECT_EQ(platform.screen().cursorColumn(), 15);

  TextField full;
  full.limit = 2;
  // With the beep off, typing past the limit ends the field as Enter would. Z neither enters the
  // text nor stays queued for the next field, which shows two stars and not three.
  full.beepAtLimit = false;
  full.width = 2;
  platform.type("xyz");
  EXPECT_EQ(kit.editField(full).end, FieldOutcome::End::Enter);
  EXPECT_EQ(full.text, "XY");

  TextField secret;
  secret.limit = 15;
  secret.width = 15;
  secret.masked = true;
  secret.row = 2;
  platform.type("pw");
  platform.extended(scan::kF1);
  FieldOutcome f1 = kit.editField(secret);
  // A key the field has no use for ends it as Other, and its code goes back to the caller to act
  // on.
  EXPECT_EQ(f1.end, FieldOutcome::End::Other);
  EXPECT_EQ(f1.code, code::kF1);
  EXPECT_EQ(platform.screen().rowText(2, 1, 3), "** ");
  platform.key("\x1b");
  EXPECT_EQ(kit.editField(secret).end, FieldOutcome::End::Escape);
}

// The field's options that keyboard-only entries use.
TEST_F(KitTest, FieldOptionsForKeyboardEntries) {
  platform.setShiftFlags(0);  // CAPS LOCK off: the letters come as typed
  kit.clearZones();
  // The zone covers the whole screen, so a click that was looked at would give 'Q' and end the
  // field.
  kit.setZone(0, 1, 1, 25, 80, 'Q');
  TextField field;
  field.limit = 10;
  field.width = 10;
  field.upperCase = false;
  field.keyboardOnly = true;
  field.enterNeedsText = true;
  // The lambda holds a reference to the field and sees its text as it grows, so it refuses a
  // leading blank but lets the one in "aB c" through. A refused character beeps, unlike one that
  // accepts turns down; the Enter on empty text is passed over silently.
  field.refuses = [&field](unsigned char c) { return c == ' ' && field.text.empty(); };
  platform.type("\r ");
  platform.click(5, 5);  // not read: the mouse is not looked at
  platform.type("aB c\r");
  EXPECT_EQ(kit.editField(field).end, FieldOutcome::End::Enter);
  EXPECT_EQ(field.text, "aB c");
  EXPECT_EQ(platform.beeps(), 1);  // the blank first
  EXPECT_TRUE(platform.scriptDone());
}

TEST_F(KitTest, ShadowDarkensWhatLiesUnder) {
  kit.settings.colourSlot[6] = 8;
  kit.colour(7, 1);
  kit.putText(11, 55, "XY");
  // The shadow is the box moved one row down and two columns right. For rows 10-14 and columns
  // 25-54 that shows as columns 55-56 from row 11 down, and as row 15 from column 27 to 56. Only
  // the attribute changes, so the X stays readable.
  kit.drawShadow(10, 25, 14, 54);
  EXPECT_EQ(platform.screen().at(11, 55).ch, 'X');
  EXPECT_EQ(platform.screen().at(11, 55).attr, makeAttribute(8, 0));
  EXPECT_EQ(platform.screen().at(11, 56).attr, makeAttribute(8, 0));
  EXPECT_EQ(platform.screen().at(10, 55).attr, makeAttribute(7, 0));  // top row has none
  EXPECT_EQ(platform.screen().at(15, 27).attr, makeAttribute(8, 0));
  EXPECT_EQ(platform.screen().at(15, 26).attr, makeAttribute(7, 0));
  EXPECT_EQ(platform.screen().at(15, 56).attr, makeAttribute(8, 0));
  EXPECT_EQ(platform.screen().at(15, 57).attr, makeAttribute(7, 0));
}

TEST_F(KitTest, MenuBarColoursAndZones) {
  kit.clearZones();
  MenuBar(kit, 25).filler(2).item(0, "ESC", "-Quit", 27).filler(3).key("F1").label("-Help");
  EXPECT_EQ(platform.screen().rowText(25, 1, 20), "\xb0\xb0" "ESC-Quit\xb0\xb0\xb0" "F1-Help");
  EXPECT_EQ(platform.screen().at(25, 1).attr, makeAttribute(7, 0));
  EXPECT_EQ(platform.screen().at(25, 3).attr, makeAttribute(15, 0));
  EXPECT_EQ(platform.screen().at(25, 6).attr, makeAttribute(7, 0));
  // "ESC-Quit" fills columns 3 to 10 after two filler cells, which is pixels (3 - 1) * 8 = 16 to
  // 10 * 8 - 1 = 79. Row 25 starts at pixel 24 * 8 = 192.
  EXPECT_EQ(kit.zones[0].xLeft, 16);
  EXPECT_EQ(kit.zones[0].xRight, 79);
  EXPECT_EQ(kit.zones[0].yTop, 192);
  EXPECT_EQ(kit.zones[0].waitRelease, 1);
  EXPECT_EQ(kit.zones[0].button, 1);
}

TEST_F(KitTest, DesktopAndColoursFromSlots) {
  kit.settings.colourSlot[1] = 14;
  kit.desktop(24);
  // The desktop runs from the given row down to row 25 and leaves row 23 alone; its foreground
  // comes from slot 1.
  EXPECT_EQ(platform.screen().at(24, 1).ch, glyph::kShade);
  EXPECT_EQ(platform.screen().at(25, 80).attr, makeAttribute(14, 0));
  EXPECT_EQ(platform.screen().at(23, 1).ch, ' ');
  kit.colour(20, 3);  // 16 added: blinking
  EXPECT_TRUE(blinks(kit.attribute()));
  EXPECT_EQ(foregroundOf(kit.attribute()), 4);
  EXPECT_EQ(backgroundOf(kit.attribute()), 3);
}

TEST_F(KitTest, ShellShowsTheMessageAndRuns) {
  kit.shellToDos(ShellMessage::WithFullStop);
  EXPECT_EQ(platform.screen().rowText(1, 1, 44), "Type 'exit' to return to the MELVO program. ");
  kit.shellToDos(ShellMessage::WithoutFullStop);
  // The blank where the full stop stood shows that nothing of the first message remains.
  EXPECT_EQ(platform.screen().rowText(1, 1, 44), "Type 'exit' to return to the MELVO program  ");
  EXPECT_EQ(platform.count(Recorded::Kind::Shell), 2);
  EXPECT_TRUE(platform.screen().console().empty());  // not printed again at the end
}

TEST_F(KitTest, ShiftFlagsAreForcedAndRestored) {
  platform.setShiftFlags(0x20);
  kit.forceCapsLock();
  // The byte is replaced, not added to: setting one more bit in 0x20 would give 0x60.
  EXPECT_EQ(platform.shiftFlags(), 0x40);
  kit.restoreShiftFlags();
  EXPECT_EQ(platform.shiftFlags(), 0x20);
}

TEST_F(KitTest, FatalSettingsMessages) {
  platform.setShiftFlags(0x03);
  // Forcing the flags first lets the test see that the fatal path puts 0x03 back before ProgramEnd
  // leaves the kit.
  kit.forceCapsLock();
  drive.remove("CUSTOM.MLV");
  EXPECT_THROW(kit.loadSettings({.shortPassword = true, .clearBeforeMissing = true}), ProgramEnd);
  EXPECT_EQ(platform.screen().rowText(1, 1, 45), "I can't find \\CUSTOM.MLV, program terminated!");
  EXPECT_EQ(platform.shiftFlags(), 0x03);
  EXPECT_EQ(platform.beeps(), 1);

  // One field is too few, so this is the format error and not the missing file. Its message starts
  // at the cursor, set to row 5, column 3, and ends by moving to the next row.
  drive.write("CUSTOM.MLV", "C:\\A\r\n");
  kit.forceCapsLock();
  kit.locate(5, 3);
  EXPECT_THROW(kit.loadSettings({.shortPassword = true}), ProgramEnd);
  EXPECT_EQ(platform.screen().rowText(5, 3, 70),
            "The \\CUSTOM.MLV file was not the correct format, program terminated!");
  EXPECT_EQ(platform.screen().cursorRow(), 6);
}

TEST_F(KitTest, PauseAndTonesUseTheClock) {
  double start = platform.now();
  kit.pauseFor(0.25);
  // 18.2 ticks at the PC timer's 18.2 ticks a second last one second, which with the pause makes
  // 1.25.
  kit.toneTicks(400, 18.2);
  EXPECT_NEAR(platform.now() - start, 1.25, 1e-9);
  ASSERT_EQ(platform.tones().size(), 1u);
  EXPECT_EQ(platform.tones()[0].hertz, 400);
}

}  // namespace
}  // namespace melvo
