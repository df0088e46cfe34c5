// The order of the calls that make a change durable, read from strace:
// every new file's bytes are flushed before the rename that puts it in
// place, the directory after the rename, and the journal (with the old
// copies it names) before any catalog file is replaced. A kill cannot show
// a missing flush, since the kernel keeps what the process wrote; only the
// order of the calls can.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "reliability/catalog_view.h"
#include "reliability/editor_changes.h"
#include "support/quiet_program.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
constexpr const char* kTraced = "trace=openat,write,pwrite64,fsync,fdatasync,rename,renameat,renameat2,link,linkat,unlink,unlinkat";

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// What the calls of one traced run did wrong, one line each. Only paths
// under `root` count; names are compared without regard to case.
struct OrderCheck {
  std::string root;
  std::vector<std::string> faults;
  int renames = 0;
  int journaledRenames = 0;

  std::map<std::string, bool> unflushed;     // written since its last flush
  std::set<std::string> directoriesPending;  // a rename or link there not yet flushed
  bool journalOpen = false;                  // written and not yet removed

  bool ours(const std::string& path) const { return path.rfind(root + "/", 0) == 0; }
  std::string shown(const std::string& path) const { return path.size() > root.size() ? path.substr(root.size() + 1) : "."; }
  static bool isJournal(const std::string& path) { return upper(path).ends_with("/UNDOTMP.MLV"); }
  static bool isCopy(const std::string& path) {
    std::string name = upper(path);
    return name.ends_with(".TMP") || name.ends_with(".OLD");
  }

  void written(const std::string& path) {
    if (!ours(path)) return;
    unflushed[upper(path)] = true;
    // A new journal or old copy is found after a crash only by its name.
    if ((isJournal(path) && !journalOpen) || upper(path).ends_with(".OLD"))
      directoriesPending.insert(upper(directoryOf(path)));
    if (isJournal(path)) journalOpen = true;
  }
  void flushed(const std::string& path) {
    unflushed[upper(path)] = false;
    directoriesPending.erase(upper(path));
  }
  void linked(const std::string& to) {
    if (ours(to)) directoriesPending.insert(upper(directoryOf(to)));
  }
  void renamed(const std::string& from, const std::string& to) {
    if (!ours(to)) return;
    ++renames;
    auto state = unflushed.find(upper(from));
    if (state == unflushed.end())
      faults.push_back(shown(from) + " was renamed over " + shown(to) + " but never written here");
    else if (state->second)
      faults.push_back(shown(from) + " was renamed over " + shown(to) + " before its bytes were flushed");
    // Undoing a change renames an old copy back: no journal to wait for.
    if (journalOpen && !isCopy(to) && !upper(from).ends_with(".OLD")) {
      ++journaledRenames;
      std::string journal = upper(directoryOf(to) + "/UNDOTMP.MLV");
      if (unflushed[journal])
        faults.push_back(shown(to) + " was replaced before the journal's bytes were flushed");
      if (directoriesPending.count(upper(directoryOf(to))))
        faults.push_back(shown(to) + " was replaced before the journal and the old copies were flushed in " +
                         shown(directoryOf(to)));
    }
    unflushed.erase(upper(from));
    directoriesPending.insert(upper(directoryOf(to)));
  }
  void removed(const std::string& path) {
    if (!ours(path) || !isJournal(path)) return;
    // Removing the journal makes the change stand: every rename before it
    // must already be on disk.
    for (const std::string& dir : directoriesPending)
      faults.push_back("the journal was removed before the renames in " + shown(dir) + " were flushed");
    journalOpen = false;
  }
  void end() {
    for (const std::string& dir : directoriesPending)
      faults.push_back("a rename in " + shown(dir) + " was never flushed in its directory");
  }
};

// Reads a `strace -y` log: the file paths stand beside the descriptors.
OrderCheck checkTrace(const std::string& traceFile, const std::string& root) {
  OrderCheck check;
  check.root = fs::canonical(root).string();
  static const std::regex onDescriptor(R"(^(write|pwrite64|fsync|fdatasync)\(\d+<([^>]*)>)");
  static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
  std::ifstream log(traceFile);
  for (std::string line; std::getline(log, line);) {
    if (line.find(") = -1") != std::string::npos || line.find("resumed>") != std::string::npos) continue;
    std::smatch m;
    if (std::regex_search(line, m, onDescriptor)) {
      if (m[1] == "write" || m[1] == "pwrite64")
        check.written(m[2]);
      else
        check.flushed(m[2]);
      continue;
    }
    std::vector<std::string> paths;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), quoted); it != std::sregex_iterator(); ++it)
      paths.push_back((*it)[1]);
    std::string call = line.substr(0, line.find('('));
    if ((call == "rename" || call == "renameat" || call == "renameat2") && paths.size() >= 2)
      check.renamed(paths[0], paths[1]);
    else if ((call == "link" || call == "linkat") && paths.size() >= 2)
      check.linked(paths[1]);
    else if ((call == "unlink" || call == "unlinkat") && !paths.empty())
      check.removed(paths[0]);
  }
  check.end();
  return check;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Runs `args` under strace, its trace in `traceFile`; strace's status.
