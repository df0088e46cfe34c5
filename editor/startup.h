// Start-up: CAPS LOCK, mouse, settings, the splash, and the artist list
// from the hand-off file or a scan; also the rebuild after a failure.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

// Everything up to the first screen (the options menu is shown here when
// the list was handed on); the screen to go on with.
Go startEditor(EditorState& state);

// The artist list scanned anew after the catalog proved different.
Go rebuildArtistList(EditorState& state);

}  // namespace melvo
