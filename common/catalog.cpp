/*
 * Builds artist names for display, sorts the artist list and keeps the artist count of each letter
 * file. Letters are found by exact name in a linear search, and changing the count of an unknown
 * letter does nothing.
 */
#include "common/catalog.h"

#include <algorithm>
#include <utility>

namespace melvo {

std::string listName(const std::string& mainName, const std::string& secondPart) {
  return secondPart.empty() ? mainName : mainName + ", " + secondPart;
}

std::string displayName(const std::string& mainName, const std::string& secondPart) {
  return secondPart.empty() ? mainName : secondPart + " " + mainName;
}

// The exchange passes of the suite sort stably by main name; a stable
// sort gives the very same order without the quadratic passes.
void sortArtistList(ArtistList& list) {
  // lastArtist is an index, so one more is the end; an empty list, at -1, sorts nothing.
  std::stable_sort(list.entries.begin(), list.entries.begin() + (list.lastArtist + 1),
                   [](const ArtistEntry& a, const ArtistEntry& b) { return textLess(a.mainName, b.mainName); });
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
