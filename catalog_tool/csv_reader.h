// RFC 4180 records (CR LF, LF or CR line ends, quoted fields with doubled
// quotes inside), each with the line it starts on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace melvo {

struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

class CsvReader {
 public:
  // A UTF-8 byte-order mark at the start is skipped.
  explicit CsvReader(std::string_view text, char separator = ',');
  // False at the end of the text.
  bool next(CsvRecord& record);
  // A quoted field ran to the end of the text.
  bool unclosedQuote() const { return unclosedQuote_; }
  size_t position() const { return pos_; }

 private:
  void lineEnd();
  std::string_view text_;
  char separator_;
  size_t pos_ = 0;
  int line_ = 1;
  bool unclosedQuote_ = false;
};

}  // namespace melvo
