// The frame every browser list screen stands in: the double-line box, the
// title, the list area, the total, the legend and their hot zones.
#pragma once

#include <functional>
#include <string>

#include "browser/browser_state.h"
#include "kit/list_widget.h"

namespace melvo::browser {

// Draws the whole screen for `kind` (any kind but command mode) and fills
// the hot zones. Titles come from the state: the current artist, the album
// at the album list's selection, the song name, album name or keyword.
void drawListFrame(BrowserState& state, ScreenKind kind, int total);

// The title text of a kind as the frame writes it on row 3.
std::string frameTitle(const BrowserState& state, ScreenKind kind);

// "Current=" and the selection plus one at row 24, column 66.
void showPositionCounter(Kit& kit, int selection);

// The window of a list after its quarter-second pause: the 18 entries from
// the window top padded to 55 characters, the selected one highlighted,
// and the position counter.
void drawListWindow(Kit& kit, const ListWindow& window, const std::function<std::string(int)>& entry);

// Writes a text inside the frame, columns 4 to 77: a text that would
// start left of it starts at column 4, and what would run into the frame
// is cut. Only names and titles longer than the editors allow need it.
void putInFrame(Kit& kit, int row, int column, const std::string& text);

// Input codes of the frame's zones besides the keys they stand for; the
// list arrows' and the divider's are shared (kit/zone_codes.h).
inline constexpr int kCodeListClick = 22;
inline constexpr int kCodeForward = kCodeRightArrow;  // right label
inline constexpr int kCodeBack = kCodeLeftArrow;      // left label

// The list area's first and last rows.
inline constexpr int kListTopRow = 5;
inline constexpr int kListRows = 18;

// The result screens' divider; its zones are the frame's first three.
inline constexpr DividerPlace kResultsDivider{
    kListTopRow, kListTopRow + kListRows - 1, kListTopRow - 1, kListTopRow + kListRows, 0, 24, 183, 0,
    kCodeLeftOfDivider, kCodeDivider, kCodeRightOfDivider, 25, 65, 40};

}  // namespace melvo::browser
