// The editors' saves, deletions, renames and stored lines when writing
// fails: at any one step, on a letter file that has become a directory, on
// a full disk or a read-only file system, or because another program holds
// the catalog. Each says so on the screen and leaves every file as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "album_editor/album_editor.h"
#include "editor/editor.h"
#include "platform/scan_codes.h"
#include "reliability/catalog_view.h"
#include "reliability/other_program.h"
#include "reliability/private_mount.h"
#include "reliability/scripted_changes.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
using scan::kF2, scan::kHome, scan::kRight, scan::kEnd, scan::kDel;

struct ScreenOp {
  const char* name;
  bool albumEditor;
  std::string keys;     // typed after the extended keys
  std::vector<int> scans;
  std::string afterScans;  // typed after `keys` and the scans
  const char* letter;   // a letter file the change writes
};

// Letters A to D of three artists each; the album editor edits the first
// album of the first artist of A.
const ScreenOp kOps[] = {
    {"save", false, "", {kHome, kRight}, "NEW SONG\r\x1bY", "A"},
    {"save new artist", false, "BNEW\rALBUM\rSONG\r\x1bY", {}, "", "B"},
    {"save new letter", false, "ZNEW\rALBUM\rSONG\r\x1bY", {}, "", "Z"},
    {"delete", false, "", {kHome, kDel}, "YY", "A"},
    {"rename", false, "", {kHome}, "ARENAMED", "A"},
    {"rename into another letter", false, "", {kHome}, "CMOVED", "C"},
    {"rename into a new letter", false, "", {kHome}, "ZMOVED", "Z"},
    {"new line", true, "", {kEnd}, "ADDED\rBADDED\r", "B"},
    {"title changed", true, "", {kHome}, "CHANGED\r", "A"},
    {"song to another artist", true, "", {kHome, kRight}, "CMOVED\r", "C"},
    {"line deleted", true, "", {kHome, kDel}, "", "A"},
    {"line for a new letter", true, "", {kEnd}, "STARTED\rZSTART\r", "Z"},
    {"album renamed", true, "", {kF2}, "RENAMED\ry", "C"},
};

ChangeScript scriptOf(const ScreenOp& op) {
  ChangeScript script;
  script.change();
  script.type(op.keys);
  for (int scan : op.scans) script.extended(scan);
  script.type(op.afterScans);
  // Renames are asked for with F2 and confirmed.
  if (!op.albumEditor && std::string(op.name).rfind("rename", 0) == 0) {
    script.extended(kF2);
    script.type("Y");
  }
  return script;
}

std::string firstAlbum(const std::string& dir) {
  std::string error;
  std::string text = readCatalogView(dir, error)->letters["A"][0].text;
  text = text.substr(text.find("**AL%**\r\n") + 9);
  return text.substr(0, text.find("\r\n"));
}

void prepare(const TestDrive& drive, const ScreenOp& op) {
  std::string dir = drive.root() + "/CATALOG";
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  generateCatalog(dir, CatalogShape{4, 3, 4, 2, 9});
  if (!op.albumEditor) drive.write("RTFA.TMP", "");
}

void run(ChangePlatform& platform, const ScreenOp& op, const std::string& album) {
  try {
    if (op.albumEditor)
      runAlbumEditor(platform, {album});
    else
      runEditor(platform, {});
  } catch (const ScriptEnded&) {
  }
}

// Empty when the change was refused on the screen (`told`) and no file of
// the files path changed.
std::string refusedOnScreen(ChangePlatform& platform, const ScreenOp& op, const std::string& dir,
                            const std::map<std::string, std::string>& before, const std::string& told) {
  std::string problems;
  if (directoryBytes(dir) != before) problems += " files changed;";
  if (!platform.showed(told)) problems += " no \"" + told + "\" on the screen;";
  return problems.empty() ? "" : op.name + std::string(":") + problems;
}

const char* failureText(const ScreenOp& op) {
  if (std::string(op.name) == "album renamed") return "could not be rewritten";
  return "could not be written";
}

