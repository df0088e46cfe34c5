// Each program undoes a change cut short before it reads anything, says so
// in one line, and then reads the catalog as it was before that change.
#include <gtest/gtest.h>

#include "album_editor/album_editor.h"
#include "browser/browser.h"
#include "common/open_catalog.h"
#include "editor/editor.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kBach = crlf({"BACH, ", "AIR,  0", "**AL%**", "SUITES", ""});

TEST(StartRecovery, EveryProgramUndoesACutChangeFirstAndSaysSo) {
  struct Program {
    const char* name;
    Exit (*run)(Platform&, const std::vector<std::string>&);
    std::vector<std::string> args;
  };
  const std::vector<Program> programs = {
      {"melvo", runBrowser, {}}, {"katlog", runEditor, {}}, {"varex", runAlbumEditor, {"SUITES"}}};
  for (const auto& [name, run, args] : programs) {
    TestDrive drive;
    // Killed after it started letter file Q and listed it in DFE; the
    // hand-off file still describes the catalog before.
    drive.writeCatalog({{"B", kBach}});
    drive.write("CATALOG/DFE.OLD", "B\r\n");
    drive.write("CATALOG/DFE", "B\r\nQ\r\n");
    drive.write("CATALOG/Q", crlf({"QUEEN, ", "SONG,  0", "**AL%**", "SUITES", ""}));
    drive.write("CATALOG/UNDOTMP.MLV", "K dfe\r\nN Q\r\n");
    KeyHookPlatform platform(drive.root(), 0, nullptr);
    platform.idleLimit = 1;
    try {
      run(platform, args);
    } catch (const ScriptEnded&) {
    }
    EXPECT_TRUE(platform.showed(kChangeUndoneMessage)) << name;
    EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "DFE"})) << name;
    EXPECT_EQ(drive.read("CATALOG/DFE"), "B\r\n") << name;
    // What the program read is the catalog before the change: no QUEEN.
    EXPECT_FALSE(platform.showed("QUEEN")) << name;
  }
}

}  // namespace
}  // namespace melvo::testing
