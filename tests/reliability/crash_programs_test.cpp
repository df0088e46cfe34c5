// The catalog editor and the album editor killed at random moments while
// a script saves, deletes, renames and stores changes on a generated
// catalog. A run without a kill gives the catalog before and after every
// change; after a kill (and the next program's undo of a change cut short)
// the files hold exactly the catalog before the cut change or after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "album_editor/album_editor.h"
#include "catalog/open_catalog.h"
#include "editor/editor.h"
#include "platform/scan_codes.h"
#include "reliability/catalog_view.h"
#include "reliability/kill_rounds.h"
#include "reliability/scripted_changes.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
using scan::kF2, scan::kHome, scan::kRight, scan::kEnd, scan::kDown, scan::kDel;

struct ProgramCase {
  const char* name;
  ChangeScript script;
  std::vector<std::string> args;
  bool fromAlbumEditor;  // the editor then skips its splash and menu
  Exit (*run)(Platform&, const std::vector<std::string>&);
};

void freshCatalog(const TestDrive& drive, const ProgramCase& program) {
  std::string dir = drive.root() + "/CATALOG";
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  generateCatalog(dir, CatalogShape{20, 20, 6, 2, 3});
  if (program.fromAlbumEditor) drive.write("RTFA.TMP", "");
}

void runScript(ChangePlatform& platform, const ProgramCase& program) {
  try {
    program.run(platform, program.args);
  } catch (const ScriptEnded&) {
  }
}

CatalogView viewOf(const TestDrive& drive) {
  std::string error;
  std::optional<CatalogView> view = readCatalogView(drive.root() + "/CATALOG", error);
  if (!view) throw std::runtime_error(error);
  return *view;
}

// The catalog before each change and after the last, from a run without a
// kill, and how long such a run takes (timed on its own).
std::vector<CatalogView> referenceRun(const TestDrive& drive, const ProgramCase& program, double& seconds) {
  freshCatalog(drive, program);
  ChangePlatform timed(drive.root(), program.script, [](int) {});
  auto start = std::chrono::steady_clock::now();
  runScript(timed, program);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  freshCatalog(drive, program);
  std::vector<CatalogView> states;
  ChangePlatform platform(drive.root(), program.script, [&](int) { states.push_back(viewOf(drive)); });
  runScript(platform, program);
  states.push_back(viewOf(drive));
  return states;
}

struct Figures {
  int kills = 0;
  int changesDone = 0;
  int cut = 0;
};

void killRounds(const ProgramCase& program, int rounds, Figures& figures) {
  TestDrive drive;
  double seconds = 0;
  std::vector<CatalogView> states = referenceRun(drive, program, seconds);
  int n = program.script.changes();
  ASSERT_EQ(static_cast<int>(states.size()), n + 1) << program.name << ": the script did not reach every change";
  for (int j = 0; j < n; ++j) ASSERT_FALSE(states[j] == states[j + 1]) << program.name << ": change " << j << " changed nothing";

  std::mt19937 timing(77);
  int longest = static_cast<int>(seconds * 1e6);
  for (int round = 0; round < rounds; ++round) {
    freshCatalog(drive, program);
    KillReport report = killAfter(
        [&](const ChangeReporter& reporter) {
          ChangePlatform platform(drive.root(), program.script, [&](int j) {
            if (j > 0) reporter.end(j - 1);
            reporter.begin(j);
          });
          runScript(platform, program);
          reporter.end(n - 1);
          for (;;) pause();
        },
        std::uniform_int_distribution<int>(0, longest)(timing));
    ASSERT_TRUE(report.killed) << program.name << ", round " << round;
    ScriptedPlatform next(drive.root());
    openCatalog(next, "C:\\CATALOG");
    std::string error;
    std::optional<CatalogView> actual = readCatalogView(drive.root() + "/CATALOG", error);
    ASSERT_TRUE(actual) << program.name << ", round " << round << ": " << error;
    int k = report.begun;
    const CatalogView& before = states[k < 0 ? 0 : k];
    const CatalogView& after = states[k < 0 ? 0 : k + 1];
    if (report.ended)
      ASSERT_EQ(*actual, after) << program.name << ", round " << round << ", change " << k << " reported done: "
                                << describeDifference(after, *actual);
    else
      ASSERT_TRUE(*actual == before || *actual == after)
          << program.name << ", round " << round << ", change " << k << " cut: " << describeDifference(before, *actual);
    ++figures.kills;
    figures.changesDone += k + (report.ended ? 1 : 0);
    if (k >= 0 && !report.ended) ++figures.cut;
  }
}