TEST(WriteFailure, EveryFailingStepOfAnEditorChangeIsShownAndUndone) {
  int stepsTried = 0;
  for (const ScreenOp& op : kOps) {
    for (int failing = 1;; ++failing) {
      TestDrive drive;
      std::string dir = drive.root() + "/CATALOG";
      prepare(drive, op);
      std::string album = firstAlbum(dir);
      std::map<std::string, std::string> before = directoryBytes(dir);
      ChangePlatform platform(drive.root(), scriptOf(op), [](int) {});
      int calls = 0;
      platform.failWrite = [&](const std::string& path) {
        return path.find("\\CATALOG\\") != std::string::npos && ++calls == failing;
      };
      run(platform, op, album);
      if (calls < failing) {
        // Past the last step: the change went through and says nothing wrong.
        EXPECT_NE(directoryBytes(dir), before) << op.name << " changed nothing";
        EXPECT_FALSE(platform.showed(failureText(op))) << op.name;
        break;
      }
      ++stepsTried;
      EXPECT_EQ(refusedOnScreen(platform, op, dir, before, failureText(op)), "") << "step " << failing;
    }
  }
  std::printf("%d failing steps of editor changes tried\n", stepsTried);
}

// The letter file becomes a directory once the program has read the
// catalog, before the change's first key.
TEST(WriteFailure, EditorChangesOnALetterFileThatIsADirectory) {
  for (const ScreenOp& op : kOps) {
    // A line's letter file that is gone has nothing to take out; no other
    // file holds the album to rename.
    if (std::string(op.name) == "line deleted" || std::string(op.name) == "album renamed") continue;
    TestDrive drive;
    std::string dir = drive.root() + "/CATALOG";
    prepare(drive, op);
    std::string album = firstAlbum(dir);
    std::map<std::string, std::string> before;
    ChangePlatform platform(drive.root(), scriptOf(op), [&](int) {
      fs::remove(dir + "/" + op.letter);
      fs::create_directory(dir + "/" + op.letter);
      drive.write(std::string("CATALOG/") + op.letter + "/KEEP", "kept\r\n");
      before = directoryBytes(dir);
    });
    run(platform, op, album);
    EXPECT_EQ(directoryBytes(dir), before) << op.name;
    EXPECT_GT(platform.beeps(), 0) << op.name;
  }
}

// Another program holds the catalog's lock all along: every change says so
// after a short wait and writes nothing.
TEST(TwoInstances, EveryEditorChangeWaitsThenSaysAnotherProgramWrites) {
  for (const ScreenOp& op : kOps) {
    TestDrive drive;
    std::string dir = drive.root() + "/CATALOG";
    prepare(drive, op);
    std::string album = firstAlbum(dir);
    OtherProgram holder([&](OtherProgram& self) {
      ScriptedPlatform other(drive.root());
      other.lockDirectory("C:\\CATALOG", 0);
      self.ready();
      self.awaitWord();
    });
    holder.awaitReady();
    std::map<std::string, std::string> before = directoryBytes(dir);
    ChangePlatform platform(drive.root(), scriptOf(op), [](int) {});
    platform.lockWaitSeconds = 0.05;
    run(platform, op, album);
    EXPECT_EQ(refusedOnScreen(platform, op, dir, before, "Another program is writing the catalog"), "");
  }
}

// Every change on a real file system that refuses it, as root too.
TEST(WriteFailure, EditorChangesOnAFullDiskAndAReadOnlyFilesPath) {
  for (const RealFault& fault : kRealFaults) {
    TestDrive drive;
    std::string dir = drive.root() + "/CATALOG";
    std::optional<std::string> answer = inPrivateTmpfs(dir, 256 * 1024, [&] {
      std::string problems;
      for (const ScreenOp& op : kOps) {
        prepare(drive, op);
        std::string album = firstAlbum(dir);
        fault.set(dir);
        std::map<std::string, std::string> before = directoryBytes(dir);
        ChangePlatform platform(drive.root(), scriptOf(op), [](int) {});
        run(platform, op, album);
        problems += refusedOnScreen(platform, op, dir, before, failureText(op));
        clearFault(dir);
      }
      return problems;
    });
    if (!answer) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(*answer, "") << fault.name;
  }
}

}  // namespace
}  // namespace melvo::testing
