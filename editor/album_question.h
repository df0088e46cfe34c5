// The question for an album title: a new album, the first album of an
// artist that has none, or a new title for the album at the cursor.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

enum class AlbumQuestion { Add, AddFirst, Rename };

// True when a title was accepted and stored; false when cancelled.
bool askAlbum(EditorState& state, AlbumQuestion kind);

}  // namespace melvo
