// The album editor's progress texts are on the terminal when the file
// work they announce starts: the scan box names each letter file before it
// is read, the rename line before each file is rewritten, and "Loading,
// please wait..." stands before the return marker is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "album_fixture.h"
#include "album_run.h"

namespace melvo::testing {
namespace {

// The reads of letter files made while `text` was shown at row, column,
// each with the letter shown at `letterColumn` of that row then.
std::vector<std::pair<std::string, std::string>> readsUnder(const ScriptedPlatform& platform, int row,
                                                            int column, const std::string& text,
                                                            int letterColumn) {
  std::vector<std::pair<std::string, std::string>> reads;
  for (const FileWork& work : platform.fileWork) {
    if (work.service != "read" || !work.shows(row, column, text)) continue;
    std::string path = work.dosPath;
    std::string name = path.substr(path.rfind('\\') + 1);
    if (name.size() != 1) continue;  // DFE, CUSTOM.MLV and the like
    reads.emplace_back(name, work.presented.rowText(row, letterColumn, letterColumn));
  }
  return reads;
}

using Reads = std::vector<std::pair<std::string, std::string>>;

TEST(ProgressTexts, TheScanBoxNamesEachLetterFileBeforeItIsRead) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  run.start({"SUMMER HITS"});
  EXPECT_EQ(readsUnder(run.platform, 18, 25, "\xB3    Scanning the ", 43), (Reads{{"B", "B"}, {"A", "A"}}));
}

TEST(ProgressTexts, TheRenameLineNamesEachLetterFileBeforeItIsRewritten) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  run.key(kF2);
  run.platform.type("winter hits\ry");
  run.start({"SUMMER HITS"});
  EXPECT_EQ(readsUnder(run.platform, 4, 18, "Currently changing the ", 41), (Reads{{"B", "B"}, {"A", "A"}}));
  EXPECT_EQ(run.file("CATALOG/B").find("SUMMER HITS"), std::string::npos);
}

TEST(ProgressTexts, LoadingStandsBeforeTheReturnMarkerIsWritten) {
  AlbumRun run;
  writeSummerCatalog(run.drive);
  run.drive.write("MELVO/ARTLSTMP.MLV", crlf({"SUMMER HITS", "ABBA, ", "**", "B,  2 ", "A,  2 "}));
  run.drive.write("MELVO/katlog", "#!/bin/sh\n");
  std::filesystem::permissions(run.drive.root() + "/MELVO/katlog", std::filesystem::perms::owner_all);
  run.platform.type("\x1by");
  run.start();
  ASSERT_TRUE(run.exit);
  const FileWork* marker = nullptr;
  for (const FileWork& work : run.platform.fileWork)
    if (work.service == "write" && work.dosPath == "\\rtfa.tmp") marker = &work;
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->shows(12, 28, "Loading, please wait..."));
}

}  // namespace
}  // namespace melvo::testing
