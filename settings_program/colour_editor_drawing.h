// What the colour editor shows: the frame with its key bar, the list of
// items with the cursor, the sample panels, and the hot zones.
#pragma once

#include "kit/screen_kit.h"
#include "kit/zone_codes.h"
#include "settings_program/colour_table.h"

namespace melvo {

// Rows 1 to 13: key bar, column titles, empty list area, samples title.
void drawColourFrame(Kit& kit);
// Rows 3 to 12.
void drawColourList(Kit& kit, const WorkingTable& table, const ColourCursor& cursor);
// Rows 14 to 25, a miniature of the suite's screens in the working colours.
void drawColourSamples(Kit& kit, const WorkingTable& table);
void setColourEditorZones(Kit& kit);

// Input codes of clicks in the three list columns; the first is the
// editors' list click.
inline constexpr int kClickItemName = kCodeEditorListClick;
inline constexpr int kClickForeground = 2002;
inline constexpr int kClickBackground = 2003;

}  // namespace melvo