int traced(std::vector<std::string> args, const std::string& traceFile, const std::vector<std::string>& env) {
  args.insert(args.begin(), {"strace", "-qq", "-y", "-s", "0", "-o", traceFile, "-e", kTraced});
  return runQuietProgram(args, env);
}

bool haveStrace() { return std::system("strace -V >/dev/null 2>&1") == 0; }

TEST(DurableOrder, EveryChangeOfTheEditorsFlushesBeforeItRenamesAndAfter) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  // Each change runs as a program of its own beside this one.
  std::string runner = fs::read_symlink("/proc/self/exe").parent_path() / "kill_steps_runner";
  std::vector<ChangeCase> cases = changeCases();
  for (size_t index = 0; index < cases.size(); ++index) {
    const ChangeCase& change = cases[index];
    TestDrive drive;
    freshCatalog(drive, change);
    std::map<std::string, std::string> before = directoryBytes(drive.root() + "/CATALOG");
    std::string trace = drive.root() + "/../" + fs::path(drive.root()).filename().string() + ".trace";
    ASSERT_EQ(traced({runner, std::to_string(index), drive.root()}, trace, {}),
              0)
        << change.name;
    std::map<std::string, std::string> after = directoryBytes(drive.root() + "/CATALOG");
    int changed = 0;
    for (const auto& [name, bytes] : after) changed += !before.count(name) || before[name] != bytes;
    ASSERT_GT(changed, 0) << change.name << " changed nothing";
    OrderCheck check = checkTrace(trace, drive.root());
    fs::remove(trace);
    EXPECT_GE(check.renames, changed) << change.name;
    // A change of several files is journaled for each of them.
    if (changed > 1) {
      EXPECT_GE(check.journaledRenames, changed) << change.name;
    }
    EXPECT_TRUE(check.faults.empty()) << change.name << ":" << joined(check.faults);
  }
}

TEST(DurableOrder, AnImportOverThreeFilesFlushesBeforeItRenamesAndAfter) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  std::string tool = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "melvo-catalog").string();
  TestDrive drive;
  // Letters A to E: a song for an artist of A, a new artist under a new
  // letter, and DFE.
  generateCatalog(drive.root() + "/CATALOG", CatalogShape{5, 4, 3, 2, 3});
  drive.write("in.csv", crlf({"artist_main,artist_second,album,song", "ANEW,,FIRST ALBUM,FIRST SONG",
                              "ZAPPA,FRANK,APOSTROPHE,"}));
  std::map<std::string, std::string> before = directoryBytes(drive.root() + "/CATALOG");
  std::string trace = drive.root() + "/trace";
  ASSERT_EQ(traced({tool, "import", drive.root() + "/in.csv"}, trace, {"MELVO_DRIVE=" + drive.root()}), 0);
  std::map<std::string, std::string> after = directoryBytes(drive.root() + "/CATALOG");
  ASSERT_EQ(after.size(), before.size() + 1);
  OrderCheck check = checkTrace(trace, drive.root());
  EXPECT_EQ(check.journaledRenames, 3);
  EXPECT_TRUE(check.faults.empty()) << joined(check.faults);
}

// An export to a file is a backup: its bytes and its name are on disk
// before the command says it is done.
TEST(DurableOrder, AnExportToAFileFlushesBeforeItRenamesAndAfter) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  std::string tool = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "melvo-catalog").string();
  TestDrive drive;
  generateCatalog(drive.root() + "/CATALOG", CatalogShape{5, 4, 3, 2, 3});
  std::string trace = drive.root() + "/../" + fs::path(drive.root()).filename().string() + ".trace";
  ASSERT_EQ(traced({tool, "export", "-o", drive.root() + "/backup.csv"}, trace, {"MELVO_DRIVE=" + drive.root()}), 0);
  ASSERT_TRUE(drive.exists("backup.csv"));
  OrderCheck check = checkTrace(trace, drive.root());
  fs::remove(trace);
  EXPECT_EQ(check.renames, 1);
  EXPECT_TRUE(check.faults.empty()) << joined(check.faults);
}

}  // namespace
}  // namespace melvo::testing
