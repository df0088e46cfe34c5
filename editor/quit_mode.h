// Quit mode: the one way out of an open artist, with the question whether
// to save it.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

Go quitMode(EditorState& state);

}  // namespace melvo
