// Every kind of rewrite keeps what the user gave the file: its permission
// bits, its owner and group where this process may give them, and a
// symbolic link stays a link with the new bytes in its target.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "catalog/catalog_change.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "catalog/settings.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

namespace fs = std::filesystem;
using testing::TestDrive;
using testing::crlf;

constexpr const char* kFiles = "C:\\CATALOG";
// One whole artist block as the letter files hold it: header, song, end mark and empty line.
const std::string kB = crlf({"BACH, ", "AIR,  0", "**AL%**", ""});

// `run` returns true when the rewrite reports success. The tests also pick out "a change undone"
// by its `name`, so renaming that entry means changing three tests with it.
struct Rewrite {
  const char* name;
  const char* file;  // the file it rewrites, relative to the drive root
  std::function<bool(Platform&)> run;
};

// The same artist as in `kB` with one song more, so that saving it must change the bytes.
// `songCount` has to agree with the slots filled.
ArtistRecord bachWithGigue() {
  ArtistRecord r;
  r.mainName = "BACH";
  r.songs[0] = Song{"AIR", 0};
  r.songs[1] = Song{"GIGUE", 0};
  r.songCount = 2;
  return r;
}

// Each entry needs a drive whose letter file B holds `kB`. The new letter C makes a file of its
// own, but the one watched is DFE, which gains the letter.
std::vector<Rewrite> rewrites() {
  return {
      {"save of an artist", "CATALOG/B",
       [](Platform& p) {
         return rewriteLetterFile(p, kFiles, "B", "BACH", "", formatBlock(bachWithGigue()), kNoChange) == RewriteResult::Done;
       }},
      {"new artist appended", "CATALOG/B",
       [](Platform& p) { return appendBlock(p, kFiles, "B", crlf({"BERG, ", "LULU,  0", "**AL%**", ""}), kNoChange).written; }},
      {"new letter: DFE", "CATALOG/DFE",
       [](Platform& p) { return startLetterFile(p, kFiles, "C", crlf({"CAGE, ", "SILENCE,  0", "**AL%**", ""}), kNoChange).written; }},
      {"a change undone", "CATALOG/B",
       [](Platform& p) {
         // The result is taken before `change` goes out of scope. Its destructor then puts the old
         // bytes back, so this entry reports success although the file ends as it began, having
         // been written twice.
         CatalogChange change(p, kFiles);
         return replaceCatalogFile(p, kFiles, "B", "changed\r\n", &change).written;  // never committed
       }},
      {"settings saved", "CUSTOM.MLV",
       [](Platform& p) {
         Settings s;
         s.filesPath = kFiles;
         s.programPath = "C:\\MELVO";
         s.startupMode = 2;
         return saveSettings(p, s);
       }},
  };
}

// Follows a symbolic link to its target. The mask takes in the set-id and sticky bits as well as
// the nine permission bits.
unsigned modeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(FileModes, EveryRewriteKeepsTheModeOfTheFile) {
  for (const Rewrite& rewrite : rewrites()) {
    // The settings file holds the password: it is never readable by others.
    bool secret = std::string(rewrite.file) == "CUSTOM.MLV";
    for (unsigned mode : {0600u, 0640u, 0660u}) {
      // A new drive for every mode, since the rewrite before has already changed the file.
      TestDrive drive;
      drive.writeCatalog({{"B", kB}});
      std::string path = drive.root() + "/" + rewrite.file;
      fs::permissions(path, static_cast<fs::perms>(mode));
      ScriptedPlatform platform(drive.root());
      std::string before = drive.read(rewrite.file);
      EXPECT_TRUE(rewrite.run(platform)) << rewrite.name;
      // With 0640, CATALOG/B must stay 0640, but CUSTOM.MLV must come out as 0600.
      EXPECT_EQ(modeOf(path), secret ? 0600u : mode) << rewrite.name << std::oct << ", mode " << mode;
      if (std::string(rewrite.name) != "a change undone") {
        EXPECT_NE(drive.read(rewrite.file), before) << rewrite.name;
      }
    }
  }
}

TEST(FileModes, AFileWithoutWriteBitsIsNeverReplacedEvenByRoot) {
  for (const Rewrite& rewrite : rewrites()) {
    // An undone change leaves the old bytes whether or not it was refused, so comparing them would
    // prove nothing.
    if (std::string(rewrite.name) == "a change undone") continue;
    TestDrive drive;
    drive.writeCatalog({{"B", kB}});
    std::string path = drive.root() + "/" + rewrite.file;
    // The system lets root write to a file in spite of its mode, so the refusal has to come from
    // the rewriting code looking at the bits itself.
    fs::permissions(path, static_cast<fs::perms>(0444));
    std::string before = drive.read(rewrite.file);
    ScriptedPlatform platform(drive.root());
    EXPECT_FALSE(rewrite.run(platform)) << rewrite.name;
    EXPECT_EQ(drive.read(rewrite.file), before) << rewrite.name;
    EXPECT_EQ(modeOf(path), 0444u) << rewrite.name;
  }
}

TEST(FileModes, EveryRewriteKeepsOwnerAndGroupWhereItMay) {
  // An ordinary user cannot make the starting state, a file that belongs to someone else.
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  for (const Rewrite& rewrite : rewrites()) {
    TestDrive drive;
    drive.writeCatalog({{"B", kB}});
    std::string path = drive.root() + "/" + rewrite.file;
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ScriptedPlatform platform(drive.root());
    EXPECT_TRUE(rewrite.run(platform)) << rewrite.name;
    // The rewrite runs as root, so a new file put in place of the old one would belong to root
    // unless its owner and group were set again.
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u) << rewrite.name;
    EXPECT_EQ(info.st_gid, 65534u) << rewrite.name;
  }
}

TEST(FileModes, ALinkedFileIsWrittenThroughToItsTarget) {
  for (const Rewrite& rewrite : rewrites()) {
    TestDrive drive;
    drive.writeCatalog({{"B", kB}});
    // The file itself lives elsewhere on the drive; the catalog holds a
    // relative link to it.
    std::string path = drive.root() + "/" + rewrite.file;
    std::string target = drive.root() + "/KEPT/" + fs::path(rewrite.file).filename().string();
    fs::create_directories(drive.root() + "/KEPT");
    // The file is moved first, which frees its name for the link. For CATALOG/B the link reads
    // ../KEPT/B, and for CUSTOM.MLV it reads KEPT/CUSTOM.MLV, so it must be resolved from the
    // directory it lies in.
    fs::rename(path, target);
    fs::create_symlink(fs::relative(target, fs::path(path).parent_path()), path);
    std::string before = drive.read(rewrite.file);
    ScriptedPlatform platform(drive.root());
    EXPECT_TRUE(rewrite.run(platform)) << rewrite.name;
    // Renaming a new file over `path` would replace the link itself and leave the target with its
    // old bytes.
    EXPECT_TRUE(fs::is_symlink(path)) << rewrite.name;
    if (std::string(rewrite.name) == "a change undone") {
      EXPECT_EQ(drive.read(rewrite.file), before) << rewrite.name;
    } else {
      EXPECT_NE(drive.read(rewrite.file), before) << rewrite.name;
    }
    EXPECT_EQ(drive.read(rewrite.file), drive.read("KEPT/" + fs::path(rewrite.file).filename().string()));
    // Only the target may remain in KEPT, also after the undone change; a helper file made there
    // during the write has to be gone.
    EXPECT_EQ(drive.list("KEPT").size(), 1u) << rewrite.name << ": a copy was left beside the target";
  }
}

}  // namespace
}  // namespace melvo
