/*
 * Renames an album across the letter files as a single change: each file's text is rewritten in
 * memory and handed to the change only if it differs, and the commit after the loop covers them
 * together. An early return leaves before that commit.
 */
#include "album_editor/album_rename.h"

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "platform/platform.h"

namespace melvo {

std::vector<std::string> renameAlbumInFiles(Platform& platform, const std::string& filesPath,
                                            const LetterTable& letters, const std::string& from,
                                            const std::string& to,
                                            const std::function<void(const std::string&)>& showLetter,
                                            bool* toWasThere, std::string* overFull) {
  // Every letter file takes the new name, or (one could not) none does.
  CatalogChange change(platform, filesPath);
  // Gathered before the lock is checked, because a change that is not held or not committed
  // reports the whole list.
  std::vector<std::string> all;
  for (int k = 0; k <= letters.lastLetter && !letters.slots[k].name.empty(); ++k)
    all.push_back(letters.slots[k].name);
  if (!change.held()) return all;
  for (const std::string& letter : all) {
    if (showLetter) showLetter(letter);
    std::string path = filePath(filesPath, letter);
    std::optional<std::string> bytes = platform.readFile(path);
    if (!bytes) {
      // A listed letter with no file has nothing to rename; one that exists but cannot be read
      // stops the rename, or the old name would remain there.
      if (platform.fileExists(path)) return {letter};
      continue;
    }
    std::string heldBack;
    std::string renamed = renameAlbumInText(*bytes, from, to, toWasThere, &heldBack);
    if (!heldBack.empty()) {
      if (overFull != nullptr) *overFull = heldBack;
      return {letter};
    }
    if (renamed != *bytes && !replaceCatalogFile(platform, filesPath, letter, renamed, &change)) return {letter};
  }
  if (!change.commit()) return all;
  return {};
}

}  // namespace melvo
