#include "editor/typed_name.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

// Types each character; '\b' is Backspace. Returns the keys refused.
int typeInto(TypedName& name, const std::string& keys) {
  int refused = 0;
  for (char c : keys)
    if (name.input(static_cast<unsigned char>(c)) == TypedName::Outcome::Refused) ++refused;
  return refused;
}

TEST(TypedName, EntryRules) {
  struct Case {
    const char* keys;
    const char* text;
    int refused;
  } cases[] = {
      {"smith,john", "SMITH, JOHN", 0},
      {"smith ,john", "SMITH, JOHN", 0},      // the blank before the comma goes
      {"john  smith", "JOHN  SMITH", 0},
      {"9abc", "ABC", 0},                     // a digit cannot come first
      {" abc", "ABC", 0},                     // nor a blank
      {",abc", "ABC", 1},                     // nor a comma: it beeps
      {"a1 2", "A1 2", 0},
      {"a,b,c", "A, BC", 1},                  // a second comma
      {"a  b,c", "A  BC", 1},                 // a comma after the double blank
      {"a,b  c", "A, B C", 1},                // a double blank after the comma
      {"a   b", "A  B", 1},                   // a third blank
      {"ab-c.d", "ABCD", 0},                  // other keys are ignored
      {"smith,\b\bx", "SMITX", 0},            // Backspace takes ", " at once
      {"john  \bx", "JOHNX", 0},              // and the double blank
      {"ab\b\b\b", "", 0},
  };
  for (const Case& c : cases) {
    TypedName name;
    int refused = typeInto(name, c.keys);
    EXPECT_EQ(name.text, c.text) << c.keys;
    EXPECT_EQ(refused, c.refused) << c.keys;
  }
}

TEST(TypedName, FiftyCharactersAtMost) {
  TypedName name;
  EXPECT_EQ(typeInto(name, std::string(50, 'A')), 0);
  EXPECT_EQ(typeInto(name, "B"), 1);
  EXPECT_EQ(name.text.size(), 50u);
}

TEST(TypedName, SeparatorsRefusedFrom48Characters) {
  TypedName name;
  typeInto(name, std::string(47, 'A'));
  EXPECT_EQ(typeInto(name, ","), 0);  // 47 characters take the comma
  EXPECT_EQ(name.text.size(), 49u);

  TypedName longer;
  typeInto(longer, std::string(48, 'A'));
  EXPECT_EQ(typeInto(longer, ","), 1);
  typeInto(longer, " ");
  EXPECT_EQ(typeInto(longer, " "), 1);
  EXPECT_EQ(longer.text, std::string(48, 'A') + " ");
}

TEST(TypedName, SplitsIntoMainNameAndSecondPart) {
  struct Case {
    const char* keys;
    const char* mainName;
    const char* secondPart;
  } cases[] = {
      {"smith,john", "SMITH", "JOHN"},
      {"john  smith", "SMITH", "JOHN"},
      {"abba", "ABBA", ""},
      {"beatles,the", "BEATLES", "THE"},
      {"smith,", "SMITH", ""},
      {"smith,john ", "SMITH", "JOHN"},  // no blank at the end of a part
      {"van der  graaf", "GRAAF", "VAN DER"},
  };
  for (const Case& c : cases) {
    TypedName name;
    typeInto(name, c.keys);
    ArtistEntry entry = name.split();
    EXPECT_EQ(entry.mainName, c.mainName) << c.keys;
    EXPECT_EQ(entry.secondPart, c.secondPart) << c.keys;
  }
}

TEST(TypedName, OnlyLettersStartAFileableMainName) {
  EXPECT_TRUE(fileableMainName("A"));
  EXPECT_TRUE(fileableMainName("ZZ TOP"));
  EXPECT_FALSE(fileableMainName(""));
  EXPECT_FALSE(fileableMainName("2PAC"));
}

}  // namespace
}  // namespace melvo
