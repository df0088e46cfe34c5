/*
 * Turns one input code at a time into a change of the typed text, so an entry holds only capitals,
 * digits, apostrophes and single blanks, with at most one mark for splitting a name.
 */
#include "album_editor/typed_text.h"

#include "kit/screen_kit.h"

namespace melvo {
namespace {

// A letter, digit, apostrophe or single blank: past the limit it ends the
// entry instead.
Typing append(TypedText& typed, char ch) {
  // The character that hits the limit is dropped.
  if (typed.text.size() >= kTypedLimit) return Typing::Enter;
  typed.text += ch;
  return Typing::Changed;
}

}  // namespace

Typing typeCharacter(TypedText& typed, int code, bool artistField) {
  if (code >= 'a' && code <= 'z') code = code - 'a' + 'A';
  if (code >= 'A' && code <= 'Z') return append(typed, static_cast<char>(code));
  // Nothing else may begin a field.
  if (typed.text.empty()) return Typing::Ignored;
  if ((code >= '0' && code <= '9') || code == '\'') return append(typed, static_cast<char>(code));
  switch (code) {
    case ' ':
      // back() needs a text, which the test for an empty field above ensures; that test also
      // ignores Enter there.
      if (typed.text.back() != ' ') return append(typed, ' ');
      // A second blank in a row sets the mark instead of being appended.
      if (typed.mark != NameMark::None) return Typing::Ignored;
      typed.mark = NameMark::DoubleSpace;
      typed.markAt = placeMark(typed.text, typed.mark);
      return Typing::Changed;
    case ',':
      if (!artistField || typed.mark != NameMark::None) return Typing::Ignored;
      typed.mark = NameMark::Comma;
      typed.markAt = placeMark(typed.text, typed.mark);
      return Typing::Changed;
    case code::kBackspace:
      eraseLast(typed.text, typed.mark, typed.markAt);
      return Typing::Changed;
    case code::kEnter:
      return Typing::Enter;
    default:
      return Typing::Ignored;
  }
}

}  // namespace melvo
