// Leaving the album editor (ESC on the edit screen): to DOS, or back to
// KATLOG when KATLOG started it.
#pragma once

#include <optional>

#include "album_editor/album_editor_state.h"

namespace melvo {

// The program's exit, or nothing when the user stays.
std::optional<Exit> leaveAlbumEditor(AlbumEditor& editor);

}  // namespace melvo
