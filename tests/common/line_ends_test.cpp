#include "catalog/line_ends.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace melvo {
namespace {

// The rules byte by byte: a line ends at its first CR or LF; a line start
// after `from` follows a line end (CR LF, CR or LF), and the line is empty
// when it starts with a line end itself.
size_t lineEndByBytes(const std::string& text, size_t from) {
  size_t p = from;
  while (p < text.size() && text[p] != '\r' && text[p] != '\n') ++p;
  return p;
}

size_t emptyLineByLines(const std::string& text, size_t from) {
  for (size_t start = from; start < text.size();) {
    if (isLineEndByte(text[start])) return start;
    size_t end = lineEndByBytes(text, start);
    start = afterLineEnd(text, end);
  }
  return text.size();
}

// Texts long and short enough for each vector loop and its tail, from
// every start.
TEST(LineEnds, VectorSearchesReadAsTheRulesByteByByte) {
  std::mt19937 random(17);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 150);
    for (int i = 0; i < length; ++i) text += "AAAAAB\r\n"[random() % 8];
    for (size_t from = 0; from <= text.size(); ++from) {
      ASSERT_EQ(lineEndByBytes(text, from), lineEndFrom(text, from)) << "text #" << round << " from " << from;
      ASSERT_EQ(emptyLineByLines(text, from), emptyLineFrom(text, from)) << "text #" << round << " from " << from;
    }
  }
}

}  // namespace
}  // namespace melvo
