/*
 * Builds an artist name one input code at a time, keeping text, separator and separator position
 * in step. Refused marks input that would break a limit or add a second separator; Ignored marks
 * codes that mean nothing here.
 */
#include "editor/typed_name.h"

#include "catalog/catalog.h"
#include "kit/screen_kit.h"

namespace melvo {

TypedName::Outcome TypedName::input(int code) {
  if (code == code::kBackspace) {
    if (text.empty()) return Outcome::Ignored;
    eraseLast(text, separator, position);
    return Outcome::Changed;
  }
  // Codes 128 to 255 pass here but match no accepted character, so they end as Ignored.
  if (code <= 0 || code > 255) return Outcome::Ignored;
  char c = static_cast<char>(code);
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  bool letter = c >= 'A' && c <= 'Z';
  bool digit = c >= '0' && c <= '9';
  // The first blank after JOHN is stored as text; a second one straight after it becomes the
  // separator instead.
  if (c == ' ' && !text.empty() && text.back() == ' ') {
    if (text.size() >= 48 || separator != NameMark::None) return Outcome::Refused;
    separator = NameMark::DoubleSpace;
    position = placeMark(text, separator);
    return Outcome::Changed;
  }
  if (c == ',') {
    if (text.empty() || text.size() >= 48 || separator != NameMark::None) return Outcome::Refused;
    separator = NameMark::Comma;
    position = placeMark(text, separator);
    return Outcome::Changed;
  }
  // Digits and blanks need something before them, so a name starts with a letter.
  bool accepted = letter || ((digit || c == ' ') && !text.empty());
  if (!accepted) return Outcome::Ignored;
  if (text.size() >= kMaxArtistNameLength) return Outcome::Refused;
  text += c;
  return Outcome::Changed;
}

ArtistEntry TypedName::split() const { return splitTypedArtist(text, separator, position); }

bool fileableMainName(const std::string& mainName) {
  return !mainName.empty() && mainName[0] >= 'A' && mainName[0] <= 'Z';
}

}  // namespace melvo
