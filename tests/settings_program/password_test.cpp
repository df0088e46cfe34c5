/*
 * Drives the password screen, menu choice 2, from entry through confirmation to the saved settings
 * file. The stored password also guards the program itself, so a test that starts with one must
 * hand over a matching secret before the run, and several tests start a further session to prove
 * that a new password opens the program. Such sessions use a fresh ScriptedPlatform on the same
 * drive root and call runSettingsProgram directly, which throws ScriptEnded when the keys give
 * out. CAPS LOCK is on unless a test clears it, so plain letters arrive in upper case.
 */
#include "catalog/settings.h"
#include "platform/scan_codes.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

class PasswordTest : public TweakrTest {
 protected:
  // Sets both sides of the check: the file's password and the secret handed to the program. With
  // the file alone changed, the run would be refused before it reached the password screen.
  void storePassword(const std::string& password) {
    drive.write("CUSTOM.MLV", settingsBytes(password, " 0 "));
    platform.handedSecret = password;
  }
};

TEST_F(PasswordTest, ScreenShowsTheOldPasswordAsStars) {
  storePassword("ABC");
  platform.key("2");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(19, 20, 59), dos("┌──────────────────────────────────────┐"));
  EXPECT_EQ(row(20, 20, 59), dos("│ Old password is ***                  │"));
  EXPECT_EQ(row(21, 20, 40), dos("│ Enter new password "));
  // The field has 16 columns for at most 15 characters, so the cursor still has a place after the
  // last star.
  EXPECT_EQ(row(21, 41, 56), std::string(16, ' '));
  EXPECT_EQ(row(21, 57, 59), dos("  │"));
  EXPECT_EQ(row(22, 20, 59), dos("└──────────────────────────────────────┘"));
  EXPECT_EQ(attr(20, 30), makeAttribute(0, 7));
  EXPECT_EQ(attr(21, 41), makeAttribute(7, 0));  // the entry field
  EXPECT_EQ(attr(21, 56), makeAttribute(7, 0));
  EXPECT_EQ(attr(21, 57), makeAttribute(0, 7));
  for (int r = 20; r <= 22; ++r) EXPECT_EQ(attr(r, 60), makeAttribute(0, 0));
  // The shadow lies two columns to the right and one row down, so the cell beside the top edge
  // keeps the background's colour.
  EXPECT_EQ(attr(19, 60), makeAttribute(7, 0));
  for (int c = 22; c <= 61; ++c) EXPECT_EQ(attr(23, c), makeAttribute(0, 0)) << c;
  EXPECT_EQ(row(23, 22, 61), std::string(40, '\xB0'));
  EXPECT_TRUE(platform.screen().cursorVisible());
  EXPECT_EQ(platform.screen().cursorRow(), 21);
  EXPECT_EQ(platform.screen().cursorColumn(), 41);
}

TEST_F(PasswordTest, TypedPasswordIsShownAsStarsAndConfirmed) {
  platform.key("2");
  platform.type("secret");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(21, 41, 56), "******          ");
  EXPECT_EQ(platform.screen().cursorColumn(), 47);

  // The first session stopped inside the entry; this one goes on with Enter to the confirmation.
  ScriptedPlatform confirming(drive.root());
  confirming.key("2");
  confirming.type("secret\r");
  EXPECT_THROW(runSettingsProgram(confirming, {}), ScriptEnded);
  ScreenBuffer& screen = confirming.screen();
  EXPECT_EQ(screen.rowText(20, 20, 59), dos("│ New password is ******               │"));
  EXPECT_EQ(screen.rowText(21, 20, 59), dos("│         Is this correct? (Y/N)       │"));
  // The question is written over the entry field, so column 41 is back in the box's 0 on 7.
  EXPECT_EQ(screen.at(21, 41).attr, makeAttribute(0, 7));
  EXPECT_FALSE(screen.cursorVisible());
  // Enter alone saves nothing; the file waits for the Y.
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(PasswordTest, LowerCaseTypedPasswordWorksAfterwards) {
  platform.key("2");
  platform.type("secret\ry\x1b");
  ASSERT_TRUE(run().has_value());
  // CAPS LOCK is on as the browser left it, so the letters arrive upper case.
  EXPECT_EQ(settingsFile(), settingsBytes("SECRET", " 0 "));
  EXPECT_EQ(settingsMode(), 0600u);

  // The browser hands over what its prompt took, typed the same way.
  ScriptedPlatform prompt(drive.root());
  prompt.type("secret");
  std::string typed;
  // One pollKey per letter gives the characters as a prompt would receive them, with CAPS LOCK
  // applied.
  for (int i = 0; i < 6; ++i) typed += prompt.pollKey();
  EXPECT_EQ(typed, "SECRET");

  ScriptedPlatform fromBrowser(drive.root());
  fromBrowser.handedSecret = typed;
  fromBrowser.key("\x1b");
  ASSERT_EQ(runSettingsProgram(fromBrowser, {}).status, 0);
  EXPECT_EQ(fromBrowser.screen().rowText(4, 29, 50), dos("│Change what setting?│"));

  ScriptedPlatform byHand(drive.root());
  byHand.key("\x1b");
  // Here the password comes as a program argument, with no handed secret set, and "secret" opens
  // the file that holds SECRET.
  ASSERT_EQ(runSettingsProgram(byHand, {"secret"}).status, 0);
  EXPECT_EQ(byHand.beeps(), 0);
}

