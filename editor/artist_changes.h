// Deleting the current artist and giving it the typed name, straight on
// the letter files, with the artist list and letter table kept in step.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

Go deleteArtist(EditorState& state);
Go renameArtist(EditorState& state);

}  // namespace melvo
