/*
 * Builds an artist name from single key codes and splits it into main name and second part. input
 * keeps text, separator and position in step and allows one separator at most; split relies on
 * position to cut the text.
 */
#include "editor/typed_name.h"

#include "common/screen_kit.h"

namespace melvo {
namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

}  // namespace

TypedName::Outcome TypedName::input(int code) {
  if (code == code::kBackspace) {
    if (text.empty()) return Outcome::Ignored;
    // A separator just typed is removed as a whole, so that half of it never stays behind: "SMITH,
    // " becomes "SMITH".
    if (separator == Separator::Comma && endsWith(text, ", ")) {
      text.resize(text.size() - 2);
      separator = Separator::None;
    } else if (separator == Separator::DoubleBlank && endsWith(text, "  ")) {
      text.resize(text.size() - 2);
      separator = Separator::None;
    } else {
      text.pop_back();
    }
    return Outcome::Changed;
  }
  if (code <= 0 || code > 255) return Outcome::Ignored;
  char c = static_cast<char>(code);
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  bool letter = c >= 'A' && c <= 'Z';
  bool digit = c >= '0' && c <= '9';
  if (c == ' ' && !text.empty() && text.back() == ' ') {
    if (text.size() >= 48 || separator != Separator::None) return Outcome::Refused;
    separator = Separator::DoubleBlank;
    // "JOHN " has 5 characters, so position is 4, the length of the name before both blanks.
    position = text.size() - 1;
    text += ' ';
    return Outcome::Changed;
  }
  if (c == ',') {
    if (text.empty() || text.size() >= 48 || separator != Separator::None) return Outcome::Refused;
    // A blank before the comma is dropped: "SMITH " becomes "SMITH, " with position 5.
    if (text.back() == ' ') text.pop_back();
    separator = Separator::Comma;
    position = text.size();
    text += ", ";
    return Outcome::Changed;
  }
  bool accepted = letter || ((digit || c == ' ') && !text.empty());
  if (!accepted) return Outcome::Ignored;
  if (text.size() >= kTypedNameLimit) return Outcome::Refused;
  text += c;
  return Outcome::Changed;
}

ArtistEntry TypedName::split() const {
  switch (separator) {
    case Separator::Comma:
      return {trimmed(text.substr(0, position)), trimmed(text.substr(position + 2))};
    case Separator::DoubleBlank:
      // Natural order puts the main name last: "JOHN  SMITH" gives SMITH and JOHN. With nothing
      // typed after the blanks the main name is empty, which fileableMainName refuses.
      return {trimmed(text.substr(position + 2)), trimmed(text.substr(0, position))};
    case Separator::None:
      break;
  }
  return {trimmed(text), ""};
}

bool fileableMainName(const std::string& mainName) {
  return !mainName.empty() && mainName[0] >= 'A' && mainName[0] <= 'Z';
}

}  // namespace melvo
