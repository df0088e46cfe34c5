/*
 * Checks the start-up mode screen, which key 1 opens from the menu: its drawing, its keys and
 * click zones, and the settings file after a choice. Choices 1 to 3 are stored as 0 to 2 on line
 * four, and then the program is back at the menu, waiting for Escape or the end of the script. The
 * last test checks that such a save keeps the other fields whole when they hold commas.
 */
#include "platform/scan_codes.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

TEST_F(TweakrTest, StartupModeScreenIsDrawnOverTheMenu) {
  platform.key("1");
  EXPECT_FALSE(run().has_value());
  const char* rows[] = {"┌────────────────────────────────────────────────┐",
                        "│ Select initial mode (screen you see on startup)│",
                        "├────────────────────────────────────────────────┤",
                        "│ 1. Options menu (you start with a menu)        │",
                        "│ 2. Command mode (you type in your selections)  │",
                        "│ 3. Menu mode (you start at the artist list)    │",
                        "│ 4. Cancel (leave settings as they are)         │",
                        "└────────────────────────────────────────────────┘"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(row(9 + i, 15, 64), dos(rows[i])) << "row " << 9 + i;
    EXPECT_EQ(attr(9 + i, 15), makeAttribute(0, 7));
  }
  EXPECT_EQ(row(8, 29, 50), dos("│ 3. Path to programs│"));  // the menu stays around it
  // The shadow is black on black here, yet it keeps the desktop's characters, and row() reads them
  // whatever their colour.
  for (int r = 10; r <= 16; ++r) EXPECT_EQ(row(r, 65, 66), dos("░░"));
  EXPECT_EQ(attr(9, 65), makeAttribute(7, 0));
  EXPECT_EQ(attr(10, 65), makeAttribute(0, 0));
  EXPECT_EQ(attr(17, 16), makeAttribute(7, 0));
  for (int c = 17; c <= 66; ++c) EXPECT_EQ(attr(17, c), makeAttribute(0, 0)) << c;
}

struct ModeCase {
  const char* name;
  std::vector<std::string> keys;
  std::string written;  // line 4 afterwards, "" when the file is untouched
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ModeCase; without it a failure shows raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class StartupModeTest : public TweakrTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StartupModeTest, ChoiceIsWrittenToLineFour) {
  drive.write("CUSTOM.MLV", settingsBytes("PW", " 1 "));
  platform.handedSecret = "PW";
  platform.key("1");
  for (const std::string& k : GetParam().keys) platform.key(k);
  // Ends the program from the menu. In the Escape case the key before it only left the mode
  // screen, so two are needed.
  platform.key("\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_TRUE(platform.scriptDone());
  if (GetParam().written.empty()) {
    EXPECT_EQ(settingsFile(), settingsBytes("PW", " 1 "));
    EXPECT_NE(settingsMode(), 0600u);  // never rewritten
  } else {
    EXPECT_EQ(settingsFile(), settingsBytes("PW", GetParam().written));
    // CommandMode picks the 1 that is already there, so the bytes can't show that a save took
    // place; the permission bits 0600 do.
    EXPECT_EQ(settingsMode(), 0600u);
  }
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
  EXPECT_EQ(row(10, 15, 28), dos("░░░░░░░░░░░░░░"));  // the menu drawn anew
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupModeTest,
    ::testing::Values(ModeCase{"OptionsMenu", {"1"}, " 0 "}, ModeCase{"CommandMode", {"2"}, " 1 "},
                      ModeCase{"MenuMode", {"3"}, " 2 "}, ModeCase{"Cancel", {"4"}, ""},
                      ModeCase{"Escape", {"\x1b"}, ""}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(TweakrTest, StartupModeToneForAnyOtherKey) {
  platform.key("1");
  platform.type("5x");
  platform.extended(scan::kUp);
  platform.key("\r");
  EXPECT_FALSE(run().has_value());
  // One tone each for 5, x, Up and Enter: 5 is just past the last choice, and Enter chooses
  // nothing here.
  ASSERT_EQ(platform.tones().size(), 4u);
  for (const Recorded& tone : platform.tones()) {
    EXPECT_EQ(tone.hertz, 700);
    EXPECT_DOUBLE_EQ(tone.seconds, 0.5 / 18.2);
  }
  EXPECT_EQ(platform.beeps(), 0);
  EXPECT_EQ(row(10, 15, 64), dos("│ Select initial mode (screen you see on startup)│"));
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

// The box reaches column 64 but its zones end at 61. Choice 1 is on row 12, so row 14 is choice 3
// and writes 2. A click off the zones gives no tone, unlike a wrong key.
TEST_F(TweakrTest, StartupModeLinesAreClickableUpToColumnSixtyOne) {
  platform.key("1");
  platform.click(14, 62);      // right of the zones: nothing
  platform.click(13, 40, 2);   // right button: nothing
  platform.click(11, 40);      // the rule: nothing
  platform.click(14, 61);      // "3. Menu mode"
  EXPECT_FALSE(run().has_value());
  EXPECT_TRUE(platform.tones().empty());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 2 "));
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
}

TEST_F(TweakrTest, FieldsHoldingACommaAreWrittenBackInQuotes) {
  // Written by hand: the quotes keep each comma inside its field.
  drive.write("CUSTOM.MLV", settingsBytes("\"P,W\"", " 0 ", kDefaultColourLine, "\"C:\\MY,DATA\""));
  // The quotes belong to the file and not to the field, so the password handed over has none.
  platform.handedSecret = "P,W";
  platform.type("13\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("\"P,W\"", " 2 ", kDefaultColourLine, "\"C:\\MY,DATA\""));

  // Read back, every field is where it was.
  ScriptedPlatform again(drive.root());
  again.handedSecret = "P,W";
  again.key("4");
  EXPECT_THROW(runSettingsProgram(again, {}), ScriptEnded);
  EXPECT_EQ(again.screen().rowText(20, 20, 59), dos("│ Files path=   C:\\MY,DATA             │"));
}

}  // namespace
}  // namespace melvo::testing
