// Loading the picked or typed artist into memory before its song list.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

// What the editor says when a letter holds 150 artists already.
std::string letterFullText(const std::string& letter);

// `picked`: the highlighted list entry; otherwise the typed name.
Go openArtist(EditorState& state, bool picked);

}  // namespace melvo
