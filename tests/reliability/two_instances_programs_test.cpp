// Two catalog editors on one drive, each with a new artist open under a
// letter that has no file yet, both saving at once: both artists are in
// the new letter file, and DFE names the letter once.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "editor/editor.h"
#include "reliability/catalog_view.h"
#include "reliability/other_program.h"
#include "reliability/scripted_changes.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

TEST(TwoInstances, TwoEditorsStartingOneLetterKeepBothArtists) {
  TestDrive drive;
  generateCatalog(drive.root() + "/CATALOG", CatalogShape{3, 2, 3, 1, 4});
  auto editor = [&](const std::string& name) {
    return [&, name](OtherProgram& self) {
      ChangeScript script;
      script.change();
      script.type(name + "\rALBUM\rSONG\r");
      script.change();
      script.type("\x1bY");
      // Both have the artist open before either saves.
      ChangePlatform platform(drive.root(), script, [&](int change) {
        if (change != 1) return;
        self.ready();
        self.awaitWord();
      });
      try {
        runEditor(platform, {});
      } catch (const ScriptEnded&) {
      }
    };
  };
  drive.write("RTFA.TMP", "");  // read by the first; the second shows its menu
  OtherProgram first(editor("ZFIRST"));
  first.awaitReady();
  OtherProgram second(editor("4ZSECOND"));  // "4" passes the options menu
  second.awaitReady();
  first.word();
  second.word();
  ASSERT_TRUE(WIFEXITED(first.finish()));
  ASSERT_TRUE(WIFEXITED(second.finish()));
  std::string error;
  std::optional<CatalogView> view = readCatalogView(drive.root() + "/CATALOG", error);
  ASSERT_TRUE(view) << error;
  EXPECT_EQ(view->dfe, (std::vector<std::string>{"A", "B", "C", "Z"}));
  ASSERT_EQ(view->letters["Z"].size(), 2u);
  std::vector<std::string> names{view->letters["Z"][0].mainName, view->letters["Z"][1].mainName};
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ZFIRST", "ZSECOND"}));
}

}  // namespace
}  // namespace melvo::testing
