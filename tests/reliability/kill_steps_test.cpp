// Every kind of change of the two editors killed at every file-system step:
// strace stops the program with SIGKILL at the Nth write, fsync, rename,
// link or unlink, for every N the change reaches. After each kill the
// browser, the catalog editor and the album editor start in turn; after
// each start every letter file holds its old or its new bytes, every block
// is in a file DFE lists, and no copy, old copy or journal is left.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "album_editor/album_editor.h"
#include "browser/browser.h"
#include "editor/editor.h"
#include "reliability/catalog_view.h"
#include "reliability/editor_changes.h"
#include "support/quiet_program.h"
#include "support/test_drive.h"


namespace melvo::testing {
namespace {

namespace fs = std::filesystem;

// Started with no keys: each program gets as far as its first screen.
void startEachProgram(const std::string& root, int which) {
  ChangeScript none;
  ChangePlatform platform(root, none, [](int) {});
  if (which == 0) runQuietly([&] { runBrowser(platform, {}); });
  if (which == 1) runQuietly([&] { runEditor(platform, {}); });
  if (which == 2) runQuietly([&] { runAlbumEditor(platform, {"NO", "SUCH", "ALBUM"}); });
}

// Runs the case under strace, killed at the `n`th call of `syscalls`;
// false when the run ended before reaching it.
bool killedAt(const TestDrive& drive, const ChangeCase& change, int index, const std::string& syscalls, int n) {
  // The run is a program of its own beside this one.
  std::string runner = fs::read_symlink("/proc/self/exe").parent_path() / "kill_steps_runner";
  std::string inject = "inject=" + syscalls + ":signal=KILL:when=" + std::to_string(n);
  std::string trace = "trace=" + syscalls;
  std::vector<std::string> args = {"strace", "-o", "/dev/null", "-e", trace, "-e", inject, runner,
                                   std::to_string(index), drive.root()};
  int status = runQuietProgram(args, {});
  // strace ends as its tracee did: by SIGKILL, or with the status 0 of a run
  // the kill never reached.
  bool killed = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
  EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
      << change.name << ": strace status " << status;
  return killed;
}

std::string upper(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// What must hold after every start: each letter file old or new, the whole
// catalog the one before the change or the one after it, nothing stray.
void checkCatalog(const TestDrive& drive, const std::map<std::string, std::string>& before,
                  const std::map<std::string, std::string>& after, const CatalogView& viewBefore,
                  const CatalogView& viewAfter, const std::string& where) {
  std::string dir = drive.root() + "/CATALOG";
  std::map<std::string, std::string> now = directoryBytes(dir);
  std::string error;
  std::optional<CatalogView> view = readCatalogView(dir, error);
  ASSERT_TRUE(view) << where << ": " << error;
  ASSERT_TRUE(*view == viewBefore || *view == viewAfter)
      << where << ": " << describeDifference(viewBefore, *view);
  std::set<std::string> listed = {"DFE"};
  for (const std::string& name : view->dfe) listed.insert(upper(name));
  for (const auto& [name, bytes] : now) {
    EXPECT_TRUE(listed.count(upper(name))) << where << ": " << name << " is left in the catalog";
    auto old = before.find(name);
    auto fresh = after.find(name);
    EXPECT_TRUE((old != before.end() && old->second == bytes) || (fresh != after.end() && fresh->second == bytes))
        << where << ": " << name << " holds neither its old nor its new bytes";
  }
  EXPECT_FALSE(drive.exists("CUSTOM.TMP")) << where;
}

TEST(KillSteps, EveryStepOfEveryChangeLeavesOldOrNew) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  const std::vector<std::string> syscallSets = {"write", "fsync", "rename,renameat,renameat2", "link,linkat",
                                                "unlink,unlinkat"};
  std::vector<ChangeCase> cases = changeCases();
  TestDrive drive;
  std::string dir = drive.root() + "/CATALOG";
  for (size_t index = 0; index < cases.size(); ++index) {
    const ChangeCase& change = cases[index];
    freshCatalog(drive, change);
    std::map<std::string, std::string> before = directoryBytes(dir);
    std::string error;
    CatalogView viewBefore = *readCatalogView(dir, error);
    runCase(drive.root(), change);
    std::map<std::string, std::string> after = directoryBytes(dir);
    std::optional<CatalogView> viewAfter = readCatalogView(dir, error);
    ASSERT_TRUE(viewAfter) << change.name << ": " << error;
    ASSERT_FALSE(*viewAfter == viewBefore) << change.name << " changed nothing";
    if (std::string(change.name).find("only song") != std::string::npos) {
      ASSERT_NE(after["T"].find("TONLY, \r\nRETITLED, 0\r\n"), std::string::npos) << change.name;
    }
    int kills = 0;
    for (const std::string& syscalls : syscallSets) {
      for (int n = 1;; ++n) {
        freshCatalog(drive, change);
        bool killed = killedAt(drive, change, static_cast<int>(index), syscalls, n);
        for (int program = 0; program < 3; ++program) {
          startEachProgram(drive.root(), program);
          std::string where = std::string(change.name) + ", killed at " + syscalls + " " + std::to_string(n) +
                              ", after start " + std::to_string(program);
          checkCatalog(drive, before, after, viewBefore, *viewAfter, where);
          if (::testing::Test::HasFailure()) return;
        }
        if (!killed) break;
        ++kills;
      }
    }
    std::printf("%s: %d kill points\n", change.name, kills);
  }
}

}  // namespace
}  // namespace melvo::testing
