// The catalog-wide searches the benchmarks time, for each generated
// catalog: none found, found in one letter file, found in every one.
#pragma once

#include <string>
#include <vector>

#include "tools/catalog_generator.h"

namespace melvo::bench {

struct BenchSearch {
  const char* what;
  std::string text;
  char objective;      // the letter after the slash: A, L or K
  std::string answer;  // what the screen shows when it is done
};

// The searches, each checked to be in as many letter files as its name
// says, so that a change of the generator cannot quietly change what it
// measures. The last one finds more than 500.
std::vector<BenchSearch> benchSearches(CatalogText catalog);

}  // namespace melvo::bench
