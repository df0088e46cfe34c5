// Writes a generated catalog (DFE and letter files) for tests and
// benchmarks: gen_catalog DIR [letters] [artists per letter] [songs] [albums]
// Defaults are the full limits: 26 x 150 artists, 201 songs, 51 albums.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/catalog.h"
#include "common/letter_files.h"

namespace {

std::string word(unsigned& seed, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    seed = seed * 1103515245u + 12345u;
    text += static_cast<char>('A' + (seed >> 16) % 26);
  }
  return text;
}

int argument(int argc, char** argv, int index, int fallback, int most) {
  if (argc <= index) return fallback;
  int value = std::atoi(argv[index]);
  return value < 0 ? 0 : (value > most ? most : value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR [letters] [artists] [songs] [albums]\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  int letters = argument(argc, argv, 2, melvo::kMaxLetters, melvo::kMaxLetters);
  int artists = argument(argc, argv, 3, melvo::kMaxArtistsPerLetter, melvo::kMaxArtistsPerLetter);
  int songs = argument(argc, argv, 4, melvo::kMaxSongs, melvo::kMaxSongs);
  int albums = argument(argc, argv, 5, melvo::kMaxAlbums, melvo::kMaxAlbums);
  unsigned seed = 7;
  std::string dfe;
  for (int l = 0; l < letters; ++l) {
    std::string letter(1, static_cast<char>('A' + l));
    dfe += letter + "\r\n";
    std::string text;
    for (int a = 0; a < artists; ++a) {
      melvo::ArtistRecord record;
      record.mainName = letter + word(seed, 7) + std::to_string(a);
      record.secondPart = a % 3 == 0 ? "" : word(seed, 5);
      for (int j = 0; j < albums; ++j) record.albums[j] = "ALBUM " + word(seed, 6) + " " + std::to_string(j);
      record.lastAlbum = albums - 1;
      for (int s = 0; s < songs; ++s) {
        record.songs[s].title = "SONG " + word(seed, 8) + " " + std::to_string(s);
        record.songs[s].album = static_cast<int16_t>(albums == 0 ? 0 : s % albums);
      }
      record.songCount = songs;
      text += melvo::formatBlock(record);
    }
    std::ofstream(dir + "/" + letter, std::ios::binary) << text;
  }
  std::ofstream(dir + "/DFE", std::ios::binary) << dfe;
  return 0;
}
