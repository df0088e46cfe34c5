#include "catalog/artist_match.h"

#include <string_view>

namespace melvo {
namespace {

// Plain capitals of code page 437 bytes 80h to A5h, '.' where the byte is
// no single accented letter (Æ, æ, the currency signs, ƒ).
constexpr std::string_view kPlainLetters =
    "CUEAAAACEEEIIIAA"   // 80h-8Fh: Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    "E..OOOUUYOU....."   // 90h-9Fh: É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    "AIOUNN";            // A0h-A5h: á í ó ú ñ Ñ

}  // namespace

std::string foldAccents(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte - 0x80u < kPlainLetters.size() && kPlainLetters[byte - 0x80] != '.')
      c = kPlainLetters[byte - 0x80];
  }
  return folded;
}

std::optional<int> findArtistExact(const ArtistList& artists, const std::string& mainName,
                                   const std::string& secondPart) {
  for (int i = 0; i <= artists.lastArtist; ++i)
    if (artists.entries[i].mainName == mainName && artists.entries[i].secondPart == secondPart) return i;
  return std::nullopt;
}

std::optional<int> findArtistFolded(const ArtistList& artists, const std::string& mainName,
                                    const std::string& secondPart) {
  const std::string main = foldAccents(mainName), second = foldAccents(secondPart);
  for (int i = 0; i <= artists.lastArtist; ++i)
    if (foldAccents(artists.entries[i].mainName) == main && foldAccents(artists.entries[i].secondPart) == second)
      return i;
  return std::nullopt;
}

}  // namespace melvo
