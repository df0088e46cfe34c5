// What the lines of an artist block after its header are, one grammar for
// every reader, check and rewrite: song lines "TITLE, N" up to the album
// marker line, then album lines up to the end line (an empty one). The
// fast scanners of the searches and the export take the usual lines by
// shortcuts of their own and are held to this by tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/field_reader.h"

namespace melvo {

// Whether a title, as read, is the album marker.
inline bool isAlbumMarker(std::string_view title) { return title == kAlbumMarker; }

enum class BodyLineKind { Song, Marker, Album, End };

struct BodyLine {
  BodyLineKind kind = BodyLineKind::End;
  // Song, Album: as a line of a letter file holds it, so that it reads
  // back the same (only a hand-edited file brings line ends, commas, NULs,
  // blanks at its ends or a leading double quote); "" for an album that
  // fits to nothing.
  std::string title;
  int16_t album = 0;  // Song
};

// Reads a block's body as the programs do, field by field (a quote left
// open runs on over line ends): song lines until the marker, album lines
// until one that is empty or the end of the text.
class BodyLineReader {
 public:
  explicit BodyLineReader(FieldReader& reader, bool pastMarker = false)
      : reader_(reader), pastMarker_(pastMarker) {}
  // The next song, marker or album line; false at the end and after it.
  // Album lines that fit to nothing are passed over.
  bool next(BodyLine& line);
  // The next line as it stands, an album that fits to nothing included.
  void read(BodyLine& line);

 private:
  FieldReader& reader_;
  bool pastMarker_;
  bool ended_ = false;
};

// One line read alone, before the marker or past it: for the tools that
// point at lines or change them in place. `whole` is false when the
// readers would read on from this line into the next (a song line without
// its number or with a second comma, an album line with a comma, a quote
// left open).
struct LineReading {
  BodyLine line;
  bool whole = true;
};
LineReading readBodyLine(std::string_view text, bool pastMarker);
// Whether the readers take a line before the marker as the marker.
bool readsAsMarker(std::string_view text);

}  // namespace melvo
