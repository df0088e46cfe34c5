// How the browser meets the rest of the suite: the exit question, the
// artist-list writer, the catalog editor, the settings program.
#pragma once

#include "browser/browser_state.h"

namespace melvo::browser {

// The "Exit to DOS? (Y/N)" box over the current screen; true on Y. The
// caller redraws its screen when the user stays.
bool confirmExit(BrowserState& state);

// The catalog editor is there to be started; when it is not, says so on
// screen (beep and message) and gives false.
bool editorAvailable(BrowserState& state);

// Writes the artist-list file, restores the shift flags and ends the
// program (exit) or replaces it by the catalog editor.
Exit leaveBrowser(BrowserState& state, bool toEditor);

// Runs the settings program as a child with the stored password as its
// access argument, then resets the mouse and loads the settings again.
void runSettingsHandOff(BrowserState& state);

}  // namespace melvo::browser
