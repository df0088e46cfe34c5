// Generated catalogs for tests and benchmarks: DFE and letter files in the
// suite's exact format, up to the full limits of the data model.
#pragma once

#include <string>

namespace melvo {

// Random: titles of random letters, numbered, so that any few letters are
// rare. Words: titles and names made of common English words, as real
// catalogs are, so that the bytes a search looks for are everywhere.
enum class CatalogText { Random, Words };

struct CatalogShape {
  int letters = 26;
  int artistsPerLetter = 150;
  int songs = 201;
  int albums = 51;
  unsigned seed = 7;
  CatalogText text = CatalogText::Random;
};

// Writes DFE and the letter files A, B, ... into the host directory `dir`.
void generateCatalog(const std::string& dir, const CatalogShape& shape);

}  // namespace melvo
