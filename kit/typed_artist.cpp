/*
 * Places, removes and splits at the mark in a typed artist name; callers keep the mark and its
 * position between calls.
 */
#include "kit/typed_artist.h"

#include "kit/typed_titles.h"

namespace melvo {

size_t placeMark(std::string& text, NameMark mark) {
  if (mark == NameMark::Comma) {
    if (!text.empty() && text.back() == ' ') text.pop_back();
    text += ", ";
  } else {
    text += ' ';
  }
  // Both marks are two characters: "SMITH, " gives 5.
  return text.size() - 2;
}

void eraseLast(std::string& text, NameMark& mark, size_t markAt) {
  if (text.empty()) return;
  // Once anything follows the mark, only the last character goes.
  if (mark != NameMark::None && markAt + 2 == text.size()) {
    text.resize(markAt);
    mark = NameMark::None;
  } else {
    text.pop_back();
  }
}

ArtistEntry splitTypedArtist(const std::string& text, NameMark mark, size_t markAt) {
  switch (mark) {
    case NameMark::Comma:
      return {trimmedEnd(text.substr(0, markAt)), trimmedEnd(text.substr(markAt + 2))};
    case NameMark::DoubleSpace:
      // Natural order puts the main name last, so the halves swap.
      return {trimmedEnd(text.substr(markAt + 2)), trimmedEnd(text.substr(0, markAt))};
    case NameMark::None:
      break;
  }
  return {trimmedEnd(text), ""};
}

}  // namespace melvo
