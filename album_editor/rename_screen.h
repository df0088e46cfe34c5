// Renaming the current album in every letter file (F2 on the edit screen).
#pragma once

#include <functional>

#include "album_editor/album_editor_state.h"

namespace melvo {

// Asks for the new name and renames, or returns on cancel.
// `drawEditScreen` draws the edit screen under the rename screen again
// (after the help window). True when the album's lines were read again.
bool renameAlbum(AlbumEditor& editor, const std::function<void()>& drawEditScreen);

}  // namespace melvo
