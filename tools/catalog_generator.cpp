/*
 * Builds each letter's records in memory, writes that letter's file, and writes the DFE list last.
 * One seed runs through every word call, so equal shapes give equal bytes, and an added call
 * changes the text after it. The target directory must exist, since the streams don't create it.
 */
#include "tools/catalog_generator.h"

#include <fstream>

#include "common/catalog.h"
#include "common/letter_files.h"

namespace melvo {
namespace {

std::string word(unsigned& seed, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Low bits of this kind of generator repeat quickly, so higher ones pick the letter.
    text += static_cast<char>('A' + (seed >> 16) % 26);
  }
  return text;
}

}  // namespace

void generateCatalog(const std::string& dir, const CatalogShape& shape) {
  unsigned seed = shape.seed;
  std::string dfe;
  for (int l = 0; l < shape.letters && l < kMaxLetters; ++l) {
    std::string letter(1, static_cast<char>('A' + l));
    dfe += letter + "\r\n";
    std::string text;
    for (int a = 0; a < shape.artistsPerLetter; ++a) {
      ArtistRecord record;
      record.mainName = letter + word(seed, 7) + std::to_string(a);
      record.secondPart = a % 3 == 0 ? "" : word(seed, 5);
      for (int j = 0; j < shape.albums && j < kMaxAlbums; ++j)
        record.albums[j] = "ALBUM " + word(seed, 6) + " " + std::to_string(j);
      // Zero-based: 3 albums give 2, none gives -1.
      record.lastAlbum = (shape.albums < kMaxAlbums ? shape.albums : kMaxAlbums) - 1;
      for (int s = 0; s < shape.songs && s < kMaxSongs; ++s) {
        record.songs[s].title = "SONG " + word(seed, 8) + " " + std::to_string(s);
        // With 3 albums, songs 0 to 4 get 0, 1, 2, 0, 1. The test avoids a remainder by zero.
        record.songs[s].album = static_cast<int16_t>(shape.albums <= 0 ? 0 : s % shape.albums);
        record.songCount = s + 1;
      }
      text += formatBlock(record);
    }
    std::ofstream(dir + "/" + letter, std::ios::binary) << text;
  }
  std::ofstream(dir + "/DFE", std::ios::binary) << dfe;
}

}  // namespace melvo
