// An album typed in a shell is the album edited, whatever hand-off file
// another program left behind, and a title in UTF-8 is taken in code page
// 437, as the catalog tool stores it.
#include <gtest/gtest.h>

#include "album_run.h"
#include "kit/screen_kit.h"

namespace melvo::testing {
namespace {

const std::string kNightDepot = crlf({"FENWICK, BEATLES", "LAMPS,  0", "**AL%**", "NIGHT DEPOT", ""});
const std::string kPiaf = crlf({"PIAF, EDITH", "LA VIE EN ROSE,  0", "**AL%**", "CHANSONS FRAN\x80" "AISES", ""});
// What melvo leaves on every exit, and what katlog writes for varex.
const std::string kBrowsersList = crlf({"FENWICK, BEATLES", "PIAF, EDITH", "**", "F,  1 ", "P,  1 "});
const std::string kEditorsList = crlf({"NIGHT DEPOT", "FENWICK, BEATLES", "PIAF, EDITH", "**", "F,  1 ", "P,  1 "});

struct ShellRun : AlbumRun {
  ShellRun(const std::string& handOff) {
    drive.writeCatalog({{"F", kNightDepot}, {"P", kPiaf}});
    if (!handOff.empty()) drive.write("MELVO/ARTLSTMP.MLV", handOff);
  }
  // The album's title, centred on its row.
  bool showsAlbum(const std::string& title) {
    return trimmed(row(6, 2, 79)) ==
           std::string(static_cast<size_t>(centreColumn(static_cast<int>(title.size())) - 2), ' ') + title;
  }
  bool asksForKatlog() { return row(12, 25, 54).find("Return to KATLOG?") != std::string::npos; }
};

TEST(CommandLine, TheAlbumGivenWinsOverAnyHandOffFile) {
  for (const std::string& handOff : {kBrowsersList, kEditorsList, std::string()}) {
    SCOPED_TRACE(handOff);
    ShellRun run(handOff);
    // A song stored, then ESC: the program ends without the question.
    run.platform.type("switches\rfenwick, beatles\r\x1b");
    run.start({"night", "depot"});
    EXPECT_EQ(run.file("CATALOG/F"),
              crlf({"FENWICK, BEATLES", "LAMPS,  0 ", "SWITCHES,  0 ", "**AL%**", "NIGHT DEPOT", ""}));
    EXPECT_FALSE(run.asksForKatlog());
    ASSERT_TRUE(run.exit);
    EXPECT_EQ(run.exit->kind, Exit::Kind::Done);
    // A file left behind is no longer true after the change: it goes, and
    // the next program scans.
    EXPECT_FALSE(run.drive.exists("MELVO/ARTLSTMP.MLV"));
  }
}

TEST(CommandLine, WithoutAnAlbumTheBrowsersFileIsNoHandOff) {
  ShellRun run(kBrowsersList);
  run.start();
  EXPECT_EQ(run.row(6, 12, 66), "editer.  Please type the album you wish to add or edit.");
  EXPECT_FALSE(run.drive.exists("MELVO/ARTLSTMP.MLV"));
}

TEST(CommandLine, OnlyTheEditorsFileSaysStartedByTheEditor) {
  ShellRun run(kEditorsList);
  run.start();
  EXPECT_TRUE(run.showsAlbum("NIGHT DEPOT"));
  ShellRun leaving(kEditorsList);
  leaving.platform.type("\x1b");
  leaving.start();
  EXPECT_TRUE(leaving.asksForKatlog());
}

TEST(CommandLine, AUtf8TitleIsTakenInCodePage437) {
  const std::vector<std::vector<std::string>> typed = {
      {"CHANSONS", "FRAN\xC3\x87" "AISES"},          // Ç
      {"chansons", "fran\xC3\xA7" "aises"},          // ç, upper-cased as the catalog tool does
      {"chansons fran\xC3\xA7" "aises\xE2\x9C\x93"},  // a character code page 437 lacks is left out
  };
  for (const std::vector<std::string>& args : typed) {
    SCOPED_TRACE(args[0]);
    ShellRun run("");
    run.start(args);
    EXPECT_TRUE(run.showsAlbum("CHANSONS FRAN\x80" "AISES"));
    EXPECT_EQ(trimmed(run.row(8, 3, 38)), "LA VIE EN ROSE");
  }
}

}  // namespace
}  // namespace melvo::testing