TEST_F(PasswordTest, LettersAreStoredInTheCaseTheyArrive) {
  // Clears CAPS LOCK before the letters are typed. The check at the end shows that the program
  // does not switch it on again.
  platform.setShiftFlags(0);
  platform.key("2");
  platform.type("abC1\ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("abC1", " 0 "));
  EXPECT_EQ(platform.shiftFlags(), 0);
}

// With CAPS LOCK on, Shift gives the lower-case letters: a mixed-case
// password is stored as it arrives and opens this program again.
TEST_F(PasswordTest, ShiftWithCapsLockTypesAMixedCasePassword) {
  platform.key("2");
  // CAPS LOCK turns the case of each letter round and leaves the digit: jAZZ4mE arrives as
  // Jazz4Me.
  platform.type("jAZZ4mE\ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("Jazz4Me", " 0 "));

  ScriptedPlatform fromBrowser(drive.root());
  fromBrowser.handedSecret = "Jazz4Me";
  fromBrowser.key("\x1b");
  ASSERT_EQ(runSettingsProgram(fromBrowser, {}).status, 0);
  EXPECT_EQ(fromBrowser.beeps(), 0);
  EXPECT_TRUE(fromBrowser.scriptDone());
}

TEST_F(PasswordTest, FifteenCharactersAreTakenTheSixteenthBeeps) {
  platform.key("2");
  // Sixteen letters, a to p: the p beeps and is dropped, and the field's last column stays blank.
  platform.type("abcdefghijklmnop");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(row(21, 41, 56), std::string(15, '*') + " ");

  ScriptedPlatform full(drive.root());
  full.key("2");
  // With q as well there are two beeps, and Enter still takes the first fifteen letters, A to O.
  full.type("abcdefghijklmnopq\ry\x1b");
  ASSERT_TRUE(runSettingsProgram(full, {}).status == 0);
  EXPECT_EQ(full.beeps(), 2);
  EXPECT_EQ(settingsFile(), settingsBytes("ABCDEFGHIJKLMNO", " 0 "));
}

TEST_F(PasswordTest, BackspaceEscapeAndKeysTheFileCannotHold) {
  struct Case {
    const char* keys;
    std::string stored;
  };
  // Backspace on an empty entry does nothing, and commas, quotes and control characters are
  // skipped. The literal with \x01 is split because a hex escape would swallow the following c as
  // another digit.
  const Case cases[] = {
      {"ab\bc\ry\x1b", "AC"},
      {"\b\bx\ry\x1b", "X"},
      {"a,b\"c\ry\x1b", "ABC"},
      {"a\tb\x01" "c\ry\x1b", "ABC"},
      {"a b\ry\x1b", "A B"},
      {"\x82\xE1\ry\x1b", "\x82\xE1"},
      {"xyz\x1b\x1b", "OLD"},  // Escape in the entry leaves all as it was
  };
  for (const Case& c : cases) {
    // Each case stores its own password, so the file goes back to OLD, the secret that is handed
    // over next.
    drive.write("CUSTOM.MLV", settingsBytes("OLD", " 0 "));
    ScriptedPlatform p(drive.root());
    p.handedSecret = "OLD";
    p.key("2");
    p.extended(scan::kLeft);  // extended keys are no characters
    p.type(c.keys);
    ASSERT_EQ(runSettingsProgram(p, {}).status, 0) << c.keys;
    EXPECT_TRUE(p.scriptDone());
    EXPECT_EQ(settingsFile(), settingsBytes(c.stored, " 0 ")) << c.keys;
    // Skipped keys are silent, unlike a sixteenth character.
    EXPECT_EQ(p.beeps(), 0);
  }
}

TEST_F(PasswordTest, AnythingButYStartsANewEmptyEntry) {
  // Had either refused entry stayed in the field, the final x would show more than one star. Row
  // 20 also returns from the new password to the old one, three stars for OLD.
  storePassword("OLD");
  platform.key("2");
  platform.type("new\rn");
  platform.type("two\r");
  platform.key("\x1b");  // Escape counts as a refusal here too
  platform.type("x");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(20, 20, 59), dos("│ Old password is ***                  │"));
  EXPECT_EQ(row(21, 20, 59), dos("│ Enter new password *                 │"));
  EXPECT_EQ(settingsFile(), settingsBytes("OLD", " 0 "));
}

TEST_F(PasswordTest, ClickOnYConfirmsClickBesideItDoesNot) {
  platform.key("2");
  platform.type("one\r");
  // The question starts at column 30, which puts "(" at 47, Y at 48 and N at 50.
  platform.click(21, 47);  // "(": nothing
  platform.click(21, 48, 2);  // right button: nothing
  platform.click(21, 48);
  // This Escape leaves the program from the menu. Were the question still open, it would count as
  // a refusal and the run would end without an Exit.
  platform.key("\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("ONE", " 0 "));

  ScriptedPlatform refusing(drive.root());
  refusing.handedSecret = "ONE";
  refusing.key("2");
  refusing.type("two\r");
  refusing.click(21, 50);
  EXPECT_THROW(runSettingsProgram(refusing, {}), ScriptEnded);
  EXPECT_EQ(refusing.screen().rowText(21, 21, 40), " Enter new password ");
  EXPECT_EQ(settingsFile(), settingsBytes("ONE", " 0 "));
}

TEST_F(PasswordTest, AnEmptyPasswordRemovesIt) {
  storePassword("OLD");
  platform.key("2");
  platform.type("\ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

// A blank at the end is kept in quotes, so the password reads back as
// typed and still opens this program; a blank first is refused with a beep.
TEST_F(PasswordTest, BlanksAtTheEdgesComeBackAsTyped) {
  platform.key("2");
  // Six characters are typed; the first blank is refused, which leaves five: A, a blank, B and two
  // blanks.
  platform.type(" a b  \ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(settingsFile(), settingsBytes("\"A B  \"", " 0 "));
  Settings loaded;
  ASSERT_EQ(loadSettingsFile(platform, true, loaded), SettingsLoad::Loaded);
  EXPECT_EQ(loaded.password, "A B  ");

  ScriptedPlatform fromBrowser(drive.root());
  fromBrowser.handedSecret = "A B  ";
  fromBrowser.key("\x1b");
  ASSERT_EQ(runSettingsProgram(fromBrowser, {}).status, 0);
  EXPECT_EQ(fromBrowser.screen().rowText(4, 29, 50), dos("│Change what setting?│"));
}

TEST_F(PasswordTest, ChangingThePasswordRewritesTheWholeFile) {
  // Written by hand: closing backslashes, a quoted path, colours over two lines.
  drive.write("CUSTOM.MLV", "  C:\\CATALOG\\ \r\n\"C:\\MELVO\"\r\nold\r\n2\r\n1,2,3,4,5,6,7,8\r\n"
                            "9,10,11,12,13,14,15,0,1 , 99\r\n");
  // A secret that does not match ends the run with an Exit and a line on the console.
  platform.handedSecret = "";  // "old" in lower case can never be handed
  platform.key("2");
  EXPECT_TRUE(run().has_value());
  EXPECT_EQ(console(), "This program is used internally by MELVO 2.2.\n");

  drive.write("CUSTOM.MLV", "  C:\\CATALOG\\ \r\n\"C:\\MELVO\"\r\nOLD\r\n2\r\n1,2,3,4,5,6,7,8\r\n"
                            "9,10,11,12,13,14,15,0,1 , 99\r\n");
  ScriptedPlatform p(drive.root());
  p.handedSecret = "old";
  p.key("2");
  p.type("new\ry\x1b");
  ASSERT_EQ(runSettingsProgram(p, {}).status, 0);
  // The file is written anew in the program's own layout: the 8 + 9 colours join on one line, and
  // the 99, an eighteenth number, is dropped.
  EXPECT_EQ(settingsFile(),
            settingsBytes("NEW", " 2 ",
                          " 1 ,  2 ,  3 ,  4 ,  5 ,  6 ,  7 ,  8 ,  9 ,  10 ,  11 ,  12 ,  13 ,  14 ,  15 ,  0 ,  1 "));
}

}  // namespace
}  // namespace melvo::testing
