// The rows of an import, whatever the file's format: one artist, album and
// song each (album and song may be empty), in UTF-8 as the file had them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog_tool/csv_reader.h"

namespace melvo {

enum class ImportFormat { Unknown, Csv, Json, Discogs };

struct ImportRow {
  int line = 0;
  std::string mainName;
  std::string secondPart;
  std::string album;
  std::string song;
};

struct Refusal {
  int line = 0;
  std::string reason;
};

// From the first byte ({: JSON) or the CSV header. `separator` 0: the
// one the header uses.
ImportFormat detectFormat(std::string_view text, char separator = 0);

// The rows of a file one by one, so that a long file is never held twice.
class RowSource {
 public:
  RowSource(std::string_view text, ImportFormat format, char separator = 0);
  // Why the file as a whole cannot be read; "" when it can.
  const std::string& error() const { return error_; }
  // The next row; false at the end. A record that is no row of the format
  // is refused on the way.
  bool next(ImportRow& row, std::vector<Refusal>& refused);
  // How far through the text the rows have come, and its size.
  size_t position() const;
  size_t size() const { return text_.size(); }

 private:
  std::string_view text_;
  bool json_ = false;
  bool discogs_ = false;
  std::string error_;
  CsvReader csv_;
  CsvRecord record_;
  size_t width_ = 0;
  int artist_ = -1, second_ = -1, album_ = -1, song_ = -1;
  std::vector<ImportRow> jsonRows_;
  std::vector<Refusal> jsonRefused_;
  size_t nextJsonRow_ = 0;
  bool unclosedReported_ = false;
};

// "MAIN, SECOND" when the name holds a comma, else the whole name as the
// main name.
void splitArtistName(std::string& mainName, std::string& secondPart);

// A Discogs artist without its disambiguation number (" (2)") and its
// trailing "*".
std::string withoutDiscogsMarks(std::string name);

// A Discogs artist as the suite files it: one name, whatever commas join
// in it (each becomes a blank), with a leading article as its second part.
void fileDiscogsArtist(std::string& mainName, std::string& secondPart);

}  // namespace melvo
