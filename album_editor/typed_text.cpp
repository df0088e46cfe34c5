#include "album_editor/typed_text.h"

#include "common/screen_kit.h"

namespace melvo {
namespace {

bool endsWithMark(const TypedText& typed) {
  return typed.mark != TypedText::Mark::None && typed.markAt + 2 == typed.text.size();
}

// A letter, digit, apostrophe or single blank: past the limit it ends the
// entry instead.
Typing append(TypedText& typed, char ch) {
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
      if (typed.text.back() != ' ') return append(typed, ' ');
      if (typed.mark != TypedText::Mark::None) return Typing::Ignored;
      typed.mark = TypedText::Mark::DoubleSpace;
      typed.markAt = typed.text.size() - 1;
      typed.text += ' ';
      return Typing::Changed;
    case ',':
      if (!artistField || typed.mark != TypedText::Mark::None) return Typing::Ignored;
      if (typed.text.back() == ' ') typed.text.pop_back();
      typed.mark = TypedText::Mark::Comma;
      typed.markAt = typed.text.size();
      typed.text += ", ";
      return Typing::Changed;
    case code::kBackspace:
      if (endsWithMark(typed)) {
        typed.text.resize(typed.markAt);
        typed.mark = TypedText::Mark::None;
      } else {
        typed.text.pop_back();
      }
      return Typing::Changed;
    case code::kEnter:
      return Typing::Enter;
    default:
      return Typing::Ignored;
  }
}

ArtistName splitArtist(const TypedText& typed) {
  const std::string& text = typed.text;
  switch (typed.mark) {
    case TypedText::Mark::DoubleSpace:
      return {trimmedEnd(text.substr(typed.markAt + 2)), trimmedEnd(text.substr(0, typed.markAt))};
    case TypedText::Mark::Comma:
      return {trimmedEnd(text.substr(0, typed.markAt)), trimmedEnd(text.substr(typed.markAt + 2))};
    case TypedText::Mark::None:
      break;
  }
  return {trimmedEnd(text), ""};
}

}  // namespace melvo
