#include "common/text_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace melvo {
namespace {

// Against the standard search, from every start, over texts long and short
// enough for each of the vector loops and their tails.
TEST(TextSearch, FindsWhatTheStandardSearchFinds) {
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 150);
    for (int i = 0; i < length; ++i) text += "AB\r\n"[random() % 4];
    std::string needle;
    int size = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < size; ++i) needle += "AB\r\n"[random() % 4];
    for (size_t from = 0; from <= text.size() + 1; ++from)
      ASSERT_EQ(std::string_view(text).find(needle, from), findText(text, needle, from))
          << "text #" << round << " from " << from << " needle " << needle;
  }
}

// The block end read line by line: lines start at `from` and after each
// LF; an empty one is LF, CR LF, or a CR that ends the text.
size_t emptyLineByLines(const std::string& text, size_t from) {
  for (size_t start = from; start < text.size();) {
    size_t lf = text.find('\n', start);
    if (lf == start || (text[start] == '\r' && (start + 1 == text.size() || lf == start + 1))) return start;
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return std::string::npos;
}

TEST(TextSearch, FindsTheEmptyLineAsReadLineByLine) {
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 150);
    // Mostly text, so that the empty lines fall anywhere in the vector
    // loops and their tails.
    for (int i = 0; i < length; ++i) text += "AAAAB\r\n\n"[random() % 8];
    for (size_t from = 0; from <= text.size() + 1; ++from)
      ASSERT_EQ(emptyLineByLines(text, from), findEmptyLine(text, from))
          << "text #" << round << " from " << from;
  }
}

TEST(TextSearch, EmptyLineEdgeCases) {
  std::string body = std::string(100, 'X') + "\r\n";
  EXPECT_EQ(body.size(), findEmptyLine(body + "\r\nH", 0));
  EXPECT_EQ(body.size(), findEmptyLine(body + "\nH", 0));
  EXPECT_EQ(body.size(), findEmptyLine(body + "\r", 0));       // a CR ends the text
  EXPECT_EQ(std::string::npos, findEmptyLine(body + "\r\r\n", 0));  // a CR inside its line
  EXPECT_EQ(std::string::npos, findEmptyLine("X\r\r\nY", 0));
  EXPECT_EQ(0u, findEmptyLine("\r\nX", 0));
  EXPECT_EQ(std::string::npos, findEmptyLine("X\n", 0));
  EXPECT_EQ(std::string::npos, findEmptyLine("\n", 1));
}

TEST(TextSearch, EdgeCases) {
  EXPECT_EQ(0u, findText("ABC", ""));
  EXPECT_EQ(std::string_view::npos, findText("ABC", "", 4));
  EXPECT_EQ(std::string_view::npos, findText("AB", "ABC"));
  EXPECT_EQ(std::string_view::npos, findText("", "A"));
  std::string longText(100, 'X');
  EXPECT_EQ(100u, findText(longText + "YZ", "YZ"));
  EXPECT_EQ(std::string_view::npos, findText(longText + "YZ", "YZ", 101));
}

}  // namespace
}  // namespace melvo
