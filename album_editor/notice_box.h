// A message box over the current screen that stays until a key or a click
// on it; the caller draws its screen again afterwards.
#pragma once

#include <string>
#include <vector>

#include "kit/screen_kit.h"

namespace melvo {

void showNotice(Kit& kit, const std::vector<std::string>& lines);

// The same box without the prompt, shown for a moment and gone by itself.
void flashNotice(Kit& kit, const std::vector<std::string>& lines);

// The lines that say an artist's block is past 201 songs or 51 albums,
// then `notDone` (what was not done, in lower case).
std::vector<std::string> overLimitsNotice(const std::string& artist, const std::string& letter,
                                          const std::string& notDone);

// After a scan that found `found` songs: when the table cannot hold them
// all, a beep and a notice say so.
void noticeOfUnshownSongs(Kit& kit, int found);

}  // namespace melvo
