// gen_catalog DIR [letters] [artists per letter] [songs] [albums]
// Defaults are the full limits: 26 letters x 150 artists, 201 songs, 51 albums.
#include <cstdio>
#include <cstdlib>

#include "tools/catalog_generator.h"

namespace {

int argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR [letters] [artists] [songs] [albums]\n", argv[0]);
    return 2;
  }
  melvo::CatalogShape shape;
  shape.letters = argument(argc, argv, 2, shape.letters);
  shape.artistsPerLetter = argument(argc, argv, 3, shape.artistsPerLetter);
  shape.songs = argument(argc, argv, 4, shape.songs);
  shape.albums = argument(argc, argv, 5, shape.albums);
  melvo::generateCatalog(argv[1], shape);
  return 0;
}
