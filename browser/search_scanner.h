// Reads a letter file's fields in place, exactly as FieldReader and
// readHeader do, but without copying every field: a catalog-wide search
// looks at a million lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/line_ends.h"

namespace melvo {

class FieldScanner {
 public:
  // Final 1Ah bytes and a leading byte-order mark are not part of the
  // text (common/line_ends.h).
  explicit FieldScanner(std::string_view text);
  // A part of a text (one line) is read as it stands.
  FieldScanner(std::string_view text, bool wholeFile) : text_(wholeFile ? withoutFileMarks(text) : text) {}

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

 private:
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
