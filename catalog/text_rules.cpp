#include "catalog/text_rules.h"

#include <array>

#include "platform/cp437.h"

namespace melvo {
namespace {

// The upper-case form of every CP437 byte.
std::array<unsigned char, 256> makeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<unsigned char>(b - 'a' + 'A');
  // Lower-case letters with a CP437 capital, then those that keep only
  // their base letter.
  const unsigned char pairs[][2] = {
      {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92},
      {0x94, 0x99}, {0xA4, 0xA5}, {0xE5, 0xE4}, {0xED, 0xE8}, {0x83, 'A'},  {0x85, 'A'},
      {0xA0, 'A'},  {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},  {0x8B, 'I'},  {0x8C, 'I'},
      {0x8D, 'I'},  {0xA1, 'I'},  {0x93, 'O'},  {0x95, 'O'},  {0xA2, 'O'},  {0x96, 'U'},
      {0x97, 'U'},  {0xA3, 'U'},  {0x98, 'Y'}};
  for (const auto& pair : pairs) table[pair[0]] = pair[1];
  return table;
}

const std::array<unsigned char, 256> kUpper = makeUpperTable();

// Base letters of U+00C0 to U+017F ('.' where there is none).
constexpr std::string_view kBaseLetters =
    "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY.."  // C0-DF
    "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY.Y"  // E0-FF
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGG"  // 100-11F
    "GGGGHHHHIIIIIIIIII..JJKK.LLLLLLL"  // 120-13F
    "LLLNNNNNN...OOOOOO..RRRRRRSSSSSS"  // 140-15F
    "SSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZ.";  // 160-17F

// Decodes one UTF-8 character at `pos`; -1 when the bytes are not UTF-8.
long nextCodePoint(std::string_view text, size_t& pos) {
  unsigned char first = static_cast<unsigned char>(text[pos++]);
  if (first < 0x80) return first;
  int extra = first >= 0xF0 && first < 0xF5 ? 3 : first >= 0xE0 ? 2 : first >= 0xC2 ? 1 : -1;
  if (extra < 0 || first >= 0xF5 || pos + extra > text.size()) return -1;
  long cp = first & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    unsigned char next = static_cast<unsigned char>(text[pos++]);
    if ((next & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (next & 0x3F);
  }
  static constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

}  // namespace

void appendAsUtf8(std::string& out, std::string_view cp437) {
  for (char c : cp437) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F)
      out += c;
    else if (byte == 0xFF)  // the screen shows a blank; it comes back only as itself
      out += "\xC2\xA0";
    else
      appendUtf8(out, cp437ToUnicode(byte));
  }
}

TextFault catalogText(std::string_view utf8, std::string& cp437) {
  cp437.clear();
  size_t pos = 0;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  cp437.reserve(utf8.size());
  while (pos < utf8.size()) {
    unsigned char ascii = static_cast<unsigned char>(utf8[pos]);
    if (ascii >= 0x20 && ascii < 0x7F) {
      cp437 += static_cast<char>(kUpper[ascii]);
      ++pos;
      continue;
    }
    long cp = nextCodePoint(utf8, pos);
    if (cp < 0) return TextFault::NotUtf8;
    if (cp < 0x20 || cp == 0x7F) return TextFault::ControlCharacter;
    if (cp == 0x1E9E) cp = 0xDF;  // the capital sharp s: SS as the small one
    int byte = unicodeToCp437(static_cast<char32_t>(cp));
    if (byte < 0 && cp >= 0xC0 && cp < 0x180 && kBaseLetters[cp - 0xC0] != '.')
      byte = kBaseLetters[cp - 0xC0];
    if (byte < 0) return TextFault::NotCp437;
    if (byte == 0xE1)
      cp437 += "SS";
    else
      cp437 += static_cast<char>(kUpper[byte]);
  }
  size_t first = cp437.find_first_not_of(' ');
  if (first == std::string::npos) {
    cp437.clear();
    return TextFault::None;
  }
  cp437 = cp437.substr(first, cp437.find_last_not_of(' ') - first + 1);
  return TextFault::None;
}

std::string_view withoutEndBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string upperCase(std::string_view cp437) {
  std::string out(cp437);
  for (char& c : out) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
  // The sharp s has no capital: SS, as typed.
  for (size_t at = 0; (at = out.find('\xE1', at)) != std::string::npos; at += 2) out.replace(at, 1, "SS");
  return out;
}

}  // namespace melvo
