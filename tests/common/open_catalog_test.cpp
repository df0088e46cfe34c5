#include "common/open_catalog.h"

#include <gtest/gtest.h>

#include "common/catalog_change.h"
#include "common/letter_files.h"
#include "common/settings.h"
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
                           "CATALOG/M.TMP", "CATALOG/X1.TMP", "CATALOG/DFE.TMP", "CUSTOM.TMP",
                           "MELVO/ARTLSTMP.MLV.TMP"})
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
