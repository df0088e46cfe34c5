#include "catalog/catalog.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace melvo {

std::string listName(const std::string& mainName, const std::string& secondPart) {
  return secondPart.empty() ? mainName : mainName + ", " + secondPart;
}

std::string displayName(const std::string& mainName, const std::string& secondPart) {
  return secondPart.empty() ? mainName : secondPart + " " + mainName;
}

bool hasSongsOrAlbums(const ArtistRecord& record) {
  for (const Song& song : record.songs)
    if (!song.title.empty()) return true;
  for (const std::string& album : record.albums)
    if (!album.empty()) return true;
  return false;
}

namespace {

// Eight bytes of a name from `from` as one number that orders as the
// bytes do; past its end a name is padded with zero bytes.
uint64_t bytesAt(const std::string& name, size_t from) {
  uint64_t value = 0;
  if (from < name.size()) std::memcpy(&value, name.data() + from, std::min<size_t>(8, name.size() - from));
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  return value;
}

}  // namespace

// The exchange passes of the suite sort stably by main name; a stable
// sort gives the very same order without the quadratic passes. The sort
// moves small keys (the first sixteen bytes, since names of words often
// share eight, then the whole name, then the place in the list) and each
// entry once, in place.
void sortArtistList(ArtistList& list) {
  struct Key {
    uint64_t first, second;
    int index;
  };
  const int count = list.lastArtist + 1;
  std::vector<Key> keys(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const std::string& name = list.entries[i].mainName;
    keys[i] = Key{bytesAt(name, 0), bytesAt(name, 8), i};
  }
  std::sort(keys.begin(), keys.end(), [&list](const Key& a, const Key& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    int order = list.entries[a.index].mainName.compare(list.entries[b.index].mainName);
    return order != 0 ? order < 0 : a.index < b.index;
  });
  // The entries moved in place, cycle by cycle: entry keys[k].index goes
  // to k, and a placed key points at its own place.
  for (int k = 0; k < count; ++k) {
    if (keys[k].index == k) continue;
    ArtistEntry held = std::move(list.entries[k]);
    int to = k;
    while (keys[to].index != k) {
      int from = keys[to].index;
      list.entries[to] = std::move(list.entries[from]);
      keys[to].index = to;
      to = from;
    }
    list.entries[to] = std::move(held);
    keys[to].index = to;
  }
}

int findLetter(const LetterTable& table, const std::string& name) {
  for (int i = 0; i <= table.lastLetter; ++i)
    if (table.slots[i].name == name) return i;
  return -1;
}

int countOfLetter(const LetterTable& table, const std::string& name) {
  int slot = findLetter(table, name);
  return slot < 0 ? 0 : table.slots[slot].count;
}

void addOneToLetter(LetterTable& table, const std::string& name) {
  int slot = findLetter(table, name);
  if (slot >= 0 && table.slots[slot].count < kMaxArtistsPerLetter) ++table.slots[slot].count;
}

void removeOneFromLetter(LetterTable& table, const std::string& name) {
  int slot = findLetter(table, name);
  if (slot >= 0 && table.slots[slot].count > 0) --table.slots[slot].count;
}

bool addNewLetter(LetterTable& table, const std::string& name) {
  if (table.lastLetter + 1 >= kMaxLetters) return false;
  ++table.lastLetter;
  table.slots[table.lastLetter] = LetterSlot{name, 0};
  addOneToLetter(table, name);
  return true;
}

}  // namespace melvo
