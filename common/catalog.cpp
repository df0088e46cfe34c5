#include "common/catalog.h"

#include <utility>

namespace melvo {

std::string listName(const std::string& mainName, const std::string& secondPart) {
  return secondPart.empty() ? mainName : mainName + ", " + secondPart;
}

std::string displayName(const std::string& mainName, const std::string& secondPart) {
  return secondPart.empty() ? mainName : secondPart + " " + mainName;
}

void sortArtistList(ArtistList& list) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 0; i < list.lastArtist; ++i) {
      if (textLess(list.entries[i + 1].mainName, list.entries[i].mainName)) {
        std::swap(list.entries[i], list.entries[i + 1]);
        exchanged = true;
      }
    }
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
