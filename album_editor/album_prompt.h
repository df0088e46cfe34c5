// The album prompt: asks which album to edit when neither KATLOG nor the
// command line named one.
#pragma once

#include "album_editor/album_editor_state.h"

namespace melvo {

// Sets the current album; false when the user left with ESC (the screen
// is then cleared and the shift flags are back).
bool askForAlbum(AlbumEditor& editor);

}  // namespace melvo
