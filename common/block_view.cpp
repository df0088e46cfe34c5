#include "common/block_view.h"

#include <array>

#include "common/catalog.h"
#include "common/field_reader.h"

namespace melvo {
namespace {

// What each byte is to a plain line: bytes the readers treat apart (a line
// holding one is not plain), the comma, the line ends, and bytes outside
// printable ASCII.
enum : unsigned char { kOrdinary, kSpecial, kComma, kLineFeed, kReturn, kWide };
constexpr std::array<unsigned char, 256> kByteKinds = [] {
  std::array<unsigned char, 256> kinds{};
  for (int c = 0; c < 256; ++c) kinds[c] = c < 0x20 || c >= 0x7F ? kWide : kOrdinary;
  kinds['"'] = kinds['\0'] = kinds['\t'] = kSpecial;
  kinds[','] = kComma;
  kinds['\n'] = kLineFeed;
  kinds['\r'] = kReturn;
  return kinds;
}();

struct PlainLine {
  std::string_view text;
  size_t comma = std::string_view::npos;  // the first
  bool twoCommas = false;
  bool ascii = true;  // printable ASCII only
};

// Lines ended by LF or CR LF, in one pass over their bytes.
class PlainLines {
 public:
  explicit PlainLines(std::string_view text) : text_(text) {}
  // False at the end, or when the line is not plain.
  bool next(PlainLine& line) {
    if (pos_ >= text_.size()) return false;
    const char* data = text_.data();
    size_t start = pos_, end = pos_, size = text_.size();
    line.comma = std::string_view::npos;
    line.twoCommas = false;
    line.ascii = true;
    for (; end < size; ++end) {
      unsigned char kind = kByteKinds[static_cast<unsigned char>(data[end])];
      if (kind == kOrdinary) continue;
      if (kind == kLineFeed) break;
      if (kind == kReturn) {
        if (end + 1 < size && data[end + 1] == '\n') break;
        return false;  // a lone CR
      }
      if (kind == kSpecial) return false;
      if (kind == kWide) {
        line.ascii = false;
      } else if (line.comma != std::string_view::npos) {
        line.twoCommas = true;
      } else {
        line.comma = end - start;
      }
    }
    line.text = std::string_view(data + start, end - start);
    pos_ = end >= size ? size : end + (data[end] == '\r' ? 2 : 1);
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::string_view trimmed(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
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

bool readPlainBlockBody(std::string_view body, BlockView& view) {
  view.songs.clear();
  view.albums.clear();
  PlainLines lines(body);
  PlainLine line;
  bool marker = false;
  while (!marker) {
    if (!lines.next(line)) return false;
    std::string_view title = trimmed(line.text.substr(0, line.comma));
    if (title == kAlbumMarker && line.comma == std::string_view::npos) {
      marker = true;
    } else if (view.songs.size() == kMaxSongs || title.empty() || line.comma == std::string_view::npos ||
               line.twoCommas) {
      return false;
    } else {
      SongView song{title, 0, line.ascii};
      if (!plainNumber(line.text.substr(line.comma + 1), song.album)) return false;
      view.songs.push_back(song);
    }
  }
  while (view.albums.size() < kMaxAlbums) {
    if (!lines.next(line) || line.comma != std::string_view::npos) return false;
    std::string_view title = trimmed(line.text);
    if (title.empty()) return true;
    view.albums.push_back(title);
  }
  return true;
}

}  // namespace melvo
