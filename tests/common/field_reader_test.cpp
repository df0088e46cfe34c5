/*
 * Feeds short texts to a FieldReader and checks the fields, numbers, lines and blocks it gives
 * back. All of these reads advance one position in the text, so a test can mix them and the order
 * of its calls is part of what it checks. An empty optional means that the text is spent, which
 * differs from an empty field.
 */
#include "catalog/field_reader.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

// The loop tests whether there is a field, not whether it has text, so empty fields are collected
// and only the end of the text stops it.
std::vector<std::string> allFields(const std::string& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  while (std::optional<std::string> field = reader.readField()) fields.push_back(*field);
  return fields;
}

TEST(FieldReader, SplitsFieldsAsTheSuiteWritesThem) {
  // Blanks around a field go, but quotes keep blanks, commas and line ends. A bare line end is one
  // empty field, while blanks with nothing after them are none.
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  } cases[] = {
      {"SMITH, JOHN\r\n", {"SMITH", "JOHN"}},
      {"SMITH, \r\nSONG,  12\r\n", {"SMITH", "", "SONG", "12"}},
      {"  A  B  ,C\r\n", {"A  B", "C"}},
      {"\r\n", {""}},
      {"\"  QUOTED, TEXT\"  ,NEXT\r\n", {"  QUOTED, TEXT", "NEXT"}},
      {"\"SPANS\r\nLINES\"\r\nX", {"SPANS\r\nLINES", "X"}},
      {"\"NEVER CLOSED", {"NEVER CLOSED"}},
      {"LF, ONLY\nLINES\n", {"LF", "ONLY", "LINES"}},
      {"LONE\rCR", {"LONE", "CR"}},
      {"NU\0L\r\n", {"NUL"}},
      {"END\r\n\x1a", {"END"}},
      {"NO FINAL LINE END", {"NO FINAL LINE END"}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // The literal in the table stops at its zero byte and arrives as "NU", so the text is built
    // again here with its length of 6 given.
    if (text.find("NU") == 0) text = std::string("NU\0L\r\n", 6);
    EXPECT_EQ(allFields(text), c.fields) << c.text;
  }
}

// Reading the empty second part must use up its own line end and no more, or the song line would
// be lost.
TEST(FieldReader, HeaderWithEmptySecondPartLeavesTheNextLineAlone) {
  FieldReader reader("BACH, \r\nAIR,  3\r\n");
  EXPECT_EQ(reader.readField(), "BACH");
  EXPECT_EQ(reader.readField(), "");
  EXPECT_EQ(reader.readLine(), "AIR,  3");
  EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, IntegerFields) {
  // Digits count up to the first other character, text without any gives 0, and values beyond 16
  // bits stop at the nearest limit: 99999 becomes 32767.
  struct Case {
    std::string text;
    int16_t value;
  } cases[] = {{"  12\r\n", 12}, {" -7 , 3", -7}, {"12AB", 12},  {"ABC", 0},
               {"99999", 32767}, {"-99999", -32768}, {"+5", 5}, {"\r\n", 0}};
  for (const Case& c : cases) {
    FieldReader reader(c.text);
    EXPECT_EQ(reader.readIntegerField(), c.value) << c.text;
  }
  FieldReader list(" 0 ,  7 ,  15 \r\n");
  EXPECT_EQ(list.readIntegerField(), 0);
  EXPECT_EQ(list.readIntegerField(), 7);
  EXPECT_EQ(list.readIntegerField(), 15);
  EXPECT_TRUE(list.atEnd());
  EXPECT_EQ(list.readIntegerField(), std::nullopt);
}

TEST(FieldReader, LinesAndBlocks) {
  // Lines keep their blanks, unlike fields. In "C\r\r\n" the first CR ends the line C, and the CR
  // LF after it is an empty line.
  FieldReader reader("A\r\n  B \nC\r\r\nD");
  EXPECT_EQ(reader.readLine(), "A");
  EXPECT_EQ(reader.readLine(), "  B ");
  EXPECT_EQ(reader.readLine(), "C");
  EXPECT_EQ(reader.readLine(), "");
  EXPECT_EQ(reader.readLine(), "D");
  EXPECT_EQ(reader.readLine(), std::nullopt);

  // A block ends after its empty line. The second skip starts from inside a block, after its
  // header was read; the last finds no empty line, runs to the end and returns false.
  FieldReader blocks("H1, \r\nS,  0\r\n**AL%**\r\n\r\nH2, \nX\n\nH3, \r\nUNENDED");
  EXPECT_TRUE(blocks.skipBlock());
  EXPECT_EQ(blocks.readLine(), "H2, ");
  EXPECT_TRUE(blocks.skipBlock());
  EXPECT_EQ(blocks.readLine(), "H3, ");
  EXPECT_FALSE(blocks.skipBlock());
  EXPECT_TRUE(blocks.atEnd());
}

TEST(FieldReader, HugeLineEnds) {
  std::string line(100 * 1024, 'X');
  FieldReader reader(line + "\r\nNEXT");
  EXPECT_EQ(reader.readField()->size(), line.size());
  EXPECT_EQ(reader.readField(), "NEXT");
}

// A reader over bytes it does not hold takes the same marks off and reads
// the same fields; a moved reader reads on from where it was.
TEST(FieldReader, BorrowedAndMovedReadersReadTheSame) {
  // The literal is split after \xBF because a hex escape would otherwise take in the A and B that
  // follow.
  for (std::string text : {"\xEF\xBB\xBF" "AB, C\r\n\x1a\x1a", "AB, C\r\n", "\x1a"}) {
    FieldReader owned(text);
    FieldReader borrowed(FieldReader::Borrowed{}, text);
    EXPECT_EQ(borrowed.text(), owned.text()) << text;
    EXPECT_EQ(borrowed.readField(), owned.readField()) << text;
    // One field has been read by now, so the moved readers must go on with C and not start over.
    FieldReader movedOwned(std::move(owned));
    FieldReader movedBorrowed(std::move(borrowed));
    EXPECT_EQ(movedBorrowed.readField(), movedOwned.readField()) << text;
    EXPECT_TRUE(movedOwned.atEnd() && movedBorrowed.atEnd()) << text;
  }
  // Text::Part leaves the marks at both ends in place, since a part need not begin or end where
  // the file does.
  std::string part = "\xEF\xBB\xBF" "X\x1a";
  EXPECT_EQ(FieldReader(FieldReader::Borrowed{}, part, FieldReader::Text::Part).text(), part);
}

}  // namespace
}  // namespace melvo
