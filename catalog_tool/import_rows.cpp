/*
 * Turns the text of an import file (the tool's own CSV, a Discogs CSV or melvo-catalog JSON) into
 * ImportRow values, and into refusals that carry a line and a reason. detectFormat picks the
 * format; a RowSource built with it then reads the CSV header, or parses the whole JSON, in its
 * constructor. error() has to be empty before next() is called, because next() indexes the fields
 * by the columns found there. CSV records are read as next() asks for them, while JSON rows are
 * all built first and then handed out.
 */
#include "catalog_tool/import_rows.h"

#include <cstdlib>

#include "catalog_tool/csv_reader.h"
#include "catalog_tool/csv_separator.h"
#include "catalog_tool/export_catalog.h"
#include "catalog_tool/json_reader.h"
#include "catalog_tool/leading_article.h"
#include "catalog/text_rules.h"

namespace melvo {
namespace {

std::string trimmedText(std::string_view text) { return std::string(withoutEndBlanks(text)); }

// Fields holding nothing but blanks count as empty, and so does a record without fields.
bool blankRecord(const CsvRecord& record) {
  for (const std::string& field : record.fields)
    if (!trimmedText(field).empty()) return false;
  return true;
}

// Header names are compared without their end blanks but with their case, and the first match
// wins. The -1 for a missing column is tested by the callers.
int columnOf(const std::vector<std::string>& header, const std::string& name) {
  for (size_t i = 0; i < header.size(); ++i)
    if (trimmedText(header[i]) == name) return static_cast<int>(i);
  return -1;
}

// A member of another type gives nullptr just as a missing one does, so callers need a single
// test.
const JsonValue* textMember(const JsonValue& object, const char* name) {
  const JsonValue* value = object.member(name);
  return value && value->type == JsonValue::Type::String ? value : nullptr;
}

struct JsonRows {
  std::vector<ImportRow> rows;
  std::vector<Refusal> refused;
  std::string error;
};

// Writes one row at the deepest level that has content: an artist with an album of three songs and
// an album of none gives four rows, the last with an empty song. A malformed artist, album or song
// is refused alone and its neighbours are still read, while an error in the file as a whole leaves
// no rows.
void readJsonRows(std::string_view text, JsonRows& out) {
  JsonParse parse = parseJson(text);
  if (!parse.ok) {
    out.error = "not valid JSON (line " + std::to_string(parse.errorLine) + ")";
    return;
  }
  const JsonValue* format = textMember(parse.value, "format");
  const JsonValue* artists = parse.value.member("artists");
  if (!format || format->text != "melvo-catalog" || !artists || artists->type != JsonValue::Type::Array) {
    out.error = "not a melvo-catalog JSON file";
    return;
  }
  // A later version may mean what this one reads otherwise.
  const JsonValue* version = parse.value.member("version");
  // The value is compared, not the spelling, so 1.0 passes as 1. A file without a version is read
  // too.
  if (version && !(version->type == JsonValue::Type::Number && std::strtod(version->text.c_str(), nullptr) == 1.0)) {
    out.error = version->type == JsonValue::Type::Number
                    ? "the file is version " + version->text + " of the melvo-catalog JSON; only version 1 is read"
                    : "the file's \"version\" is not a number; only version 1 is read";
    return;
  }
  for (const JsonValue& artist : artists->items) {
    const JsonValue* main = artist.type == JsonValue::Type::Object ? textMember(artist, "main") : nullptr;
    const JsonValue* second = main ? artist.member("second") : nullptr;
    const JsonValue* albums = main ? artist.member("albums") : nullptr;
    // "second" may be null or left out, with the same result; "albums" may be left out, but must
    // be a list when present.
    if (!main || (second && second->type != JsonValue::Type::String && second->type != JsonValue::Type::Null) ||
        (albums && albums->type != JsonValue::Type::Array)) {
      out.refused.push_back({artist.line, "an artist needs a \"main\" name and a list of \"albums\""});
      continue;
    }
    ImportRow base;
    base.line = artist.line;
    base.mainName = main->text;
    if (second && second->type == JsonValue::Type::String) base.secondPart = second->text;
    splitArtistName(base.mainName, base.secondPart);
    // An artist without albums still gives a row, or the artist would be lost.
    if (!albums || albums->items.empty()) {
      out.rows.push_back(base);
      continue;
    }
    for (const JsonValue& album : albums->items) {
      const JsonValue* title = album.type == JsonValue::Type::Object ? textMember(album, "title") : nullptr;
      const JsonValue* songs = title ? album.member("songs") : nullptr;
      if (!title || (songs && songs->type != JsonValue::Type::Array)) {
        out.refused.push_back({album.line, "an album needs a \"title\" and a list of \"songs\""});
        continue;
      }
      // A fresh copy for each album keeps the last song of the album before out of this one.
      ImportRow row = base;
      row.line = album.line;
      row.album = title->text;
      if (!songs || songs->items.empty()) {
        out.rows.push_back(row);
        continue;
      }
      for (const JsonValue& song : songs->items) {
        if (song.type != JsonValue::Type::String) {
          out.refused.push_back({song.line, "a song is a text"});
          continue;
        }
        row.line = song.line;
        row.song = song.text;
        out.rows.push_back(row);
      }
    }
  }
}

}  // namespace

// JSON is tested first, by its opening brace; otherwise the first CSV record decides by its column
// names.
ImportFormat detectFormat(std::string_view text, char separator) {
  // A UTF-8 byte order mark would hide the opening brace, so the search starts behind it.
  size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  size_t first = text.find_first_not_of(" \t\r\n", start);
  if (first != std::string_view::npos && text[first] == '{') return ImportFormat::Json;
  CsvReader reader(text, separator ? separator : headerSeparator(text));
  CsvRecord header;
  if (!reader.next(header)) return ImportFormat::Unknown;
  if (columnOf(header.fields, "artist_main") >= 0) return ImportFormat::Csv;
  if (columnOf(header.fields, "Artist") >= 0 && columnOf(header.fields, "Title") >= 0)
    return ImportFormat::Discogs;
  return ImportFormat::Unknown;
}

RowSource::RowSource(std::string_view text, ImportFormat format, char separator)
    : text_(text),
      json_(format == ImportFormat::Json),
      discogs_(format == ImportFormat::Discogs),
      csv_(text, separator ? separator : headerSeparator(text)) {
  if (json_) {
    JsonRows rows;
    readJsonRows(text, rows);
    error_ = std::move(rows.error);
    jsonRows_ = std::move(rows.rows);
    jsonRefused_ = std::move(rows.refused);
    return;
  }
  // The first record is the header; record_ is used again for the rows.
  if (!csv_.next(record_)) {
    error_ = "the file is empty";
    return;
  }
  artist_ = columnOf(record_.fields, discogs_ ? "Artist" : "artist_main");
  // Discogs files are read without these two columns, and next() takes -1 as a part to leave
  // empty.
  second_ = discogs_ ? -1 : columnOf(record_.fields, "artist_second");
  album_ = columnOf(record_.fields, discogs_ ? "Title" : "album");
  song_ = discogs_ ? -1 : columnOf(record_.fields, "song");
  if (artist_ < 0 || album_ < 0 || (!discogs_ && (second_ < 0 || song_ < 0)))
    error_ = discogs_ ? "the header has no Artist and Title columns" : std::string("the header is not ") + kCsvHeader;
  // next() refuses a record of any other width, which keeps the column numbers found above in
  // range.
  width_ = record_.fields.size();
}

// JSON has been parsed already, so its position is the share of rows handed out, scaled to the
// text: one row of four in 1000 bytes gives 250. Without rows it is the full size, which also
// avoids dividing by zero.
size_t RowSource::position() const {
  if (!json_) return csv_.position();
  return jsonRows_.empty() ? text_.size() : text_.size() * nextJsonRow_ / jsonRows_.size();
}

bool RowSource::next(ImportRow& row, std::vector<Refusal>& refused) {
  if (json_) {
    // Refusals of the file's shape come in line order with the rows.
    if (nextJsonRow_ == 0) refused.insert(refused.end(), jsonRefused_.begin(), jsonRefused_.end());
    if (nextJsonRow_ >= jsonRows_.size()) return false;
    row = std::move(jsonRows_[nextJsonRow_++]);
    return true;
  }
  while (csv_.next(record_)) {
    // Tested before the width, or an empty line would be refused for its number of fields.
    if (blankRecord(record_)) continue;  // a blank line, or a spreadsheet's empty row
    if (record_.fields.size() != width_) {
      refused.push_back({record_.line, "the row has " + std::to_string(record_.fields.size()) +
                                           " fields where the header has " + std::to_string(width_)});
      continue;
    }
    // Swapped, so that the next record reuses the row's strings.
    row.line = record_.line;
    row.mainName.swap(record_.fields[artist_]);
    row.secondPart.clear();
    if (second_ >= 0) row.secondPart.swap(record_.fields[second_]);
    row.album.swap(record_.fields[album_]);
    // The caller may pass the same row again; without a song column its earlier song would stay.
    row.song.clear();
    if (song_ >= 0) row.song.swap(record_.fields[song_]);
    if (discogs_)
      fileDiscogsArtist(row.mainName, row.secondPart);
    else
      splitArtistName(row.mainName, row.secondPart);
    return true;
  }
  // Looked at once the records have run out; the flag keeps a further call from reporting the
  // quote twice.
  if (csv_.unclosedQuote() && !unclosedReported_) {
    unclosedReported_ = true;
    refused.push_back({record_.line, "a double quote is not closed"});
  }
  return false;
}

// "BEATLES, THE" gives "BEATLES" and " THE", the blank still in place. Only the first comma
// divides, and a second part that is already filled leaves the name whole, comma included.
void splitArtistName(std::string& mainName, std::string& secondPart) {
  size_t comma = mainName.find(',');
  if (comma == std::string::npos || !trimmedText(secondPart).empty()) return;
  secondPart = mainName.substr(comma + 1);
  mainName.resize(comma);
}

// Replaces both parts: "Crosby, Stills & Nash" becomes "Crosby Stills & Nash" with no second part,
// and "The Beatles (2)" becomes "BEATLES" and "THE".
void fileDiscogsArtist(std::string& mainName, std::string& secondPart) {
  std::string name = withoutDiscogsMarks(mainName);
  std::string joined;
  // Blanks on either side of a comma are dropped with it, so "A , B" gives "A B" with a single
  // blank.
  for (size_t at = 0; at < name.size(); ++at) {
    if (name[at] != ',') {
      joined += name[at];
      continue;
    }
    while (!joined.empty() && joined.back() == ' ') joined.pop_back();
    joined += ' ';
    while (at + 1 < name.size() && name[at + 1] == ' ') ++at;
  }
  // Only ASCII letters make an article; other bytes stay as they are.
  std::string upper = joined;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::optional<ArticleSplit> split = splitLeadingArticle(upper);
  // With an article the main name comes from the upper-cased copy; without one the name keeps its
  // own case.
  mainName = split ? split->main : joined;
  secondPart = split ? split->second : "";
}

// The star is looked for before and after the number is cut, so "Name (2)*" and "Name* (2)" both
// give "Name".
std::string withoutDiscogsMarks(std::string name) {
  name = trimmedText(name);
  if (!name.empty() && name.back() == '*') name = trimmedText(name.substr(0, name.size() - 1));
  size_t open = name.rfind(" (");
  // Only digits between the brackets, and at least one, make a number to cut: "Name (Live)" and
  // "Name ()" stay whole.
  if (open != std::string::npos && name.back() == ')' && name.size() > open + 3 &&
      name.find_first_not_of("0123456789", open + 2) == name.size() - 1)
    name = trimmedText(name.substr(0, open));
  if (!name.empty() && name.back() == '*') name = trimmedText(name.substr(0, name.size() - 1));
  return name;
}

}  // namespace melvo
