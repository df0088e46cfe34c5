// Damaged letter files between good blocks: saving any artist back as it
// was read, or deleting it, changes nothing any reader sees in the other
// artists, and the saved artist reads back as it was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <random>

#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFiles = "C:\\CATALOG";

// Damaged texts: the fixtures and a few made here.
std::vector<std::pair<std::string, std::string>> damagedLetterTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& entry : fs::directory_iterator(fs::path(sourceDir()) / "tests/fixtures/letters")) {
    std::string name = entry.path().filename().string();
    texts.emplace_back(name, sourceFile("tests/fixtures/letters/" + name));
  }
  std::string binary(2048, '\0');
  std::mt19937 random(7);
  for (char& c : binary) c = static_cast<char>(random());
  texts.emplace_back("binary", binary);
  texts.emplace_back("oversized-title", "BIG, \r\n" + std::string(70000, 'T') + ",  0\r\n**AL%**\r\nA\r\n\r\n");
  texts.emplace_back("quote-across-blocks", "BACH, \r\n\"AIR,  0\r\n**AL%**\r\nSUITES\r\n\r\n");
  texts.emplace_back("closed-quote-across-lines",
                     "BACH, \r\n\"AIR\r\nPART 2\",  0\r\n**AL%**\r\n\"SUITES\r\n\r\nMORE\"\r\n\r\n");
  texts.emplace_back("quote-in-header", "\"BACH, \r\nAIR,  0\r\n**AL%**\r\n\r\n");
  texts.emplace_back("lf-only-mixed", "BACH, \nAIR,  0\r\n**AL%**\nSUITES\r\n\n");
  return texts;
}

struct Catalog {
  ArtistList artists;
  LetterTable letters;
};

// Songs without a title are not written, so they do not count.
bool sameRecord(const ArtistRecord& a, const ArtistRecord& b) {
  std::vector<std::pair<std::string, int>> songsA, songsB;
  for (const Song& song : a.songs)
    if (!song.title.empty()) songsA.emplace_back(song.title, song.album);
  for (const Song& song : b.songs)
    if (!song.title.empty()) songsB.emplace_back(song.title, song.album);
  if (songsA != songsB || a.lastAlbum != b.lastAlbum) return false;
  for (int j = 0; j <= a.lastAlbum; ++j)
    if (a.albums[j] != b.albums[j]) return false;
  return true;
}

// Every artist the scan lists, with what loading it gives.
std::vector<std::pair<ArtistEntry, std::unique_ptr<ArtistRecord>>> everyArtist(Platform& platform) {
  auto catalog = std::make_unique<Catalog>();
  scanCatalog(melvo::openCatalog(platform, kFiles), catalog->artists, catalog->letters);
  std::vector<std::pair<ArtistEntry, std::unique_ptr<ArtistRecord>>> all;
  for (int i = 0; i <= catalog->artists.lastArtist; ++i) {
    ArtistEntry entry = catalog->artists.entries[i];
    auto record = std::make_unique<ArtistRecord>();
    loadArtist(melvo::openCatalog(platform, kFiles), "B", entry.mainName, entry.secondPart, *record);
    all.emplace_back(entry, std::move(record));
  }
  return all;
}

bool sameName(const ArtistEntry& a, const ArtistEntry& b) {
  return a.mainName == b.mainName && a.secondPart == b.secondPart;
}

// The artists of `after` are those of `before` without the one changed
// (first of its name), each loading as before.
std::string othersUnchanged(const std::vector<std::pair<ArtistEntry, std::unique_ptr<ArtistRecord>>>& before,
                            const std::vector<std::pair<ArtistEntry, std::unique_ptr<ArtistRecord>>>& after,
                            const ArtistEntry& changed, bool kept) {
  std::vector<const std::pair<ArtistEntry, std::unique_ptr<ArtistRecord>>*> rest;
  bool skipped = false;
  for (const auto& item : before) {
    if (!kept && !skipped && sameName(item.first, changed)) {
      skipped = true;
      continue;
    }
    rest.push_back(&item);
  }
  if (rest.size() != after.size())
    return std::to_string(after.size()) + " artists, expected " + std::to_string(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) {
    if (!sameName(rest[i]->first, after[i].first)) return "artist " + after[i].first.mainName + " in place " + std::to_string(i);
    if (sameName(rest[i]->first, changed)) continue;
    if (!sameRecord(*rest[i]->second, *after[i].second)) return "artist " + after[i].first.mainName + " changed";
  }
  return "";
}

TEST(DamagedRewrite, SavesAndDeletesLeaveEveryOtherArtist) {
  const std::string good = "ALBINONI, TOMASO\r\nADAGIO,  0\r\n**AL%**\r\nSTRINGS\r\n\r\n";
  const std::string last = "BYRD, WILLIAM\r\nMASS,  0\r\n**AL%**\r\nVOICES\r\n\r\n";
  int tried = 0;
  for (const auto& [name, damaged] : damagedLetterTexts()) {
    for (const std::string& text : {damaged, good + damaged, good + damaged + "\r\n" + last}) {
      TestDrive drive;
      drive.writeCatalog({{"B", text}});
      ScriptedPlatform platform(drive.root());
      auto before = everyArtist(platform);
      for (const auto& [entry, record] : before) {
        SCOPED_TRACE(name + ", artist \"" + entry.mainName + "\"");
        ++tried;
        // Saved back as read: every other artist as it was, this one as saved.
        drive.writeCatalog({{"B", text}});
        ASSERT_EQ(rewriteLetterFile(platform, kFiles, "B", entry.mainName, entry.secondPart, formatBlock(*record), kNoChange),
                  RewriteResult::Done);
        auto saved = everyArtist(platform);
        EXPECT_EQ(othersUnchanged(before, saved, entry, true), "");
        auto again = std::make_unique<ArtistRecord>();
        loadArtist(melvo::openCatalog(platform, kFiles), "B", entry.mainName, entry.secondPart, *again);
        EXPECT_TRUE(sameRecord(*again, *record)) << "does not read back as saved";
        // Deleted: every other artist as it was.
        drive.writeCatalog({{"B", text}});
        ASSERT_EQ(rewriteLetterFile(platform, kFiles, "B", entry.mainName, entry.secondPart, "", kNoChange),
                  RewriteResult::Done);
        EXPECT_EQ(othersUnchanged(before, everyArtist(platform), entry, false), "");
      }
    }
  }
  std::printf("%d saves and deletes on damaged letter files\n", tried);
}

}  // namespace
}  // namespace melvo::testing
