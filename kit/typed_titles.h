// What a typed title may hold and how it is kept. One rule for every entry
// that names an album (the album question, the album edit prompt, the
// album editor's prompt and command line), so that every album title that
// can be stored can also be asked for.
#pragma once

#include <cstddef>
#include <string>

#include "kit/screen_kit.h"

namespace melvo {

// Whether `c` (already in upper case) may be typed next: a letter always;
// a blank and the characters from "!" to ";" but the comma only after the
// first character.
bool albumTitleTakes(unsigned char c, bool titleEmpty);

// The field takes album titles: that rule, and the limit.
void takesAlbumTitles(TextField& field);

// Without the blanks at its end, as the letter files give it back.
std::string trimmedEnd(std::string text);

}  // namespace melvo
