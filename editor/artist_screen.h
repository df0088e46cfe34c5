// The artist screen: the typed name above the list of all artists, from
// which an artist is opened, renamed or deleted.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

// `anew` resets the typed name; otherwise it stays as typed.
Go artistScreen(EditorState& state, bool anew);

}  // namespace melvo
