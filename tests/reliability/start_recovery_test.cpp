// Each program undoes a change cut short before it reads anything, says so
// in one line, and then reads the catalog as it was before that change.
#include <gtest/gtest.h>

#include "album_editor/album_editor.h"
#include "browser/browser.h"
#include "catalog/open_catalog.h"
#include "editor/editor.h"
#include "support/key_hook_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

const std::string kBach = crlf({"BACH, ", "AIR,  0", "**AL%**", "SUITES", ""});

struct Program {
  const char* name;
  Exit (*run)(Platform&, const std::vector<std::string>&);
  std::vector<std::string> args;
};
const std::vector<Program> kPrograms = {
    {"melvo", runBrowser, {}}, {"katlog", runEditor, {}}, {"varex", runAlbumEditor, {"SUITES"}}};

TEST(StartRecovery, EveryProgramUndoesACutChangeFirstAndSaysSo) {
  for (const auto& [name, run, args] : kPrograms) {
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

// A letter file there only as its copy (a rewrite that removed the old
// file was cut before the rename) is put in place and read.
TEST(StartRecovery, EveryProgramPutsALetterFileThereOnlyAsItsCopyInPlace) {
  const std::string queen = crlf({"QUEEN, ", "SONG,  0", "**AL%**", "SUITES", ""});
  for (const auto& [name, run, args] : kPrograms) {
    TestDrive drive;
    // melvo starts at the artist list, without its splash
    drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 2 "});
    drive.write("SKIPTMP.MLV", "");
    drive.writeCatalog({{"B", kBach}, {"Q", queen}});
    drive.remove("CATALOG/Q");
    drive.write("CATALOG/Q.TMP", queen);
    KeyHookPlatform platform(drive.root(), 0, nullptr);
    platform.idleLimit = 1;
    try {
      run(platform, args);
    } catch (const ScriptEnded&) {
    }
    EXPECT_TRUE(platform.showed(fileRestoredMessage("Q"))) << name;
    EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "DFE", "Q"})) << name;
    EXPECT_EQ(drive.read("CATALOG/Q"), queen) << name;
    EXPECT_TRUE(platform.showed("QUEEN")) << name;
  }
}

}  // namespace
}  // namespace melvo::testing
