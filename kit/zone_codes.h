// Input codes that hot zones give besides the keys they stand for, where
// several programs' frames give the same one. Each frame's own codes stand
// in its frame's header.
#pragma once

namespace melvo {

inline constexpr int kCodeRightArrow = 28, kCodeLeftArrow = 29;  // the legend's arrows
inline constexpr int kCodeListUp = 30, kCodeListDown = 31;       // the list arrows, stepping as held keys
inline constexpr int kCodeEditorListClick = 2001;                // the editors' list, either button
// A column divider's zones: left of the line, the line, right of it.
inline constexpr int kCodeLeftOfDivider = 2009, kCodeDivider = 2010, kCodeRightOfDivider = 2011;

}  // namespace melvo
