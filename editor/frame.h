// The frame every editing screen is drawn in: two menu rows and a prompt
// row above a double-line box, with the hot zones of its screen kind.
#pragma once

#include <string>

#include "editor/editor_state.h"

namespace melvo {

enum class FrameDepth {
  Full,         // menus, zones, frame and a blank work area
  Dialog,       // rows 1-4 as desktop pattern, frame and a blank work area
  PatternOnly,  // rows 1-4 as desktop pattern, nothing else
  WorkArea,     // the work area blanked
};

void drawFrame(EditorState& state, ScreenKind kind, FrameDepth depth);

// First row of the work area below the frame lines of a screen kind.
int workAreaTop(ScreenKind kind);

// A text centred on its row in slot 15 on slot 16 (titles and modes).
void putCentred(Kit& kit, int row, const std::string& text);

// The editor's help topic, then the caller redraws.
void showEditorHelp(EditorState& state, const std::string& topic);

}  // namespace melvo
