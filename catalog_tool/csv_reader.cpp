#include "catalog_tool/csv_reader.h"

namespace melvo {

CsvReader::CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void CsvReader::lineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

namespace {

// The end of an unquoted field: the next separator or line end.
size_t fieldEnd(std::string_view text, size_t pos, char separator) {
  while (pos < text.size() && text[pos] != separator && text[pos] != '\r' && text[pos] != '\n') ++pos;
  return pos;
}

}  // namespace

// The strings of `record` are reused, so that a long file costs no
// allocation per field.
bool CsvReader::next(CsvRecord& record) {
  if (pos_ >= text_.size()) return false;
  record.line = line_;
  size_t count = 0;
  for (;;) {
    if (record.fields.size() <= count) record.fields.emplace_back();
    std::string& field = record.fields[count++];
    field.clear();
    if (pos_ < text_.size() && text_[pos_] == '"') {
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) {
          unclosedQuote_ = true;
          break;
        }
        char c = text_[pos_];
        if (c == '"') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
            field += '"';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) ++line_;
        field += c;
        ++pos_;
      }
    }
    // Unquoted text, or what follows a closing quote, up to the separator.
    size_t end = fieldEnd(text_, pos_, separator_);
    field.append(text_.substr(pos_, end - pos_));
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == separator_) {
      ++pos_;
      continue;
    }
    if (pos_ < text_.size()) lineEnd();
    record.fields.resize(count);
    return true;
  }
}

}  // namespace melvo
