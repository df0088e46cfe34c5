#include "common/block_view.h"

#include <array>
#include <cstdint>
#include <cstring>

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

// Whether none of eight bytes needs a look: printable ASCII other than the
// comma and the double quote. A word at a time, as the scan runs over the
// whole catalog; a false "no" only sends the bytes to the loop below.
bool ordinaryEight(const char* bytes) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  uint64_t w;
  std::memcpy(&w, bytes, 8);
  auto hasZero = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  uint64_t below20 = (w - 0x20 * kOnes) & ~w & kHighs;
  return ((w & kHighs) | below20 | hasZero(w ^ (0x7F * kOnes)) | hasZero(w ^ ('"' * kOnes)) |
          hasZero(w ^ (',' * kOnes))) == 0;
}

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
    size_t bytewise = 0;  // eight that need a look are looked at one by one
    for (; end < size; ++end) {
      if (end >= bytewise && end + 8 <= size) {
        if (ordinaryEight(data + end)) {
          end += 7;
          continue;
        }
        bytewise = end + 8;
      }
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
  size_t first = (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) ? 1 : 0;
  int small = 0;
  for (size_t i = first; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    small = small * 10 + (digits[i] - '0');
  }
  // Up to four digits cannot pass the 16-bit bounds parseInteger holds to.
  if (digits.size() - first <= 4)
    value = static_cast<int16_t>(first == 1 && digits[0] == '-' ? -small : small);
  else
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
      int16_t album = 0;
      if (!plainNumber(line.text.substr(line.comma + 1), album)) return false;
      // Member by member: a whole struct built on the stack first makes the
      // copy wait on its parts.
      SongView& song = view.songs.emplace_back();
      song.title = title;
      song.album = album;
      song.ascii = line.ascii;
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
