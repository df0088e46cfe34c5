#include "catalog/album_rename_text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/block_body.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/line_ends.h"
#include "catalog/text_search.h"

namespace melvo {
namespace {

// An album line as the readers take it, when it holds that reading alone:
// an album (its title "" when it fits to nothing) or the end line.
std::optional<BodyLine> soleAlbumLine(std::string_view line) {
  LineReading reading = readBodyLine(line, true);
  if (!reading.whole) return std::nullopt;
  return std::move(reading.line);
}

bool isAlbum(const std::optional<BodyLine>& line, const std::string& title) {
  return line && line->kind == BodyLineKind::Album && line->title == title;
}

// The readers' marker, alone on its line.
bool isMarkerLine(std::string_view line) {
  LineReading reading = readBodyLine(line, false);
  return reading.line.kind == BodyLineKind::Marker && reading.whole;
}

// The position after the block's album marker line (from `from`, a line
// start, to `end`); nothing when there is none, or when more than the
// marker stands on it. The marker is looked for as a whole: the song lines
// before it are many.
std::optional<size_t> afterMarkerLine(std::string_view all, size_t from, size_t end) {
  std::string_view block = all.substr(0, end);
  for (size_t hit = block.find(kAlbumMarker, from); hit != std::string_view::npos;
       hit = block.find(kAlbumMarker, hit + 1)) {
    size_t start = hit;
    while (start > from && !isLineEndByte(block[start - 1])) --start;
    size_t lineEnd = lineEndFrom(block, hit);
    LineReading reading = readBodyLine(block.substr(start, lineEnd - start), false);
    if (reading.line.kind != BodyLineKind::Marker) continue;
    if (!reading.whole) return std::nullopt;
    return afterLineEnd(block, lineEnd);
  }
  return std::nullopt;
}

// A block's album lines, end line included, and where the two names
// stand among them.
struct AlbumLines {
  std::vector<TextLine> lines;
  std::vector<bool> isFrom;  // per line: the album `from`
  bool holdsFrom = false;
  int toAt = -1;             // the first line `to`
  bool ended = false;        // the last line is the end line
};

// The album lines from `pos` up to the first empty one (within the block).
AlbumLines readAlbumLines(std::string_view all, size_t& pos, size_t end, const std::string& from,
                          const std::string& to) {
  AlbumLines albums;
  TextLine line;
  while (nextLine(all, pos, end, line)) {
    // Only a line that may read as a name (or as nothing) is read.
    std::string_view text = line.text;
    bool mayMatch = text.find(from) != std::string_view::npos || text.find(to) != std::string_view::npos ||
                    text.find('\0') != std::string_view::npos ||
                    text.find_first_not_of(" \t") == std::string_view::npos;
    std::optional<BodyLine> field = mayMatch ? soleAlbumLine(text) : std::nullopt;
    bool isFrom = isAlbum(field, from);
    if (isAlbum(field, to) && albums.toAt < 0) albums.toAt = static_cast<int>(albums.lines.size());
    albums.lines.push_back(line);
    albums.isFrom.push_back(isFrom);
    albums.holdsFrom = albums.holdsFrom || isFrom;
    if (field && field->kind == BodyLineKind::End) {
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
      line.find_first_of(std::string_view("\"\t\0", 3)) != std::string_view::npos ||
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
    std::string_view text = albums.lines[j].text;
    std::optional<BodyLine> album = soleAlbumLine(text);
    if (!album || album->kind != BodyLineKind::Album || album->title.empty() ||
        text.find_first_of(std::string_view("\"\0", 2)) != std::string_view::npos)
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
  int songCount = 0;
  TextLine line;
  for (size_t pos = 0; nextLine(songs, pos, songs.size(), line);) {
    if (isMarkerLine(line.text)) {
      out += line.whole;
      continue;
    }
    std::optional<NumberSpan> number = albumNumber(line.text);
    if (!number || ++songCount > kMaxSongs) return std::nullopt;
    // A number past the last album means the last one; a negative one
    // means none, and stays.
    int moved = number->value < 0 ? number->value : newPosition[std::min(number->value, count - 1)];
    if (moved == number->value) {
      out += line.whole;
    } else {
      out += std::string(line.whole.substr(0, number->start)) + std::to_string(moved) +
             std::string(line.whole.substr(number->end));
    }
  }
  for (int j = 0; j <= count; ++j)
    if (!albums.isFrom[j]) out += albums.lines[j].whole;
  return out;
}

// Whether the block's album lines (all of them) hold `album`.
bool listsAlbum(std::string_view all, const BlockSpan& block, const std::string& album) {
  std::optional<size_t> pos = afterMarkerLine(all, block.bodyStart, block.end);
  if (!pos) return false;
  TextLine line;
  while (nextLine(all, *pos, block.end, line))
    if (line.text.find(album) != std::string_view::npos && isAlbum(soleAlbumLine(line.text), album)) return true;
  return false;
}

// Where `needle` starts in `all`, in order, each place found once (an
// empty needle stands everywhere, as find() has it).
class Places {
 public:
  Places(std::string_view all, std::string_view needle) : size_(needle.size()) {
    if (needle.empty()) return;
    for (size_t at = findText(all, needle); at != std::string_view::npos; at = findText(all, needle, at + 1))
      starts_.push_back(at);
  }
  // Whether one lies wholly within [begin, end); asked with rising `begin`.
  bool within(size_t begin, size_t end) {
    if (size_ == 0) return true;
    while (next_ < starts_.size() && starts_[next_] < begin) ++next_;
    return next_ < starts_.size() && starts_[next_] + size_ <= end;
  }

 private:
  std::vector<size_t> starts_;
  size_t size_;
  size_t next_ = 0;
};

}  // namespace

std::string renameAlbumInText(const std::string& text, const std::string& from, const std::string& to,
                              bool* toWasThere, std::string* overFull) {
  BlockWalker walker(text);
  std::string_view all = walker.text();
  std::string out;
  out.reserve(all.size() + 64);
  BlockSpan block;
  // The names are looked for once in the whole text, at grep's pace.
  Places fromPlaces(all, from), toPlaces(all, to), nulPlaces(all, std::string_view("\0", 1));
  while (walker.next(block)) {
    // Only a block that holds the name somewhere can change.
    std::string_view body = all.substr(block.bodyStart, block.end - block.bodyStart);
    bool holdsFrom = fromPlaces.within(block.bodyStart, block.end);
    if (holdsFrom && !blockWithinLimits(std::string(body))) {
      out += all.substr(block.start, block.end - block.start);
      if (overFull != nullptr && overFull->empty() && listsAlbum(all, block, from))
        *overFull = listName(block.header.mainName, block.header.secondPart);
      continue;
    }
    out += rewrittenHeader(block.header);
    // No line of a body without either name (or a NUL, which the readers
    // drop) reads as one of them: it stands as it is.
    if (!holdsFrom && !toPlaces.within(block.bodyStart, block.end) &&
        !nulPlaces.within(block.bodyStart, block.end)) {
      out += body;
      continue;
    }
    // The song lines, up to and including the album marker.
    std::optional<size_t> albumsStart = afterMarkerLine(all, block.bodyStart, block.end);
    if (!albumsStart) {
      out += walker.body(block);
      continue;
    }
    size_t pos = *albumsStart;
    std::string_view songs = all.substr(block.bodyStart, pos - block.bodyStart);
    AlbumLines albums = readAlbumLines(all, pos, block.end, from, to);
    if (albums.toAt >= 0 && toWasThere != nullptr) *toWasThere = true;
    // An artist that already has the new name keeps one album of it.
    std::optional<std::string> merged;
    if (albums.holdsFrom && albums.toAt >= 0 && from != to) merged = mergedBlock(songs, albums);
    if (merged) {
      out += *merged;
    } else {
      out += songs;
      for (size_t j = 0; j < albums.lines.size(); ++j)
        out += albums.isFrom[j] ? to + "\r\n" : std::string(albums.lines[j].whole);
    }
    // Lines after a line of blanks (the album list's end to the readers)
    // stand as they are.
    out += all.substr(pos, block.end - pos);
  }
  out += walker.rest();
  return out;
}

}  // namespace melvo
