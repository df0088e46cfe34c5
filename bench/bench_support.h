// Shared pieces of the benchmarks: a generated full-size catalog on a
// scratch drive, and the time of an outside command for comparison.
#pragma once

#include <string>
#include <vector>

namespace melvo::bench {

// A drive with CUSTOM.MLV (files path C:\CATALOG, program path C:\MELVO)
// and a catalog at the full limits; made once, removed at exit.
const std::string& fullCatalogDrive();
// Host paths of the 26 letter files of that drive.
std::vector<std::string> letterFilePaths();
// Renames one album line in the middle of every letter file of that drive
// to `title`: an album of 26 artists, one in each file.
void markOneAlbumPerFile(const std::string& title);

// Best of `runs` CPU times, in seconds, of the whole process of a command
// run directly (no shell) with its output sent to a scratch file.
double commandCpuSeconds(const std::vector<std::string>& argv, int runs = 10);
// Best of `runs` CPU times of a function run in this process.
double bestCpuSeconds(void (*work)(), int runs = 10);
// Best of `runs` wall times of a function.
double bestSeconds(void (*work)(), int runs = 5);

void printRatio(const std::string& what, double ours, double reference, const std::string& against,
                double limit);

}  // namespace melvo::bench
