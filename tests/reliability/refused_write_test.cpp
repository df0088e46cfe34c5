// A write the file system refuses (a read-only DFE, an immutable letter
// file) ends its change at once: nothing of it stays behind to block the
// next change, and the refusal names the file that could not be written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "catalog/catalog_change.h"
#include "catalog/letter_writing.h"
#include "platform/scripted_platform.h"
#include "reliability/catalog_view.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFiles = "C:\\CATALOG";
const std::string kBach = crlf({"BACH, ", "AIR,  0", "**AL%**", ""});
const std::string kCage = crlf({"CAGE, ", "SILENCE,  0", "**AL%**", ""});
const std::string kCarter = crlf({"CARTER, ELLIOTT", "NIGHT FANTASIES,  0", "**AL%**", ""});

// Sets or clears the immutable flag; false where the file system or the
// user cannot (then the cases that need it are skipped).
bool setImmutable(const std::string& path, bool on) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

struct Refusal {
  const char* name;
  const char* file;  // the file made unwritable, in CATALOG
  std::function<bool(const std::string& path)> protect;
  std::function<void(const std::string& path)> release;
};

const Refusal kRefusals[] = {
    {"read-only DFE", "DFE", [](const std::string& p) { return chmod(p.c_str(), 0444) == 0; },
     [](const std::string& p) { chmod(p.c_str(), 0644); }},
    {"immutable DFE", "DFE", [](const std::string& p) { return setImmutable(p, true); },
     [](const std::string& p) { setImmutable(p, false); }},
    // A letter file DFE does not name: the new letter's save keeps its blocks.
    {"read-only letter file", "C", [](const std::string& p) { return chmod(p.c_str(), 0444) == 0; },
     [](const std::string& p) { chmod(p.c_str(), 0644); }},
    {"immutable letter file", "C", [](const std::string& p) { return setImmutable(p, true); },
     [](const std::string& p) { setImmutable(p, false); }},
};

TEST(RefusedWrite, ANewLetterSaveRefusedLeavesNoJamAndNamesTheFile) {
  for (const Refusal& refusal : kRefusals) {
    TestDrive drive;
    drive.writeCatalog({{"B", kBach}});
    drive.write("CATALOG/C", kCarter);
    std::string dir = drive.root() + "/CATALOG";
    std::string path = dir + "/" + refusal.file;
    if (!refusal.protect(path)) {
      std::cout << "skipped: " << refusal.name << " cannot be made here\n";
      continue;
    }
    std::map<std::string, std::string> before = directoryBytes(dir);
    ScriptedPlatform platform(drive.root());
    CatalogWrite start = startLetterFile(platform, kFiles, "C", kCage, kNoChange);
    EXPECT_FALSE(start) << refusal.name;
    EXPECT_EQ(directoryBytes(dir), before) << refusal.name << ": a file changed or was left behind";
    EXPECT_EQ(start.unwritten, refusal.file) << refusal.name;
    // The next change of another letter is not blocked by it.
    CatalogWrite append = appendBlock(platform, kFiles, "B", crlf({"BERG, ", "LULU,  0", "**AL%**", ""}), kNoChange);
    EXPECT_TRUE(append) << refusal.name;
    EXPECT_EQ(append.unwritten, "") << refusal.name;
    refusal.release(path);
    // Nor is the same save once the file may be written.
    EXPECT_TRUE(startLetterFile(platform, kFiles, "C", kCage, kNoChange)) << refusal.name;
    EXPECT_EQ(drive.read("CATALOG/C"), kCarter + kCage) << refusal.name;
    EXPECT_EQ(drive.read("CATALOG/DFE"), "B\r\nC\r\n") << refusal.name;
    EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "C", "DFE"})) << refusal.name;
  }
}

}  // namespace
}  // namespace melvo::testing
