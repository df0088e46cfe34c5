// Writers killed at random moments while they change a generated catalog
// with the suite's own writes: afterwards (once the next program has put
// back a change cut short) every file parses, and the catalog is exactly
// the one before the cut change or the one after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "catalog/open_catalog.h"
#include "platform/scripted_platform.h"
#include "reliability/catalog_ops.h"
#include "reliability/kill_rounds.h"
#include "support/test_drive.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

constexpr int kRounds = 250;
constexpr const char* kFiles = "C:\\CATALOG";

// The catalog after the changes a child had begun: before and after the
// last one, with that one's plan.
struct Replay {
  CatalogView before;
  CatalogView after;
  CatalogOp cut;
};

Replay replay(const CatalogView& start, unsigned seed, int serialBase, int begun) {
  Replay result{start, start, {}};
  std::mt19937 rng(seed);
  for (int i = 0; i <= begun; ++i) {
    result.cut = planOp(result.before, rng, serialBase + i);
    if (i < begun) applyOp(result.before, result.cut);
  }
  result.after = result.before;
  if (begun >= 0) applyOp(result.after, result.cut);
  return result;
}

TEST(CrashSafety, KilledWritersLeaveEveryChangeWholeOrAbsent) {
  TestDrive drive;
  std::string dir = drive.root() + "/CATALOG";
  std::string error;
  std::optional<CatalogView> start;
  std::mt19937 timing(2024);
  int changesDone = 0;
  std::map<std::string, int> cutKinds;
  for (int round = 0; round < kRounds; ++round) {
    // A fresh catalog now and then, so that there are letters to start.
    if (round % 25 == 0) {
      for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
      generateCatalog(dir, CatalogShape{20, 20, 6, 2, 11u + static_cast<unsigned>(round)});
      start = readCatalogView(dir, error);
      ASSERT_TRUE(start) << error;
    }
    unsigned seed = 1000u + static_cast<unsigned>(round);
    int serialBase = round * 10000;
    const CatalogView planned = *start;
    int delay = std::uniform_int_distribution<int>(100, 12000)(timing);
    KillReport report = killAfter(
        [&](const ChangeReporter& reporter) {
          ScriptedPlatform platform(drive.root());
          CatalogView view = planned;
          std::mt19937 rng(seed);
          for (int i = 0;; ++i) {
            CatalogOp op = planOp(view, rng, serialBase + i);
            reporter.begin(i);
            if (!performOp(platform, kFiles, op)) return reporter.fail(i);
            reporter.end(i);
            applyOp(view, op);
          }
        },
        delay);
    ASSERT_TRUE(report.killed) << "round " << round;
    ASSERT_FALSE(report.failed) << "round " << round << ": a change reported failure";

    ScriptedPlatform next(drive.root());
    openCatalog(next, kFiles);
    EXPECT_FALSE(drive.exists("CATALOG/UNDOTMP.MLV"));
    std::optional<CatalogView> actual = readCatalogView(dir, error);
    ASSERT_TRUE(actual) << "round " << round << ": " << error;

    Replay expected = replay(planned, seed, serialBase, report.begun);
    bool isBefore = *actual == expected.before;
    bool isAfter = *actual == expected.after;
    std::string cutName = report.begun < 0 ? "none" : kindName(expected.cut.kind);
    if (report.ended)
      ASSERT_TRUE(isAfter) << "round " << round << ", " << cutName << " reported done: "
                           << describeDifference(expected.after, *actual);
    else
      ASSERT_TRUE(isBefore || isAfter) << "round " << round << ", " << cutName << " cut: "
                                       << describeDifference(expected.before, *actual);
    changesDone += report.begun + (report.ended ? 1 : 0);
    if (!report.ended) ++cutKinds[cutName];
    start = actual;
  }
  std::printf("%d kills, %d changes completed; cut in the middle:", kRounds, changesDone);
  for (const auto& [kind, n] : cutKinds) std::printf(" %s %d,", kind.c_str(), n);
  std::printf("\n");
  // However loaded the machine, some changes went through and some were cut.
  EXPECT_GT(changesDone, 0);
  EXPECT_LT(cutKinds["none"], kRounds);
}

}  // namespace
}  // namespace melvo::testing
