// An import killed at every step that touches the disk (each link, open,
// write, flush, rename and removal, by strace's fault injection) leaves,
// once the next run has put right what it cut short, the catalog either
// as it was or as the import makes it.
#include "import_kill_rounds.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

TEST(KillSteps, AnImportKilledAtEveryFileStepLeavesTheCatalogOldOrNew) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  // A change over three files: an artist rewritten, a new letter file and DFE.
  expectEveryKillLeavesTheCatalogOldOrNew([](const TestDrive& drive) {
    writeKatlogFixture(drive);
    drive.write("in.csv", crlf({"artist_main,artist_second,album,song", "ABBA,,VOULEZ-VOUS,CHIQUITITA",
                                "ZAPPA,FRANK,APOSTROPHE,"}));
    return drive.root() + "/in.csv";
  });
}

}  // namespace
}  // namespace melvo::testing
