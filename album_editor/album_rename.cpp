#include "album_editor/album_rename.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "common/catalog_change.h"
#include "common/field_reader.h"
#include "common/letter_files.h"
#include "platform/platform.h"

namespace melvo {
namespace {

// Walks a text line by line; a line ends in CR LF, CR or LF, as the
// readers take it.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  bool atEnd() const { return pos_ >= text_.size(); }
  size_t position() const { return pos_; }
  // The next line without its end; `whole` gets it with its end.
  std::string_view next(std::string_view* whole = nullptr) {
    size_t start = pos_;
    size_t end = start;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    if (whole != nullptr) *whole = text_.substr(start, pos_ - start);
    return text_.substr(start, end - start);
  }
  // Moves past the next line that is exactly `line`; false when none is left.
  bool passLine(std::string_view line) {
    for (size_t from = pos_; from < text_.size();) {
      const void* hit = memmem(text_.data() + from, text_.size() - from, line.data(), line.size());
      if (hit == nullptr) break;
      size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text_.data());
      size_t after = at + line.size();
      bool starts = at == 0 || text_[at - 1] == '\r' || text_[at - 1] == '\n';
      bool ends = after == text_.size() || text_[after] == '\r' || text_[after] == '\n';
      if (starts && ends) {
        pos_ = at;
        next();
        return true;
      }
      from = at + 1;
    }
    pos_ = text_.size();
    return false;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// What the field reader makes of an album line, when it is one field.
std::optional<std::string> albumField(std::string_view line) {
  FieldReader reader{std::string(line)};
  std::optional<std::string> field = reader.readField();
  if (!reader.atEnd()) return std::nullopt;
  return field.value_or("");
}

// A block's album lines, end line included, and where the two names
// stand among them.
struct AlbumLines {
  std::vector<std::string_view> lines;  // each with its line end
  std::vector<bool> isFrom;             // per line: the album `from`
  bool holdsFrom = false;
  int toAt = -1;                        // the first line `to`
  bool ended = false;                   // the last line is the end line
};

AlbumLines readAlbumLines(Lines& lines, const std::string& from, const std::string& to) {
  AlbumLines albums;
  while (!lines.atEnd()) {
    std::string_view whole;
    std::string_view album = lines.next(&whole);
    bool mayMatch = album.find(from) != std::string_view::npos || album.find(to) != std::string_view::npos ||
                    album.find('\0') != std::string_view::npos;
    std::optional<std::string> field = mayMatch || album.find_first_not_of(" \t") == std::string_view::npos
                                           ? albumField(album)
                                           : std::nullopt;
    bool isFrom = field && *field == from;
    if (field && *field == to && albums.toAt < 0) albums.toAt = static_cast<int>(albums.lines.size());
    albums.lines.push_back(whole);
    albums.isFrom.push_back(isFrom);
    albums.holdsFrom = albums.holdsFrom || isFrom;
    if (field && field->empty()) {
      albums.ended = true;
      break;
    }
  }
  return albums;
}

// Where the album number of a song line stands: "TITLE, N" with blanks
// around N. Nothing for a line the readers would take otherwise.
struct NumberSpan {
  size_t start = 0;
  size_t end = 0;
  int value = 0;
};
std::optional<NumberSpan> albumNumber(std::string_view line) {
  size_t comma = line.find(',');
  if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos ||
      line.find_first_of("\"\t", 0) != std::string_view::npos ||
      line.find_first_not_of(' ') == comma)
    return std::nullopt;
  NumberSpan span;
  span.start = line.find_first_not_of(' ', comma + 1);
  if (span.start == std::string_view::npos) return std::nullopt;
  span.end = span.start;
  if (line[span.end] == '-') ++span.end;
  while (span.end < line.size() && line[span.end] >= '0' && line[span.end] <= '9') ++span.end;
  if (span.end == span.start || line[span.end - 1] == '-' || span.end - span.start > 5 ||
      line.find_first_not_of(' ', span.end) != std::string_view::npos)
    return std::nullopt;
  span.value = parseInteger(line.substr(span.start, span.end - span.start));
  return span;
}

// The block's song and album lines once the albums named `from` have
// joined the album `to` of the same artist: their songs take its number,
// their lines go and the later albums' numbers close up. Nothing when a
// line is not in the form the suite writes (a block edited by hand).
std::optional<std::string> mergedBlock(std::string_view songs, const AlbumLines& albums) {
  if (!albums.ended) return std::nullopt;
  int count = static_cast<int>(albums.lines.size()) - 1;
  if (count > kMaxAlbums) return std::nullopt;
  for (int j = 0; j < count; ++j) {
    std::string_view whole = albums.lines[j];
    std::optional<std::string> title = albumField(whole);
    if (!title || title->empty() || whole.find_first_of(std::string_view("\"\0", 2)) != std::string_view::npos)
      return std::nullopt;
  }
  std::vector<int> newPosition(count);
  for (int j = 0, gone = 0; j < count; ++j) {
    newPosition[j] = j - gone;
    if (albums.isFrom[j]) ++gone;
  }
  for (int j = 0; j < count; ++j)
    if (albums.isFrom[j]) newPosition[j] = newPosition[albums.toAt];

  std::string out;
  Lines lines(songs);
  int songCount = 0;
  while (!lines.atEnd()) {
    std::string_view whole;
    std::string_view line = lines.next(&whole);
    if (line == kAlbumMarker) {
      out += whole;
      continue;
    }
    std::optional<NumberSpan> number = albumNumber(line);
    if (!number || ++songCount > kMaxSongs) return std::nullopt;
    // A number past the last album means the last one; a negative one
    // means none, and stays.
    int moved = number->value < 0 ? number->value : newPosition[std::min(number->value, count - 1)];
    if (moved == number->value) {
      out += whole;
    } else {
      out += std::string(whole.substr(0, number->start)) + std::to_string(moved) +
             std::string(whole.substr(number->end));
    }
  }
  for (int j = 0; j <= count; ++j)
    if (!albums.isFrom[j]) out += albums.lines[j];
  return out;
}

}  // namespace

