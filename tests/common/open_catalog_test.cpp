#include "catalog/open_catalog.h"

#include <gtest/gtest.h>

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/settings.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

const std::string kOldB = crlf({"BACH, ", "AIR,  0", "**AL%**", ""});
const std::string kNewB = crlf({"BACH, ", "AIR,  0", "GIGUE,  0", "**AL%**", ""});

// A change cut short after it wrote a new letter file, DFE and B: the
// journal lists them, the old bytes are kept beside them.
void cutChange(const TestDrive& drive) {
  drive.writeCatalog({{"B", kNewB}});
  drive.write("CATALOG/B.OLD", kOldB);
  drive.write("CATALOG/DFE", "B\r\nQ\r\n");
  drive.write("CATALOG/DFE.OLD", "B\r\n");
  drive.write("CATALOG/Q", crlf({"QUEEN, ", "SONG,  0", "**AL%**", ""}));
  drive.write("CATALOG/Q.TMP", "half");
  drive.write(std::string("CATALOG/") + kChangeJournal, "K B\r\nK dfe\r\nN Q\r\nK Z");
}

TEST(OpenCatalog, UndoesACutChangeAndSaysSo) {
  TestDrive drive;
  cutChange(drive);
  ScriptedPlatform platform(drive.root());
  CatalogFiles catalog = openCatalog(platform, "C:\\CATALOG");
  EXPECT_TRUE(catalog.changeUndone());
  EXPECT_EQ(drive.read("CATALOG/B"), kOldB);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "B\r\n");
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "DFE"}));
  // Nothing left to undo the next time.
  EXPECT_FALSE(openCatalog(platform, "C:\\CATALOG").changeUndone());
}

TEST(OpenCatalog, ClearsLeftoversOfFinishedChangesOnly) {
  TestDrive drive;
  drive.writeCatalog({{"B", kNewB}, {"X1", kNewB}});
  // Left by a kill between a change's commit and the removal of its old
  // copies, and by a kill before a copy was renamed.
  for (const char* name : {"CATALOG/B.OLD", "CATALOG/DFE.OLD", "CATALOG/X1.OLD", "CATALOG/B.TMP",
                           "CATALOG/X1.TMP", "CATALOG/DFE.TMP", "CUSTOM.TMP", "MELVO/ARTLSTMP.MLV.TMP"})
    drive.write(name, "old");
  // Files the suite does not write in the catalog stay, and so do the
  // hand-off markers of the drive root.
  drive.write("CATALOG/NOTES.TMP", "mine");
  drive.write("RTFA.TMP", "");
  ScriptedPlatform platform(drive.root());
  Settings settings;
  settings.filesPath = "C:\\CATALOG";
  settings.programPath = "C:\\MELVO";
  CatalogFiles catalog = openCatalog(platform, settings);
  EXPECT_FALSE(catalog.changeUndone());
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "DFE", "NOTES.TMP", "X1"}));
  EXPECT_FALSE(drive.exists("CUSTOM.TMP"));
  EXPECT_TRUE(drive.exists("RTFA.TMP"));
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV.TMP"));
  EXPECT_EQ(drive.read("CATALOG/B"), kNewB);
}

// A rewrite that removed the old file before renaming its copy leaves the
// copy as the file's only form: it is put in place, not removed; the copy
// of a new file that a journal names is a change to undo.
TEST(OpenCatalog, AFileThereOnlyAsItsCopyIsPutInPlace) {
  const std::string kCage = crlf({"CAGE, ", "SILENCE,  0", "**AL%**", ""});
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // in CATALOG
    std::vector<std::string> restored;
    std::vector<std::pair<std::string, std::string>> after;
  };
  const std::vector<Case> cases = {
      {"a letter file", {{"DFE", "B\r\nC\r\n"}, {"B", kOldB}, {"C.TMP", kCage}}, {"C"},
       {{"B", kOldB}, {"C", kCage}, {"DFE", "B\r\nC\r\n"}}},
      {"a letter file named in lower case", {{"DFE", "B\r\nC\r\n"}, {"B", kOldB}, {"c.tmp", kCage}}, {"C"},
       {{"B", kOldB}, {"C", kCage}, {"DFE", "B\r\nC\r\n"}}},
      {"a letter file DFE does not name", {{"DFE", "B\r\n"}, {"B", kOldB}, {"C.TMP", kCage}}, {"C"},
       {{"B", kOldB}, {"C", kCage}, {"DFE", "B\r\n"}}},
      {"a name DFE lists", {{"DFE", "B\r\nX1\r\n"}, {"B", kOldB}, {"X1.TMP", kCage}}, {"X1"},
       {{"B", kOldB}, {"DFE", "B\r\nX1\r\n"}, {"X1", kCage}}},
      {"DFE, and then the letter it names", {{"DFE.TMP", "B\r\nX1\r\n"}, {"B", kOldB}, {"X1.TMP", kCage}},
       {"DFE", "X1"}, {{"B", kOldB}, {"DFE", "B\r\nX1\r\n"}, {"X1", kCage}}},
      {"a new file's copy a journal names",
       {{"DFE", "B\r\n"}, {"DFE.OLD", "B\r\n"}, {"B", kOldB}, {"C.TMP", kCage}, {"UNDOTMP.MLV", "K dfe\r\nN C\r\n"}},
       {},
       {{"B", kOldB}, {"DFE", "B\r\n"}}},
      {"a copy beside its file", {{"DFE", "B\r\n"}, {"B", kOldB}, {"B.TMP", kNewB}}, {}, {{"B", kOldB}, {"DFE", "B\r\n"}}},
  };
  for (const Case& c : cases) {
    TestDrive drive;
    drive.remove("CATALOG/DFE");
    for (const auto& [name, bytes] : c.files) drive.write("CATALOG/" + name, bytes);
    ScriptedPlatform platform(drive.root());
    CatalogFiles catalog = openCatalog(platform, "C:\\CATALOG");
    EXPECT_EQ(catalog.restoredFiles(), c.restored) << c.what;
    std::vector<std::pair<std::string, std::string>> after;
    for (const std::string& name : drive.list("CATALOG")) after.emplace_back(name, drive.read("CATALOG/" + name));
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_TRUE(openCatalog(platform, "C:\\CATALOG").restoredFiles().empty()) << c.what << ": nothing the next time";
  }
  EXPECT_EQ(fileRestoredMessage("C"), "A change that was cut short has been completed: letter file C is in place.");
  EXPECT_EQ(fileRestoredMessage("DFE"), "A change that was cut short has been completed: DFE is in place.");
}

TEST(OpenCatalog, AWriterThatFindsACutChangeRefusesAndTheNextOneWrites) {
  TestDrive drive;
  cutChange(drive);
  ScriptedPlatform platform(drive.root());
  {
    CatalogLock lock(platform, "C:\\CATALOG");
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(lock.undidChange());
  }
  EXPECT_EQ(drive.read("CATALOG/B"), kOldB);
  CatalogLock again(platform, "C:\\CATALOG");
  EXPECT_TRUE(again.held());
  EXPECT_FALSE(again.undidChange());
}

}  // namespace
}  // namespace melvo
