#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog.h"

namespace melvo {
namespace {

// Against a plain stable sort by main name: names that share long
// prefixes, differ only past the eighth byte or by length, hold zero bytes
// or bytes above 7Fh, and equal names whose second parts keep their order.
TEST(ArtistSort, OrdersAsAStableSortByMainName) {
  std::mt19937 random(5);
  const std::string alphabet = std::string("AAB\xe9 ") + '\0';
  for (int round = 0; round < 200; ++round) {
    auto list = std::make_unique<ArtistList>();
    int count = static_cast<int>(random() % 300);
    std::vector<ArtistEntry> expected;
    for (int i = 0; i < count; ++i) {
      std::string name(random() % 4 == 0 ? "ABCDEFGH" : "");
      int length = static_cast<int>(random() % 12);
      for (int k = 0; k < length; ++k) name += alphabet[random() % alphabet.size()];
      expected.push_back(ArtistEntry{name, std::to_string(i)});
      list->entries[i] = expected.back();
    }
    list->lastArtist = count - 1;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ArtistEntry& a, const ArtistEntry& b) { return a.mainName < b.mainName; });
    sortArtistList(*list);
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(expected[i].mainName, list->entries[i].mainName) << "round " << round << " entry " << i;
      ASSERT_EQ(expected[i].secondPart, list->entries[i].secondPart) << "round " << round << " entry " << i;
    }
  }
}

TEST(ArtistSort, EmptyList) {
  auto list = std::make_unique<ArtistList>();
  sortArtistList(*list);
  EXPECT_EQ(-1, list->lastArtist);
}

}  // namespace
}  // namespace melvo