std::string renameAlbumInText(const std::string& text, const std::string& from,
                              const std::string& to, bool* toWasThere) {
  std::string_view all(text);
  while (!all.empty() && all.back() == '\x1a') all.remove_suffix(1);
  Lines lines(all);
  std::string out;
  out.reserve(text.size() + 64);
  while (!lines.atEnd()) {
    std::string_view whole;
    std::string_view line = lines.next(&whole);
    FieldReader headerReader{std::string(whole)};
    std::optional<BlockHeader> header = readHeader(headerReader);
    if (line.empty() || !header || !header->normal) {
      out += whole;
    } else {
      out += headerLine(header->mainName, header->secondPart) + "\r\n";
    }
    if (line.empty()) continue;
    // The song lines, up to and including the album marker.
    size_t songsStart = lines.position();
    bool marked = lines.passLine(kAlbumMarker);
    std::string_view songs = all.substr(songsStart, lines.position() - songsStart);
    if (!marked) {
      out += songs;
      break;
    }
    AlbumLines albums = readAlbumLines(lines, from, to);
    if (albums.toAt >= 0 && toWasThere != nullptr) *toWasThere = true;
    // An artist that already has the new name keeps one album of it.
    if (albums.holdsFrom && albums.toAt >= 0 && from != to) {
      if (std::optional<std::string> merged = mergedBlock(songs, albums)) {
        out += *merged;
        continue;
      }
    }
    out += songs;
    for (size_t j = 0; j < albums.lines.size(); ++j)
      out += albums.isFrom[j] ? to + "\r\n" : std::string(albums.lines[j]);
  }
  return out;
}

std::vector<std::string> renameAlbumInFiles(Platform& platform, const std::string& filesPath,
                                            const LetterTable& letters, const std::string& from,
                                            const std::string& to,
                                            const std::function<void(const std::string&)>& showLetter,
                                            bool* toWasThere) {
  // Every letter file takes the new name, or (one could not) none does.
  CatalogChange change(platform, filesPath);
  std::vector<std::string> all;
  for (int k = 0; k <= letters.lastLetter && !letters.slots[k].name.empty(); ++k)
    all.push_back(letters.slots[k].name);
  if (!change.held()) return all;
  for (const std::string& letter : all) {
    if (showLetter) showLetter(letter);
    std::string path = filePath(filesPath, letter);
    std::optional<std::string> bytes = platform.readFile(path);
    if (!bytes) {
      if (platform.fileExists(path)) return {letter};
      continue;
    }
    std::string renamed = renameAlbumInText(*bytes, from, to, toWasThere);
    if (renamed != *bytes && !replaceCatalogFile(platform, filesPath, letter, renamed)) return {letter};
  }
  if (!change.commit()) return all;
  return {};
}

}  // namespace melvo
