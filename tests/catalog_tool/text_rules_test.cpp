// Code page 437 and UTF-8 both ways, and text taken as the editors take
// it: upper case, a letter without a capital as its base letter, blanks
// at the ends dropped.
#include <gtest/gtest.h>

#include "catalog/text_rules.h"

namespace melvo {
namespace {

TEST(TextRules, Utf8InIsTakenAsTheEditorsTakeIt) {
  struct Case {
    std::string utf8;
    TextFault fault;
    std::string cp437;
  };
  const std::vector<Case> cases = {
      {"abc", TextFault::None, "ABC"},
      {"  Abba  ", TextFault::None, "ABBA"},
      {"a  b", TextFault::None, "A  B"},
      {"   ", TextFault::None, ""},
      {"\xC3\xA9", TextFault::None, "\x90"},          // é: É
      {"\xC3\x89", TextFault::None, "\x90"},          // É
      {"\xC3\xBC" "ber", TextFault::None, "\x9A" "BER"},  // über: ÜBER
      {"\xC3\xB1", TextFault::None, "\xA5"},          // ñ: Ñ
      {"\xC3\xA7", TextFault::None, "\x80"},          // ç: Ç
      {"\xC3\xA5\xC3\xA6", TextFault::None, "\x8F\x92"},  // åæ: ÅÆ
      {"\xC3\xB3", TextFault::None, "O"},             // ó has no capital
      {"\xC3\x93", TextFault::None, "O"},             // Ó is not in the code page
      {"\xC3\xBF", TextFault::None, "Y"},             // ÿ
      {"\xC5\x91\xC5\x82", TextFault::None, "OL"},    // őł
      {"\xC3\x9F", TextFault::None, "SS"},            // ß has no capital
      {"stra\xC3\x9F" "e", TextFault::None, "STRASSE"},
      {"\xE1\xBA\x9E", TextFault::None, "SS"},        // the capital sharp s
      {"\xC2\xBD", TextFault::None, "\xAB"},          // ½
      {"\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97", TextFault::None, "\xC9\xCD\xBB"},  // ╔═╗
      {"\xEF\xBB\xBF" "abc", TextFault::None, "ABC"},  // a byte-order mark
      {"\xE2\x82\xAC", TextFault::NotCp437, ""},       // €
      {"\xC3\x28", TextFault::NotUtf8, ""},
      {"\xC0\x80", TextFault::NotUtf8, ""},            // an overlong NUL
      {"\xED\xA0\x80", TextFault::NotUtf8, ""},        // a surrogate
      {"a\tb", TextFault::ControlCharacter, ""},
      {"a\nb", TextFault::ControlCharacter, ""},
  };
  for (const Case& test : cases) {
    std::string cp437;
    EXPECT_EQ(catalogText(test.utf8, cp437), test.fault) << test.utf8;
    if (test.fault == TextFault::None) {
      EXPECT_EQ(cp437, test.cp437) << test.utf8;
    }
  }
}

TEST(TextRules, Cp437OutIsUtf8) {
  std::string out;
  appendAsUtf8(out, "CAF\x90 \x9A" "BER \xC9\xCD\xBB \xE1 \x81");
  EXPECT_EQ(out, "CAF\xC3\x89 \xC3\x9C" "BER \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xC3\x9F \xC3\xBC");
  // And back: every byte a name or title can hold comes home (the
  // control range and 7Fh show as glyphs no keyboard gives).
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte == 0x7F) continue;
    std::string utf8, back;
    appendAsUtf8(utf8, std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(catalogText(utf8, back), TextFault::None) << byte;
    if (byte != ' ') {
      EXPECT_EQ(back, upperCase(std::string(1, static_cast<char>(byte)))) << byte;
    }
  }
}

}  // namespace
}  // namespace melvo
