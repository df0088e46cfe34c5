// CAPS LOCK as the PC keyboard had it: while the flag is on, a letter comes
// in the other case from the one the terminal sends (Shift gives lower
// case); other keys, and every key with the flag off, come as sent.
#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

TEST(CapsLock, InvertsTheCaseOfLettersWhileTheFlagIsOn) {
  struct Case {
    unsigned char flags;
    std::string sent, arrives;
  };
  const Case cases[] = {
      {0x40, "aZ", "Az"},
      {0x40, "jAZZ4mE", "Jazz4Me"},
      {0x40, "@[`{09 ,\x82\xE1", "@[`{09 ,\x82\xE1"},  // the neighbours of the letters, and beyond ASCII
      {0x42, "q", "Q"},                                  // other flag bits do not matter
      {0x00, "aZ", "aZ"},
      {0xBF, "aZ", "aZ"},
  };
  TestDrive drive;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    ScriptedPlatform platform(drive.root());
    platform.setShiftFlags(c.flags);
    platform.type(c.sent);
    platform.extended(30);  // the scan code of A: an extended key is never a letter
    std::string got;
    for (size_t i = 0; i < c.sent.size(); ++i) got += platform.pollKey();
    EXPECT_EQ(got, c.arrives);
    EXPECT_EQ(platform.pollKey(), std::string("\0\x1e", 2));
  }
}

}  // namespace
}  // namespace melvo::testing
