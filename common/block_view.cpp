#include "common/block_view.h"

#include <array>
#include <cstring>

#include "common/catalog.h"
#include "common/field_reader.h"

namespace melvo {
namespace {

// Bytes the readers treat apart (a line holding one is not plain), and
// the comma.
enum : unsigned char { kOrdinary, kSpecial, kComma };
constexpr std::array<unsigned char, 256> kByteKinds = [] {
  std::array<unsigned char, 256> kinds{};
  kinds['"'] = kinds['\0'] = kinds['\t'] = kinds['\r'] = kSpecial;
  kinds[','] = kComma;
  return kinds;
}();

// Lines ended by LF or CR LF, each with the place of its first comma and
// whether it holds a second one.
class PlainLines {
 public:
  explicit PlainLines(std::string_view text) : text_(text) {}
  // False at the end, or when the line is not plain.
  bool next(std::string_view& line, size_t& comma, bool& twoCommas) {
    if (pos_ >= text_.size()) return false;
    const char* data = text_.data() + pos_;
    const void* lf = std::memchr(data, '\n', text_.size() - pos_);
    size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : text_.size() - pos_;
    pos_ += length + (lf ? 1 : 0);
    if (length > 0 && data[length - 1] == '\r') --length;
    line = std::string_view(data, length);
    comma = std::string_view::npos;
    twoCommas = false;
    for (size_t i = 0; i < length; ++i) {
      unsigned char kind = kByteKinds[static_cast<unsigned char>(data[i])];
      if (kind == kOrdinary) continue;
      if (kind == kSpecial) return false;
      if (comma != std::string_view::npos) twoCommas = true;
      else comma = i;
    }
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number after a song's comma: blanks, an optional sign, digits, blanks.
bool plainNumber(std::string_view text, int16_t& value) {
  std::string_view digits = trimmed(text);
  size_t i = (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) ? 1 : 0;
  for (; i < digits.size(); ++i)
    if (digits[i] < '0' || digits[i] > '9') return false;
  value = parseInteger(digits);
  return true;
}

}  // namespace

bool nextBlockSpan(std::string_view text, size_t pos, BlockSpan& span) {
  if (pos >= text.size()) return false;
  span.begin = pos;
  size_t lineEnd = text.find_first_of("\r\n", pos);
  if (lineEnd == std::string_view::npos) lineEnd = text.size();
  span.headerLine = text.substr(pos, lineEnd - pos);
  pos = lineEnd;
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
  span.bodyBegin = pos;
  // As skipBlock: lines to LF, the first empty one (or a lone CR) ends it.
  while (pos < text.size()) {
    size_t start = pos;
    const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
    size_t lf = found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    pos = found ? lf + 1 : text.size();
    if (lf == start || (lf == start + 1 && text[start] == '\r')) break;
  }
  span.end = pos;
  return true;
}

bool readPlainBlockBody(std::string_view body, BlockView& view) {
  view.songs.clear();
  view.albums.clear();
  PlainLines lines(body);
  std::string_view line;
  size_t comma = 0;
  bool twoCommas = false;
  bool marker = false;
  while (!marker) {
    if (!lines.next(line, comma, twoCommas)) return false;
    std::string_view title = trimmed(line.substr(0, comma));
    if (title == kAlbumMarker && comma == std::string_view::npos) {
      marker = true;
    } else if (view.songs.size() == kMaxSongs || title.empty() || comma == std::string_view::npos || twoCommas) {
      return false;
    } else {
      SongView song{title, 0};
      if (!plainNumber(line.substr(comma + 1), song.album)) return false;
      view.songs.push_back(song);
    }
  }
  while (view.albums.size() < kMaxAlbums) {
    if (!lines.next(line, comma, twoCommas) || comma != std::string_view::npos) return false;
    std::string_view title = trimmed(line);
    if (title.empty()) return true;
    view.albums.push_back(title);
  }
  return true;
}

}  // namespace melvo
