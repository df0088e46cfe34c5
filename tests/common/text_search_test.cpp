#include "catalog/text_search.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The first of the needle and a NUL byte, also where the needle no longer
// fits after `from`.
TEST(TextSearch, FindsTheNeedleOrANulWhicheverComesFirst) {
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 200);
    for (int i = 0; i < length; ++i) text += random() % 60 == 0 ? '\0' : "AB\r\n"[random() % 4];
    std::string needle;
    int size = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < size; ++i) needle += "AB\r\n"[random() % 4];
    for (size_t from = 0; from <= text.size() + 1; ++from) {
      std::string_view view(text);
      size_t expected = std::min(view.find(needle, from), view.find('\0', from));
      ASSERT_EQ(expected, findTextOrNul(text, needle, from))
          << "text #" << round << " from " << from << " needle " << needle;
    }
  }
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
