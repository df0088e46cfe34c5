// The first steps of the full-screen programs, each taking what it needs:
// CAPS LOCK on, the mouse reset, CUSTOM.MLV read; and the artist list
// with the message that ends a start when DFE is missing.
#pragma once

#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/open_catalog.h"
#include "kit/screen_kit.h"

namespace melvo {

struct ProgramStart {
  bool capsLock;        // forces CAPS LOCK on first
  bool flicksPointer;   // shows and hides the pointer once after the reset
  SettingsStart settings;
};
void startProgram(Kit& kit, const ProgramStart& start);

// Ends the program: the files path holds no DFE.
[[noreturn]] void endWithoutDfe(Kit& kit);

// The artist list from the browser's or the editor's hand-off file when
// there is one (true), else from a scan of the catalog; no DFE ends the
// program. `unreadable` gets the letter files that are there but cannot be
// read.
bool loadArtistList(Kit& kit, const CatalogFiles& catalog, ArtistList& artists, LetterTable& letters,
                    std::vector<std::string>& unreadable);

}  // namespace melvo
