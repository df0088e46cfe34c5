// A change is handed to the writes that belong to it: it never opens
// inside another, a write outside it never runs while it is open, and it
// names the file one of its writes could not write.
#include <gtest/gtest.h>

#include "catalog/catalog_change.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;
using testing::crlf;

constexpr const char* kFiles = "C:\\CATALOG";
const std::string kBach = crlf({"BACH, ", "AIR,  0", "**AL%**", ""});
const std::string kCage = crlf({"CAGE, ", "SILENCE,  0", "**AL%**", ""});

// Both would meet the open change's journal and undo its writes.
TEST(CatalogChangeDeathTest, NothingOpensALockOfItsOwnWhileAChangeIsOpen) {
  TestDrive drive;
  drive.writeCatalog({{"B", kBach}});
  ScriptedPlatform platform(drive.root());
  CatalogChange change(platform, kFiles);
  ASSERT_TRUE(change.held());
  ASSERT_TRUE(replaceCatalogFile(platform, kFiles, "B", kBach + kCage, &change));
  EXPECT_DEATH({ CatalogChange inner(platform, kFiles); }, "open change");
  EXPECT_DEATH(replaceCatalogFile(platform, kFiles, "B", kCage, kNoChange), "open change");
}

TEST(CatalogChange, ItNamesTheFileOfItsLastRefusedWrite) {
  TestDrive drive;
  drive.writeCatalog({{"B", kBach}});
  ScriptedPlatform platform(drive.root());
  platform.failWrite = [](const std::string& dosPath) { return dosPath.find("\\dfe") != std::string::npos; };
  {
    CatalogChange change(platform, kFiles);
    ASSERT_TRUE(change.held());
    EXPECT_EQ(change.unwrittenFile(), "");
    CatalogWrite dfe = replaceCatalogFile(platform, kFiles, "dfe", "B\r\nC\r\n", &change);
    EXPECT_FALSE(dfe);
    EXPECT_EQ(dfe.unwritten, "DFE");
    EXPECT_EQ(change.unwrittenFile(), "DFE");
    // A write that goes through afterwards leaves nothing refused.
    EXPECT_TRUE(replaceCatalogFile(platform, kFiles, "b", kBach + kCage, &change));
    EXPECT_EQ(change.unwrittenFile(), "");
  }
  // Never committed: the letter file is back as it was.
  EXPECT_EQ(drive.read("CATALOG/B"), kBach);
  EXPECT_FALSE(drive.exists("CATALOG/UNDOTMP.MLV"));
}

}  // namespace
}  // namespace melvo
