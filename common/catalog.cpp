#include "common/catalog.h"

#include <algorithm>
#include <cstdint>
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

// The first eight bytes of a name as one number that orders as the bytes
// do; a shorter name is padded with zero bytes.
uint64_t leadingBytes(const std::string& name) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i)
    value = value << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  return value;
}

}  // namespace

// The exchange passes of the suite sort stably by main name; a stable
// sort gives the very same order without the quadratic passes. The sort
// moves small keys (leading bytes, then the whole name, then the place in
// the list) and the entries only once.
void sortArtistList(ArtistList& list) {
  struct Key {
    uint64_t leading;
    int index;
  };
  const int count = list.lastArtist + 1;
  std::vector<Key> keys(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) keys[i] = Key{leadingBytes(list.entries[i].mainName), i};
  std::sort(keys.begin(), keys.end(), [&list](const Key& a, const Key& b) {
    if (a.leading != b.leading) return a.leading < b.leading;
    int order = list.entries[a.index].mainName.compare(list.entries[b.index].mainName);
    return order != 0 ? order < 0 : a.index < b.index;
  });
  std::vector<ArtistEntry> sorted;
  sorted.reserve(keys.size());
  for (const Key& key : keys) sorted.push_back(std::move(list.entries[key.index]));
  std::move(sorted.begin(), sorted.end(), list.entries.begin());
}

int findLetter(const LetterTable& table, const std::string& name) {
  for (int i = 0; i <= table.lastLetter; ++i)
    if (table.slots[i].name == name) return i;
  return -1;
}

// 0 means either an absent letter or one without artists; findLetter tells them apart.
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

// Does not look for an existing slot of that name: callers check first, since lookups stop at the
// first match.
bool addNewLetter(LetterTable& table, const std::string& name) {
  if (table.lastLetter + 1 >= kMaxLetters) return false;
  ++table.lastLetter;
  table.slots[table.lastLetter] = LetterSlot{name, 0};
  // Finds the slot just added by its name and raises its count from 0 to 1.
  addOneToLetter(table, name);
  return true;
}

}  // namespace melvo
