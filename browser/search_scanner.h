// Reads a letter file's fields in place, exactly as FieldReader and
// readHeader do, but without copying every field: a catalog-wide search
// looks at a million lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/field_reader.h"
#include "catalog/line_ends.h"

namespace melvo {

class FieldScanner {
 public:
  // Final 1Ah bytes and a leading byte-order mark are not part of the
  // text (catalog/line_ends.h).
  explicit FieldScanner(std::string_view text);
  // A part of a text (one line) is read as it stands.
  FieldScanner(std::string_view text, FieldReader::Text kind)
      : text_(kind == FieldReader::Text::WholeFile ? withoutFileMarks(text) : text) {}

  // A text field as readField gives it; false when only blanks are left.
  // The view lives until the next call.
  bool field(std::string_view& out);
  // Whether the last field had to be copied (it held NUL bytes), so that
  // its view does not point into the text.
  bool lastFieldCopied() const { return copied_; }
  // A number field as readIntegerField gives it; false when only blanks
  // are left.
  bool integerField(int16_t& value);
  // A header line's two fields, as readHeader gives them; false at the end.
  bool header(std::string& mainName, std::string& secondPart);
  bool atEnd() const { return pos_ >= text_.size(); }

  // The usual lines, read whole at once: each gives what the calls named
  // give and then stands after the line end, or returns false having read
  // nothing when the line has another shape (quotes, NUL, tabs, leading
  // blanks, other commas, no line end close by).
  // field(): a line of one unquoted field.
  bool plainLine(std::string_view& text);
  // field() then integerField() or field(): "title, number"; never the
  // album marker.
  bool songLine(std::string_view& title, std::string_view& number);

  // Passes the rest of a block (after its header) when it ends, with its
  // empty line, before `limit` and has the usual shape all through: song
  // lines "title, number" each with one comma and a number without blanks
  // in or after it, the marker line, album lines without commas; no quote,
  // NUL or tab, no line starting with a blank. The readers would then read
  // every field of it as it stands and end the block at that empty line.
  // False, nothing read, otherwise.
  bool skipBlockBefore(size_t limit);
  size_t position() const { return pos_; }
  std::string_view text() const { return text_; }

 private:
  // Bit i of each mask: byte pos_ + i is of that kind; false when fewer
  // than 32 bytes are left.
  struct LineMasks {
    uint32_t lineEnd, comma, blank, odd;
  };
  bool lineMasks(LineMasks& masks) const;
  // Moves past the line end at pos_ + `end`.
  void passLineEnd(size_t end);
  void skipBlanksAndTabs();
  // A comma, or else a line end, after a field.
  void consumeSeparator();
  void consumeLineEnd();
  std::string_view text_;
  size_t pos_ = 0;
  std::string scratch_;
  bool copied_ = false;
};

}  // namespace melvo
