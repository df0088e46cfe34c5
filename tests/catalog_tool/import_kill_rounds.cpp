// The rounds of an import killed at every file-system step.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "catalog/open_catalog.h"
#include "import_kill_rounds.h"
#include "support/quiet_program.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

// Runs a program with MELVO_DRIVE set; its wait status.
int runProgram(const std::vector<std::string>& args, const std::string& drive) {
  return runQuietProgram(args, {"MELVO_DRIVE=" + drive});
}

// DFE and the letter files (what the programs read).
std::map<std::string, std::string> catalogState(const TestDrive& drive) {
  std::map<std::string, std::string> state;
  for (const auto& [name, bytes] : catalogFiles(drive))
    if (name.find('.') == std::string::npos) state[name] = bytes;
  return state;
}

const char* kSteps[] = {"link", "openat", "write", "fsync", "rename", "unlink"};

}  // namespace

bool haveStrace() { return runProgram({"strace", "-V"}, "/") == 0; }

void expectEveryKillLeavesTheCatalogOldOrNew(const std::function<std::string(const TestDrive&)>& prepare) {
  // The programs are built beside the tests: build/bin and build/tests.
  std::string tool = (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" /
                      "melvo-catalog").string();
  TestDrive reference;
  std::string input = prepare(reference);
  auto before = catalogState(reference);
  std::string trace = reference.root() + "/trace";
  ASSERT_EQ(runProgram({"strace", "-qq", "-o", trace, "-e", "trace=link,openat,write,fsync,rename,unlink", tool,
                        "import", input},
                       reference.root()),
            0);
  auto after = catalogState(reference);
  ASSERT_NE(after, before);
  std::map<std::string, int> calls;
  std::ifstream log(trace);
  for (std::string line; std::getline(log, line);)
    for (const char* step : kSteps)
      if (line.rfind(std::string(step) + "(", 0) == 0) ++calls[step];
  int killed = 0;
  for (const char* step : kSteps) {
    for (int n = 1; n <= calls[step]; ++n) {
      TestDrive drive;
      input = prepare(drive);
      int status = runProgram({"strace", "-qq", "-o", "/dev/null", "-e",
                               "inject=" + std::string(step) + ":signal=KILL:when=" + std::to_string(n), tool, "import",
                               input},
                              drive.root());
      killed += WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
      // The next run puts right what the kill cut short before it reads,
      // and leaves no journal, no .TMP and no .OLD.
      ScriptedPlatform next(drive.root());
      openCatalog(next, "C:\\CATALOG");
      auto state = catalogState(drive);
      EXPECT_TRUE(state == before || state == after) << step << " #" << n;
      EXPECT_EQ(catalogFiles(drive).size(), state.size()) << step << " #" << n;
    }
  }
  EXPECT_GT(killed, 20);
}

}  // namespace melvo::testing
