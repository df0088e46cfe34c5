#include "catalog/block_body.h"

namespace melvo {
namespace {

std::string fittedTitle(std::string title) {
  // Almost every title is already as a line holds it.
  bool fits = title.find_first_of(std::string_view("\0\r\n,", 4)) == std::string::npos &&
              (title.empty() || (title.front() != ' ' && title.front() != '\t' && title.front() != '"' &&
                                 title.back() != ' '));
  if (fits) return title;
  std::string fitted;
  for (char c : title) {
    if (c == '\0') continue;
    fitted += (c == '\r' || c == '\n' || c == ',') ? ' ' : c;
  }
  size_t first = fitted.find_first_not_of(" \t\"");
  if (first == std::string::npos) return "";
  return fitted.substr(first, fitted.find_last_not_of(' ') - first + 1);
}

// What one line read alone gives; where the reader stopped.
size_t readAlone(std::string_view text, bool pastMarker, BodyLine& line) {
  FieldReader reader(FieldReader::Borrowed{}, text, FieldReader::Text::Part);
  BodyLineReader(reader, pastMarker).read(line);
  return reader.position();
}

}  // namespace

void BodyLineReader::read(BodyLine& line) {
  line.kind = BodyLineKind::End;
  line.album = 0;
  line.title.clear();
  if (ended_) return;
  std::optional<std::string> title = reader_.readField();
  if (!title || (pastMarker_ && title->empty())) {
    ended_ = true;
    return;
  }
  line.title = fittedTitle(std::move(*title));
  if (pastMarker_) {
    line.kind = BodyLineKind::Album;
  } else if (isAlbumMarker(line.title)) {
    line.kind = BodyLineKind::Marker;
    line.title.clear();
    pastMarker_ = true;
  } else {
    line.kind = BodyLineKind::Song;
    line.album = reader_.readIntegerField().value_or(0);
  }
}

bool BodyLineReader::next(BodyLine& line) {
  do {
    read(line);
  } while (line.kind == BodyLineKind::Album && line.title.empty());
  return line.kind != BodyLineKind::End;
}

LineReading readBodyLine(std::string_view text, bool pastMarker) {
  LineReading reading;
  readAlone(text, pastMarker, reading.line);
  // The same line with another after it, as in a block: the reading is the
  // line's own when it stops right where that next line starts (or ends
  // the album list there).
  std::string followed = std::string(text) + "\r\nX";
  BodyLine probe;
  reading.whole = readAlone(followed, pastMarker, probe) == text.size() + 2 ||
                  (reading.line.kind == BodyLineKind::End && probe.kind == BodyLineKind::End);
  return reading;
}

bool readsAsMarker(std::string_view text) {
  // Most lines hold no star at all.
  if (text.find('*') == std::string_view::npos) return false;
  BodyLine line;
  readAlone(text, false, line);
  return line.kind == BodyLineKind::Marker;
}

}  // namespace melvo
