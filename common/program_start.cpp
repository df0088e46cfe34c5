/*
 * Prepares the keyboard, mouse and settings, then fills the artist list by the cheaper way that
 * works: the hand-off file first, the catalog scan otherwise.
 */
#include "common/program_start.h"

#include "catalog/artist_list_file.h"
#include "catalog/letter_reading.h"

namespace melvo {

void startProgram(Kit& kit, const ProgramStart& start) {
  if (start.capsLock) kit.forceCapsLock();
  // Pauses run on the monotonic clock: no loop speed needs measuring.
  kit.resetMouse();
  if (start.flicksPointer) {
    kit.showPointer();
    kit.hidePointer();
  }
  kit.loadSettings(start.settings);
}

void endWithoutDfe(Kit& kit) {
  kit.fatal({kit.settings.filesPath + "\\DFE was not found, it should contain the names of",
             "existing letter files. Program terminated!"});
}

bool loadArtistList(Kit& kit, const CatalogFiles& catalog, ArtistList& artists, LetterTable& letters,
                    std::vector<std::string>& unreadable) {
  unreadable.clear();
  if (readArtistListFile(catalog, kit.settings.programPath, artists, letters)) {
    // The hand-off file spares the scan, which would have noted the unreadable letter files, so
    // they are looked for separately.
    unreadable = unreadableLetters(catalog, letters);
    return true;
  }
  // endWithoutDfe does not return, so false tells the caller that a scan filled the list.
  if (scanCatalog(catalog, artists, letters, &unreadable) == ScanResult::NoDfe) endWithoutDfe(kit);
  return false;
}

}  // namespace melvo
