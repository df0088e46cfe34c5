// Two programs writing one catalog: the lock keeps their writes apart, a
// writer that cannot have it in time changes nothing, and a change still
// under way in one program is never taken for an interrupted one.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_writing.h"
#include "platform/scripted_platform.h"
#include "reliability/catalog_ops.h"
#include "reliability/other_program.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

using Kind = CatalogOp::Kind;
constexpr const char* kFiles = "C:\\CATALOG";

// Gives the parsed view of the catalog directory `dir`. One that cannot be read throws with the
// reader's error text, so a test never compares against an empty view.
CatalogView catalogIn(const std::string& dir) {
  std::string error;
  std::optional<CatalogView> view = readCatalogView(dir, error);
  if (!view) throw std::runtime_error(error);
  return *view;
}

TEST(TwoInstances, AWriterThatCannotHaveTheLockChangesNothing) {
  TestDrive drive;
  std::string dir = drive.root() + "/CATALOG";
  generateCatalog(dir, CatalogShape{4, 3, 4, 2, 5});
  // The body runs in a forked child, which takes the lock before it reports ready and then blocks
  // on the parent's word. Every attempt in the loop below therefore meets a lock that is already
  // held.
  OtherProgram holder([&](OtherProgram& self) {
    ScriptedPlatform platform(drive.root());
    platform.lockDirectory(kFiles, 0);
    self.ready();
    self.awaitWord();
  });
  holder.awaitReady();
  CatalogView view = catalogIn(dir);
  for (Kind kind : kAllKinds) {
    // Seeded anew for each kind, so a plan depends on the view and the kind alone, not on the
    // kinds tried before it.
    std::mt19937 rng(9);
    CatalogOp op = planOp(view, rng, 40, kind);
    ScriptedPlatform platform(drive.root());
    platform.lockWaitSeconds = 0.15;
    std::map<std::string, std::string> before = directoryBytes(dir);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(performOp(platform, kFiles, op)) << kindName(kind);
    // The lower bound matches the 0.15 s limit set above: a writer that gave up at once, without
    // waiting for the lock, would fail here.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150)) << kindName(kind);
    EXPECT_EQ(directoryBytes(dir), before) << kindName(kind);
  }
  // Once the other program lets go, the same writer gets through.
  holder.word();
  // Waits for the child to exit, so the next writer does not race with the release of the lock.
  holder.finish();
  std::mt19937 rng(9);
  // The view read before the loop still serves for planning, as the refused attempts left the
  // files as they were.
  CatalogOp op = planOp(view, rng, 40, Kind::Move);
  ScriptedPlatform platform(drive.root());
  ASSERT_TRUE(performOp(platform, kFiles, op));
  applyOp(view, op);
  EXPECT_EQ(catalogIn(dir), view);
}

// Both append to one letter file and save their own artists in it, as
// fast as they can: every block of both arrives.
TEST(TwoInstances, TwoWritersAtOnceLoseNothing) {
  TestDrive drive;
  std::string dir = drive.root() + "/CATALOG";
  generateCatalog(dir, CatalogShape{2, 4, 4, 2, 5});
  constexpr int kEach = 40;
  auto writer = [&](const std::string& tag) {
    // `tag` is copied because the parameter is gone once `writer` returns, while the body runs
    // later, inside the OtherProgram constructor.
    return [&, tag](OtherProgram& self) {
      ScriptedPlatform platform(drive.root());
      // Holds each child until both have been forked, so that their loops overlap.
      self.awaitWord();
      for (int i = 0; i < kEach; ++i) {
        std::string name = "A" + tag + std::to_string(i);
        // Each block is written twice with different text: AFIRST7 is appended with number 7, then
        // rewritten with 1007. A lost append changes the count below, a lost rewrite leaves the
        // old text.
        if (!appendBlock(platform, kFiles, "A", freshBlock(name, "", i), kNoChange)) _exit(2);
        if (rewriteLetterFile(platform, kFiles, "A", name, "", freshBlock(name, "", i + 1000), kNoChange) !=
            RewriteResult::Done)
          _exit(3);
      }
    };
  };
  OtherProgram first(writer("FIRST"));
  OtherProgram second(writer("SECOND"));
  first.word();
  second.word();
  int firstStatus = first.finish();
  int secondStatus = second.finish();
  ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0);
  ASSERT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0);
  CatalogView view = catalogIn(dir);
  const std::vector<Block>& blocks = view.letters["A"];
  // 84 blocks: the 4 generated ones and 40 from each writer, since a rewrite replaces its block
  // and adds none.
  ASSERT_EQ(blocks.size(), 4u + 2 * kEach);
  for (const std::string tag : {"FIRST", "SECOND"})
    for (int i = 0; i < kEach; ++i) {
      std::string name = "A" + tag + std::to_string(i);
      auto found = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.mainName == name; });
      ASSERT_NE(found, blocks.end()) << name;
      EXPECT_EQ(found->text, freshBlock(name, "", i + 1000)) << name;
    }
}

// A change half made in a program that is still running is left to it.
TEST(TwoInstances, AChangeUnderWayElsewhereIsNotUndone) {
  TestDrive drive;
  std::string dir = drive.root() + "/CATALOG";
  generateCatalog(dir, CatalogShape{3, 2, 4, 2, 5});
  CatalogView view = catalogIn(dir);
  std::mt19937 rng(4);
  // Planned before the fork, so the child performs the same operation that the parent later
  // applies to its view.
  CatalogOp op = planOp(view, rng, 70, Kind::TwoArtists);
  OtherProgram changer([&](OtherProgram& self) {
    ScriptedPlatform platform(drive.root());
    CatalogChange change(platform, kFiles);
    // Both rewrites are given the same change, so the child stops here with one letter rewritten
    // and nothing committed.
    rewriteLetterFile(platform, kFiles, op.letter, op.mainName, op.secondPart, op.block, &change);
    self.ready();
    self.awaitWord();
    rewriteLetterFile(platform, kFiles, op.otherLetter, op.otherMain, op.otherSecond, op.otherBlock, &change);
    change.commit();
  });
  changer.awaitReady();
  // Shows that the undo record is on disk before the reader opens the catalog; without it the
  // check after the scan would prove nothing.
  ASSERT_TRUE(drive.exists("CATALOG/UNDOTMP.MLV"));
  ScriptedPlatform reader(drive.root());
  ArtistList artists;
  LetterTable letters;
  scanCatalog(melvo::openCatalog(reader, kFiles), artists, letters);
  EXPECT_TRUE(drive.exists("CATALOG/UNDOTMP.MLV"));
  changer.word();
  // The child must have exited before the files are compared, as its second rewrite and the commit
  // come only after the word.
  changer.finish();
  applyOp(view, op);
  EXPECT_EQ(catalogIn(dir), view);
  EXPECT_FALSE(drive.exists("CATALOG/UNDOTMP.MLV"));
}

}  // namespace
}  // namespace melvo::testing
