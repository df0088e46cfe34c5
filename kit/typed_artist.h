// The one mark that splits a typed artist name into its main name and
// second part: a comma ("SMITH, JOHN") or two blanks in natural order
// ("JOHN  SMITH"). The programs keep their own rules for what may be
// typed; where the mark goes, how it is taken back and the split are here.
#pragma once

#include <cstddef>
#include <string>

#include "catalog/catalog.h"

namespace melvo {

enum class NameMark { None, Comma, DoubleSpace };

// The mark added at the end of the text: a comma drops a blank before it
// and stands as ", "; a double space adds the second blank to the text's
// last one. Gives the length of the text before the mark.
size_t placeMark(std::string& text, NameMark mark);

// Backspace: a mark the text ends with goes whole, else its last character.
void eraseLast(std::string& text, NameMark& mark, size_t markAt);

// Main name and second part, without blanks at their ends.
ArtistEntry splitTypedArtist(const std::string& text, NameMark mark, size_t markAt);

}  // namespace melvo
