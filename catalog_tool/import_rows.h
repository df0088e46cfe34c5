// The rows of an import, whatever the file's format: one artist, album and
// song each (album and song may be empty), in UTF-8 as the file had them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

struct ImportRows {
  std::vector<ImportRow> rows;
  std::vector<Refusal> refused;  // rows that are not rows of the format
  std::string error;             // the file as a whole cannot be read
};

// From the first byte ({: JSON) or the CSV header.
ImportFormat detectFormat(std::string_view text);

ImportRows readImportRows(std::string_view text, ImportFormat format);

// "MAIN, SECOND" when the name holds a comma, else the whole name as the
// main name.
void splitArtistName(std::string& mainName, std::string& secondPart);

// A Discogs artist without its disambiguation number (" (2)") and its
// trailing "*".
std::string withoutDiscogsMarks(std::string name);

}  // namespace melvo
