// A chain whose exec fails ends the program with one line that names the
// program as the user knows it, its DOS path, and status 1.
#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

TEST(FailedChain, SaysItCannotStartTheProgramByItsDosPath) {
  TestDrive drive;
  const std::pair<Exit, std::string> cases[] = {
      {Exit::chain(drive.root() + "/MELVO/KATLOG", {}, "C:\\MELVO\\KATLOG.EXE"), "Can't start C:\\MELVO\\KATLOG.EXE"},
      {Exit::chain("/elsewhere/varex"), "Can't start /elsewhere/varex"},  // no DOS path known
  };
  for (const auto& [exit, line] : cases) {
    SCOPED_TRACE(line);
    ScriptedPlatform platform(drive.root());
    platform.screen().write(std::string(80, 'x'), 0x1F);
    EXPECT_EQ(finishProgram(platform, exit), 1);
    EXPECT_EQ(platform.screen().rowText(1, 1, static_cast<int>(line.size())), line);
    EXPECT_EQ(platform.screen().at(1, 1).attr, 0x07);
    EXPECT_EQ(platform.screen().rowText(1, static_cast<int>(line.size()) + 1, 80),
              std::string(80 - line.size(), ' '));  // the screen before is gone
  }
}

}  // namespace
}  // namespace melvo::testing
