/*
 * Splits a block's body into song, marker, album and end lines, taking fields from a FieldReader.
 * The reader keeps two states between calls: before the marker a line is a title with a number,
 * after it a title alone, and once ended it stays ended. readBodyLine runs the same rules over one
 * line's text.
 */
#include "common/block_body.h"

namespace melvo {

std::string fittedTitle(std::string_view title) {
  std::string fitted;
  for (char c : title) {
    if (c == '\0') continue;
    fitted += (c == '\r' || c == '\n' || c == ',') ? ' ' : c;
  }
  // Leading quotes and tabs go too, but only spaces are cut at the end: ` "A,B ` becomes `A B`.
  size_t first = fitted.find_first_not_of(" \t\"");
  if (first == std::string::npos) return "";
  return fitted.substr(first, fitted.find_last_not_of(' ') - first + 1);
}

BodyLine BodyLineReader::readOne() {
  BodyLine line;
  if (ended_) return line;
  std::optional<std::string> title = reader_.readField();
  // Emptiness is tested on the raw field: a title that only fitting empties is still an album
  // line, which next() skips.
  if (!title || (pastMarker_ && title->empty())) {
    ended_ = true;
    return line;
  }
  line.title = fittedTitle(*title);
  if (pastMarker_) {
    line.kind = BodyLineKind::Album;
  } else if (isAlbumMarker(line.title)) {
    line.kind = BodyLineKind::Marker;
    line.title.clear();
    pastMarker_ = true;
  } else {
    line.kind = BodyLineKind::Song;
    // Taking the number here leaves the reader at the next title.
    line.album = reader_.readIntegerField().value_or(0);
  }
  return line;
}

bool BodyLineReader::next(BodyLine& line) {
  do {
    line = readOne();
  } while (line.kind == BodyLineKind::Album && line.title.empty());
  return line.kind != BodyLineKind::End;
}

LineReading readBodyLine(std::string_view text, bool pastMarker) {
  FieldReader reader(FieldReader::Borrowed{}, text, FieldReader::Text::Part);
  BodyLineReader lines(reader, pastMarker);
  LineReading reading;
  reading.line = lines.readOne();
  // The next read starts on the next line only when this one ran to its
  // end without a comma or a quote left open carrying it on.
  size_t first = text.find_first_not_of(" \t");
  bool openQuote = first != std::string_view::npos && text[first] == '"' &&
                   text.find('"', first + 1) == std::string_view::npos;
  reading.whole = reading.line.kind == BodyLineKind::End ||
                  (reader.atEnd() && !openQuote && (text.empty() || text.back() != ','));
  return reading;
}

bool readsAsMarker(std::string_view text) {
  // Most lines hold no star at all.
  return text.find('*') != std::string_view::npos && readBodyLine(text, false).line.kind == BodyLineKind::Marker;
}

}  // namespace melvo
