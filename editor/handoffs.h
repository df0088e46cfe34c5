// Leaving the editor for the browser or the album editor: the files the
// next program reads, the shift flags back, and the chain.
#pragma once

#include <optional>
#include <string>

#include "editor/editor_state.h"

namespace melvo {

// Nothing when the program is not there (the user has been told).
std::optional<Exit> handOffToBrowser(EditorState& state);
std::optional<Exit> handOffToAlbumEditor(EditorState& state, const std::string& albumTitle);

}  // namespace melvo
