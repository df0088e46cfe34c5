// The entry fields of the password and path screens read only the
// keyboard: a click made while typing is gone, and never answers the
// confirmation that follows.
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

struct EntryCase {
  const char* name;
  const char* choice;
  int clickColumn;  // 48 is the confirmation's Y, 50 its N
  const char* typed;
  const char* confirmation;  // row 20 from column 22
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class KeyboardOnlyClicks : public TweakrTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(KeyboardOnlyClicks, AClickWhileTypingDoesNotAnswerTheConfirmation) {
  const EntryCase& c = GetParam();
  std::string before = settingsFile();
  platform.key(c.choice);
  platform.click(21, c.clickColumn);  // inside the entry field
  platform.type(c.typed);
  platform.key("\r");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(20, 22, 22 + static_cast<int>(std::string(c.confirmation).size()) - 1), c.confirmation);
  EXPECT_EQ(row(21, 30, 51), "Is this correct? (Y/N)");
  EXPECT_EQ(settingsFile(), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardOnlyClicks,
                         ::testing::Values(EntryCase{"Password", "2", 48, "ab", "New password is **"},
                                           EntryCase{"ProgramPath", "3", 50, "cat", "Program path= CAT"},
                                           EntryCase{"FilesPath", "4", 50, "cat", "Files path= CAT"}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(TweakrTest, AClickOnTheConfirmationStillAnswersIt) {
  platform.key("2");
  platform.type("ab\r");
  platform.click(21, 48);
  run();
  EXPECT_NE(settingsFile().find("\r\nAB\r\n"), std::string::npos);
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
}

}  // namespace
}  // namespace melvo::testing
