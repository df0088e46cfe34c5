// A letter file of any bytes: the scan, loading every artist it lists, and a
// rewrite of each, which must keep every other block it read; an artist
// saved back as it was read reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "fuzz_platform.h"

namespace {

struct Tables {
  melvo::ArtistList artists;
  melvo::LetterTable letters;
  melvo::ArtistRecord record;
  melvo::ArtistRecord again;
};

// Songs without a title are not written, so they do not count.
bool sameRecord(const melvo::ArtistRecord& a, const melvo::ArtistRecord& b) {
  std::vector<std::pair<std::string, int>> songsA, songsB;
  for (const melvo::Song& song : a.songs)
    if (!song.title.empty()) songsA.emplace_back(song.title, song.album);
  for (const melvo::Song& song : b.songs)
    if (!song.title.empty()) songsB.emplace_back(song.title, song.album);
  if (songsA != songsB || a.lastAlbum != b.lastAlbum) return false;
  for (int j = 0; j <= a.lastAlbum; ++j)
    if (a.albums[j] != b.albums[j]) return false;
  return true;
}

// Serves "A" as DFE and the bytes as the letter file A.
struct LetterPlatform : melvo::fuzzing::FuzzPlatform {
  using FuzzPlatform::FuzzPlatform;
  std::optional<std::string> readFile(const std::string& path) override {
    if (path.size() >= 3 && path.compare(path.size() - 3, 3, "dfe") == 0) return std::string("A\r\n");
    return data;
  }
  bool writeFile(const std::string& path, const std::string& bytes, melvo::WriteMode, bool) override {
    if (path.find(".tmp") != std::string::npos) written = bytes;
    return true;
  }
  std::string written;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LetterPlatform platform(std::string(reinterpret_cast<const char*>(data), size));
  auto tables = std::make_unique<Tables>();
  melvo::scanCatalog(melvo::openCatalog(platform, "C:"), tables->artists, tables->letters);
  int count = tables->artists.lastArtist + 1;
  if (count > 5) count = 5;
  for (int i = 0; i < count; ++i) {
    const melvo::ArtistEntry entry = tables->artists.entries[i];
    melvo::loadArtist(melvo::openCatalog(platform, "C:"), "A", entry.mainName, entry.secondPart, tables->record);
    platform.written.clear();
    if (melvo::rewriteLetterFile(platform, "C:", "A", entry.mainName, entry.secondPart,
                                 melvo::formatBlock(tables->record), melvo::kNoChange) == melvo::RewriteResult::Done) {
      LetterPlatform saved(platform.written);
      if (melvo::loadArtist(melvo::openCatalog(saved, "C:"), "A", entry.mainName, entry.secondPart, tables->again) !=
              melvo::FindResult::Found ||
          !sameRecord(tables->record, tables->again))
        __builtin_trap();
    }
    platform.written.clear();
    if (melvo::rewriteLetterFile(platform, "C:", "A", entry.mainName, entry.secondPart, "", melvo::kNoChange) ==
        melvo::RewriteResult::Done) {
      // One block fewer, every other header still there.
      LetterPlatform again(platform.written);
      auto rescanned = std::make_unique<Tables>();
      melvo::scanCatalog(melvo::openCatalog(again, "C:"), rescanned->artists, rescanned->letters);
      if (tables->letters.slots[0].count < 150 && rescanned->artists.lastArtist + 1 < tables->artists.lastArtist)
        __builtin_trap();
    }
  }
  return 0;
}
