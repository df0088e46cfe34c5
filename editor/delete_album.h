// Deleting the album at the album selection's cursor, with its songs
// moved to the first album.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

// Asks first; a yes deletes it.
void deleteAlbum(EditorState& state);

}  // namespace melvo
