// The box the catalog-wide searches show while they read the letter files:
// its progress bar, the keyboard check between files and its two endings.
#pragma once

#include "browser/browser_state.h"
#include "browser/search_engine.h"

namespace melvo::browser {

void drawSearchBox(Kit& kit);
// The bar after letter file `letter` of 0 to `lastLetter` has been opened.
void showProgress(Kit& kit, int letter, int lastLetter);
// One look at the keyboard: true for ESC; any other key is dropped.
bool escapeBetweenFiles(Kit& kit);
// The progress step and the keyboard check for a search of the state's
// letter files.
SearchHooks searchBoxHooks(BrowserState& state);

// "No matches found!" and "Overflow! (500 max)": the message in the box,
// the two falling tones, then two seconds or until a key.
void showNoMatches(Kit& kit);
void showOverflow(Kit& kit);

}  // namespace melvo::browser
