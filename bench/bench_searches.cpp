/*
 * Builds one table of ten timed searches for each kind of generated catalog and holds it against
 * the letter files before handing it out. The titles known to exist are lifted from fixed lines of
 * the generated letter file M, so the generator's line layout is an input here. Each search text
 * is then counted over the 26 letter files, and a wrong count ends the process instead of letting
 * a benchmark time a different case.
 */
#include "bench/bench_searches.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench/bench_support.h"
#include "catalog/text_search.h"

namespace melvo::bench {
namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A real title: a line of a letter file up to its comma.
std::string lineOf(CatalogText catalog, const std::string& letter, int line) {
  std::ifstream in(fullCatalogDrive(catalog) + "/CATALOG/" + letter, std::ios::binary);
  std::string read;
  // Lines count from 1, since the last of `line` reads is the one kept. getline takes off the \n
  // but leaves the \r, which the cut below removes where a line has no comma.
  for (int i = 0; i < line; ++i) std::getline(in, read);
  return read.substr(0, read.find_first_of(",\r"));
}

int filesHolding(CatalogText catalog, const std::string& text) {
  int files = 0;
  // Each call reads the 26 files afresh, so checking the ten searches of a catalog costs 260 file
  // reads; keep it out of timed code.
  for (const std::string& path : letterFilePaths(catalog))
    files += findText(fileText(path), text) != std::string::npos;
  return files;
}

void checkFiles(CatalogText catalog, const BenchSearch& s) {
  std::string what = s.what;
  // The end of the label decides the count, so its wording matters: "nowhere" means 0 files, "one
  // file" 1, and any other ending 26, "500 at once" included.
  int expected = what.ends_with("nowhere") ? 0 : what.ends_with("one file") ? 1 : 26;
  int files = filesHolding(catalog, s.text);
  if (files != expected) {
    std::fprintf(stderr, "%s: \"%s\" is in %d letter files\n", s.what, s.text.c_str(), files);
    std::abort();
  }
}

std::vector<BenchSearch> searchesOf(CatalogText catalog) {
  // Line 100 of a letter file is a song line, 210 an album line.
  std::string song = lineOf(catalog, "M", 100), album = lineOf(catalog, "M", 210);
  // The file count is of the text anywhere in a file, while the answer is what the search gives:
  // "SONG AB" must be in 26 files and still end in "No matches found!".
  if (catalog == CatalogText::Random)
    return {
        {"artists by song, nowhere", "SONG QXZJQXZJ 7", 'A', "No matches found!"},
        {"artists by song, one file", song, 'A', "Artists that sing " + song},
        {"artists by song, every file", "SONG AB", 'A', "No matches found!"},
        {"songs by album, nowhere", "ALBUM QXZJQX 7", 'L', "No matches found!"},
        {"songs by album, one file", album, 'L', "Album=" + album},
        {"songs by album, every file", "ALBUM AB", 'L', "No matches found!"},
        {"keyword, nowhere", "QXZJQXZ", 'K', "No matches found!"},
        {"keyword, one file", song.substr(5, 8), 'K', "Keyword=" + song.substr(5, 8)},
        {"keyword, every file", "ALBUM QX", 'K', "Keyword=ALBUM QX"},
        {"keyword, 500 at once", "SONG", 'K', "Overflow! (500 max)"},
    };
  // Words of the usual letters in titles no song or album has, and a title
  // a few hundred artists sing and a few dozen albums have.
  std::string rest = song.substr(song.find(' ') + 1);
  // For a song title without a space, find gives npos, which plus 1 wraps to 0, so `rest` is the
  // whole title.
  return {
      {"artists by song, nowhere", "LOVE ME TENDERLY", 'A', "No matches found!"},
      {"artists by song, one file", song, 'A', "Artists that sing " + song},
      {"artists by song, every file", "MY LOVE", 'A', "Artists that sing MY LOVE"},
      {"songs by album, nowhere", "TENDERLY YOURS", 'L', "No matches found!"},
      {"songs by album, one file", album, 'L', "Album=" + album},
      {"songs by album, every file", "MY LOVE", 'L', "Album=MY LOVE"},
      {"keyword, nowhere", "TENDERLY", 'K', "No matches found!"},
      {"keyword, one file", rest, 'K', "Keyword=" + rest},
      {"keyword, every file", "THE LOVE OF", 'K', "Keyword=THE LOVE OF"},
      {"keyword, 500 at once", "LOVE", 'K', "Overflow! (500 max)"},
  };
}

}  // namespace

std::vector<BenchSearch> benchSearches(CatalogText catalog) {
  std::vector<BenchSearch> all = searchesOf(catalog);
  for (const BenchSearch& s : all) checkFiles(catalog, s);
  return all;
}

}  // namespace melvo::bench