// Three times: save an artist, delete one, rename within the letter, into
// another letter and into a letter without a file, add a new artist.
ProgramCase editorCase() {
  ProgramCase program{"katlog", {}, {}, true, runEditor};
  ChangeScript& s = program.script;
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    s.change();
    s.extended(kHome);
    for (int d = 0; d < i; ++d) s.extended(kDown);
    s.extended(kRight);
    s.type("NEW SONG " + n + "\r\x1bY");
    s.change();
    s.extended(kHome);
    for (int d = 0; d <= i; ++d) s.extended(kDown);
    s.extended(kDel);
    s.type("YY");
    s.change();
    s.extended(kHome);
    s.type("ARENAMED" + n);
    s.extended(kF2);
    s.type("Y");
    s.change();
    s.extended(kHome);
    s.type("MMOVED" + n);
    s.extended(kF2);
    s.type("Y");
    s.change();
    s.extended(kHome);
    s.type(std::string(1, static_cast<char>('U' + i)) + "STARTED");
    s.extended(kF2);
    s.type("Y");
    s.change();
    s.type("BNEW" + n + "\rALBUM " + n + "\rSONG " + n + "\r\x1bY");
  }
  return program;
}

// Three times: a line for a new artist, a title changed, a song moved to
// another artist, a line deleted, a line starting a letter file, the album
// renamed in every letter file.
ProgramCase albumEditorCase(const std::string& album) {
  ProgramCase program{"varex", {}, {}, false, runAlbumEditor};
  for (size_t at = 0, space; at <= album.size(); at = space + 1) {
    space = album.find(' ', at);
    if (space == std::string::npos) space = album.size();
    program.args.push_back(album.substr(at, space - at));
  }
  ChangeScript& s = program.script;
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    s.change();
    s.extended(kEnd);
    s.type("ADDED " + n + "\rBADDED" + n + "\r");
    s.change();
    s.extended(kHome);
    s.type("CHANGED " + n + "\r");
    s.change();
    s.extended(kHome);
    s.extended(kRight);
    s.type("CMOVED" + n + "\r");
    s.change();
    s.extended(kHome);
    s.extended(kDel);
    s.change();
    s.extended(kEnd);
    s.type("STARTED " + n + "\r" + std::string(1, static_cast<char>('U' + i)) + "START\r");
    s.change();
    s.extended(kF2);
    s.type("RENAMED " + n + "\ry");
  }
  return program;
}

TEST(CrashSafety, KilledEditorsLeaveEveryChangeWholeOrAbsent) {
  TestDrive drive;
  generateCatalog(drive.root() + "/CATALOG", CatalogShape{20, 20, 6, 2, 3});
  std::string album = viewOf(drive).letters["A"][0].text;
  album = album.substr(album.find("**AL%**\r\n") + 9);
  album = album.substr(0, album.find("\r\n"));

  std::map<std::string, Figures> figures;
  killRounds(editorCase(), 120, figures["katlog"]);
  killRounds(albumEditorCase(album), 120, figures["varex"]);
  for (const auto& [name, f] : figures)
    std::printf("%s: %d kills, %d changes completed, %d cut in the middle\n", name.c_str(), f.kills,
                f.changesDone, f.cut);
}

}  // namespace
}  // namespace melvo::testing
