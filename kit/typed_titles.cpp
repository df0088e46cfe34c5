/*
 * Supplies the typing rule for album titles and trims trailing blanks.
 */
#include "kit/typed_titles.h"

#include "catalog/catalog.h"

namespace melvo {

bool albumTitleTakes(unsigned char c, bool titleEmpty) {
  if (c >= 'A' && c <= 'Z') return true;
  return !titleEmpty && c >= ' ' && c <= ';' && c != ',';
}

void takesAlbumTitles(TextField& field) {
  field.limit = kMaxAlbumTitleLength;
  // Holds a reference to this field: it must outlive the rule, and a copy would still test the
  // original's text.
  field.accepts = [&field](unsigned char c) { return albumTitleTakes(c, field.text.empty()); };
}

std::string trimmedEnd(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace melvo
