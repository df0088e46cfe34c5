// The album selection: the current song is tied to one of the artist's
// albums, and the default album is chosen.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

Go albumSelection(EditorState& state);

// Frame and album list as the selection shows them (the album question
// draws over them).
void drawAlbumSelection(EditorState& state);

}  // namespace melvo
