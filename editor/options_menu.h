// The editor's doors out: the options menu, the "Return to MELVO?"
// question and the album edit prompt, with the hand-offs they lead to.
#pragma once

#include <optional>

#include "editor/editor_state.h"

namespace melvo {

// Nothing when the menu returns to its caller; else how the editor ends.
std::optional<Exit> optionsMenu(EditorState& state);

// Nothing when the user stays; else the hand-off to the browser.
std::optional<Exit> returnToMelvo(EditorState& state);

}  // namespace melvo
