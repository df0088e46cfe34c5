// What the user types for a song or an artist on the album edit screen,
// with the one mark that splits an artist into main name and second part.
#pragma once

#include <cstddef>
#include <string>

#include "kit/typed_artist.h"

namespace melvo {

inline constexpr size_t kTypedLimit = 52;

struct TypedText {
  using Mark = NameMark;
  std::string text;
  Mark mark = Mark::None;
  size_t markAt = 0;  // length of the text before the mark

  void clear() { *this = TypedText{}; }
};

enum class Typing { Changed, Ignored, Enter };

// Applies one typed character (Backspace and Enter included). A comma is a
// mark only in the artist field.
Typing typeCharacter(TypedText& typed, int code, bool artistField);

// The artist a typed text names: "XYZ, ABC" and "ABC  XYZ" both give main
// name XYZ and second part ABC; blanks at the ends are not part of either.
using ArtistName = ArtistEntry;
inline ArtistName splitArtist(const TypedText& typed) {
  return splitTypedArtist(typed.text, typed.mark, typed.markAt);
}

}  // namespace melvo
