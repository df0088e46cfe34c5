// Finding an artist by a typed name when the list holds it with a code
// page 437 accent that cannot be typed (BJÖRK typed as BJORK). An exact
// match is always looked for first, by the caller.
#pragma once

#include <optional>
#include <string>

#include "catalog/catalog.h"

namespace melvo {

// The text with each accented code page 437 letter made its plain capital
// (Ö and ö become O); every other byte stays.
std::string foldAccents(const std::string& text);

// The first entry whose main name and second part equal these byte by byte.
std::optional<int> findArtistExact(const ArtistList& artists, const std::string& mainName,
                                   const std::string& secondPart);

// The first entry whose main name and second part equal these with
// accents folded on both sides.
std::optional<int> findArtistFolded(const ArtistList& artists, const std::string& mainName,
                                    const std::string& secondPart);

}  // namespace melvo
