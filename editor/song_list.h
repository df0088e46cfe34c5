// The song list of the open artist: typing, changing and deleting songs,
// the divider between the title and album columns.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

Go songList(EditorState& state);

}  // namespace melvo
