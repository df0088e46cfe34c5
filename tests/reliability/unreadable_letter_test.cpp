// A letter file that is there but locked out by its mode (000) is no empty
// letter in any program: the start names it, its artist is neither opened
// nor taken for a new one, and the file is never written. The mode binds
// only a user other than root, so under root the programs run as nobody.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "reliability/letter_readers.h"
#include "support/as_nobody.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kAbba = crlf({"ABBA, ", "SOS,  0", "**AL%**", "SUITES", ""});
const std::string kBach = crlf({"BACH, ", "AIR,  0", "**AL%**", "SUITES", ""});
const char* const kNamed = "I can't read the letter file C:\\CATALOG\\B--its artists are left out!";

// 0 when the program named the file and left it alone, else what went wrong.
int leavesTheFileAlone(const LetterReader& program, const TestDrive& drive) {
  KeyHookPlatform platform(drive.root(), 0, nullptr);
  runTyped(program, platform);
  if (!platform.showed(kNamed)) return 1;
  struct stat info {};
  if (stat((drive.root() + "/CATALOG/B").c_str(), &info) != 0 || (info.st_mode & 07777) != 0) return 2;
  if (chmod((drive.root() + "/CATALOG/B").c_str(), 0600) != 0 || drive.read("CATALOG/B") != kBach) return 3;
  if (drive.list("CATALOG") != std::vector<std::string>{"A", "B", "DFE"} || drive.read("CATALOG/DFE") != "A\r\nB\r\n")
    return 4;
  return 0;
}

TEST(UnreadableLetter, EveryProgramNamesItAndNeverWritesIt) {
  for (const LetterReader& program : letterReaders()) {
    SCOPED_TRACE(program.name);
    TestDrive drive;
    drive.writeCatalog({{"A", kAbba}, {"B", kBach}});
    ASSERT_EQ(chmod((drive.root() + "/CATALOG/B").c_str(), 0), 0);
    int result = asUserTheModeBinds(drive, [&] { return leavesTheFileAlone(program, drive); });
    if (result == kNoOtherUser) GTEST_SKIP() << "running as root and no other user can be used";
    EXPECT_EQ(result, 0) << "1: not named, 2: mode changed, 3: bytes changed, 4: files";
  }
}

}  // namespace
}  // namespace melvo::testing
