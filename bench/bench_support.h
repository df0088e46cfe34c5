// Shared pieces of the benchmarks: generated full-size catalogs on scratch
// drives, and the time of an outside command for comparison.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/pty_session.h"
#include "tools/catalog_generator.h"

namespace melvo::bench {

// Both kinds of generated text, the random letters first.
inline constexpr CatalogText kCatalogTexts[] = {CatalogText::Random, CatalogText::Words};
// "random letters" or "common words".
const char* catalogName(CatalogText text);

// A drive with CUSTOM.MLV (files path C:\CATALOG, program path C:\MELVO)
// and a catalog at the full limits; made once, removed at exit.
const std::string& fullCatalogDrive(CatalogText text = CatalogText::Random);
// Host paths of the 26 letter files of that drive.
std::vector<std::string> letterFilePaths(CatalogText text = CatalogText::Random);
// Renames one album line in the middle of every letter file of that drive
// to `title`: an album of 26 artists, one in each file.
void markOneAlbumPerFile(const std::string& title, CatalogText text = CatalogText::Random);

// Best of `runs` CPU times, in seconds, of the whole process of a command
// run directly (no shell) with its output sent to a scratch file.
double commandCpuSeconds(const std::vector<std::string>& argv, int runs = 10);
// Best of `runs` CPU times of a function run in this process.
double bestCpuSeconds(const std::function<void()>& work, int runs = 10);
// Best of `runs` wall times of a function.
double bestSeconds(void (*work)(), int runs = 5);

// Ours and a reference command taken in turn, `runs` times each, so that
// both see the same load: the best wall and CPU time of each.
struct Paired {
  CommandCost ours{1e9, 1e9}, reference{1e9, 1e9};
};
Paired inTurn(int runs, const std::function<CommandCost()>& ours, const std::vector<std::string>& reference);

// The machine's load average over the last minute, for the record.
double loadAverage();
void printHeading(CatalogText text, int runs);

void printRatio(const std::string& what, double ours, double reference, const std::string& against,
                double limit);

}  // namespace melvo::bench
