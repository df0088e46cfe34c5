// gen_catalog DIR [letters] [artists per letter] [songs] [albums] [random|words]
// Defaults are the full limits: 26 letters x 150 artists, 201 songs, 51
// albums, titles of random letters.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/catalog_generator.h"

namespace {

int argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc > 6 && std::strcmp(argv[6], "random") != 0 && std::strcmp(argv[6], "words") != 0)) {
    std::fprintf(stderr, "usage: %s DIR [letters] [artists] [songs] [albums] [random|words]\n", argv[0]);
    return 2;
  }
  melvo::CatalogShape shape;
  shape.letters = argument(argc, argv, 2, shape.letters);
  shape.artistsPerLetter = argument(argc, argv, 3, shape.artistsPerLetter);
  shape.songs = argument(argc, argv, 4, shape.songs);
  shape.albums = argument(argc, argv, 5, shape.albums);
  if (argc > 6 && std::strcmp(argv[6], "words") == 0) shape.text = melvo::CatalogText::Words;
  melvo::generateCatalog(argv[1], shape);
  return 0;
}
