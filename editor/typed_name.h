// The artist name typed on the artist screen, with its one separator: a
// comma ("SMITH, JOHN") or two blanks in natural order ("JOHN  SMITH").
#pragma once

#include <cstddef>
#include <string>

#include "kit/typed_artist.h"

namespace melvo {

struct TypedName {
  enum class Outcome { Changed, Refused, Ignored };

  std::string text;
  NameMark separator = NameMark::None;
  size_t position = 0;  // characters before the separator

  // One input code typed into the name.
  Outcome input(int code);
  void clear() { *this = TypedName{}; }
  // Main name and second part, without blanks at their ends.
  ArtistEntry split() const;
};

// A main name the editor can file: it starts with a letter A to Z.
bool fileableMainName(const std::string& mainName);

}  // namespace melvo
