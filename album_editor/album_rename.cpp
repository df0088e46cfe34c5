#include "album_editor/album_rename.h"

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

}  // namespace

std::string renameAlbumInText(const std::string& text, const std::string& from,
                              const std::string& to) {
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
    out += all.substr(songsStart, lines.position() - songsStart);
    if (!marked) break;
    // The album lines, up to and including the end line.
    while (!lines.atEnd()) {
      std::string_view album = lines.next(&whole);
      bool mayMatch = album.find(from) != std::string_view::npos ||
                      album.find('\0') != std::string_view::npos;
      std::optional<std::string> field = mayMatch || album.find_first_not_of(" \t") == std::string_view::npos
                                             ? albumField(album)
                                             : std::nullopt;
      if (field && *field == from) {
        out += to + "\r\n";
      } else {
        out += whole;
      }
      if (field && field->empty()) break;
    }
  }
  return out;
}

std::vector<std::string> renameAlbumInFiles(Platform& platform, const std::string& filesPath,
                                            const LetterTable& letters, const std::string& from,
                                            const std::string& to,
                                            const std::function<void(const std::string&)>& showLetter) {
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
    std::string renamed = renameAlbumInText(*bytes, from, to);
    if (renamed != *bytes && !replaceCatalogFile(platform, filesPath, letter, renamed)) return {letter};
  }
  if (!change.commit()) return all;
  return {};
}

}  // namespace melvo
