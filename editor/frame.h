// The frame every editing screen is drawn in: two menu rows and a prompt
// row above a double-line box, with the hot zones of its screen kind.
#pragma once

#include <string>

#include "kit/list_widget.h"
#include "kit/yes_no_question.h"
#include "editor/editor_state.h"

namespace melvo {

// Codes of the frame's zones besides the keys they stand for, and the
// arrows' codes the other frames give, taken as the arrow keys.
inline constexpr int kCodeListClick = kCodeEditorListClick;
inline constexpr int kCodeForward = kCodeRightArrow, kCodeBack = kCodeLeftArrow;

enum class FrameDepth {
  Full,         // menus, zones, frame and a blank work area
  Dialog,       // rows 1-4 as desktop pattern and a blank work area; the
                // frame lines stay as the screen below drew them
  PatternOnly,  // rows 1-4 as desktop pattern, nothing else
  WorkArea,     // the work area blanked
};

void drawFrame(EditorState& state, ScreenKind kind, FrameDepth depth);

// A text centred on its row in slot 15 on slot 16 (titles and modes).
void putCentred(Kit& kit, int row, const std::string& text);

// The name in natural order as the editor writes it: second part, a blank,
// main name (the blank stays when there is no second part).
inline std::string naturalName(const std::string& mainName, const std::string& secondPart) {
  return secondPart + " " + mainName;
}

// An error message in the current colour: a beep, the text, and the
// pause every editor message is given.
void warn(Kit& kit, int row, int column, const std::string& text);
// The start of the message when another program holds the catalog's lock.
inline constexpr const char* kCatalogBusy = "Another program is writing the catalog";

// The editor's help topic, then the caller redraws.
void showEditorHelp(EditorState& state, const std::string& topic);

}  // namespace melvo
