/*
 * Feeds scripted keystrokes one by one to typeCharacter and checks the text and mark that build up
 * in a TypedText. The mark records which separator was typed, a comma or two blanks, and
 * splitArtist later relies on it to tell the main name from the second part. The flag passed with
 * each key selects the artist field or the song field, since a comma is taken only in the former.
 */
#include "album_editor/typed_text.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

// Types every character of `keys` ('\b' for Backspace) and reports the
// last outcome.
Typing typeAll(TypedText& typed, const std::string& keys, bool artistField) {
  Typing last = Typing::Ignored;
  // The cast keeps bytes above 127 from turning negative where char is signed. With no keys at all
  // the result stays Ignored.
  for (char c : keys) last = typeCharacter(typed, static_cast<unsigned char>(c), artistField);
  return last;
}

struct TypingCase {
  const char* name;
  const char* keys;
  bool artistField;
  const char* text;
  TypedText::Mark mark;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypingCase; failures then print the case name instead of raw bytes.
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, LeavesTheText) {
  const TypingCase& c = GetParam();
  TypedText typed;
  typeAll(typed, c.keys, c.artistField);
  EXPECT_EQ(typed.text, c.text);
  EXPECT_EQ(typed.mark, c.mark);
}

using Mark = TypedText::Mark;
// A comma is stored as comma and blank, after dropping a blank before it: "XYZ ,ABC" becomes "XYZ,
// ABC". Backspace right after a mark removes both its characters and resets the mark, so another
// one may follow. Once a mark is set, a further pair of blanks shrinks to one: "A  B  C" leaves "A
// B C".
INSTANTIATE_TEST_SUITE_P(
    Keys, TypingTest,
    ::testing::Values(
        TypingCase{"LowerCaseTurnsUpper", "abc", false, "ABC", Mark::None},
        TypingCase{"NothingButLettersBegins", "1' ,\b\rA", true, "A", Mark::None},
        TypingCase{"DigitsAndApostrophe", "ROCK'N 2", false, "ROCK'N 2", Mark::None},
        TypingCase{"CommaIgnoredInSongField", "A,B", false, "AB", Mark::None},
        TypingCase{"CommaMarkTakesTrailingBlank", "XYZ ,ABC", true, "XYZ, ABC", Mark::Comma},
        TypingCase{"SecondCommaIgnored", "XYZ,A,B", true, "XYZ, AB", Mark::Comma},
        TypingCase{"DoubleSpaceMark", "ABC  XYZ", true, "ABC  XYZ", Mark::DoubleSpace},
        TypingCase{"SecondDoubleSpaceIgnored", "A  B  C", true, "A  B C", Mark::DoubleSpace},
        TypingCase{"CommaAfterDoubleSpaceIgnored", "A  B,C", true, "A  BC", Mark::DoubleSpace},
        TypingCase{"DoubleSpaceInSongFieldKept", "A  B", false, "A  B", Mark::DoubleSpace},
        TypingCase{"BackspaceTakesCommaMarkWhole", "XYZ,\b", true, "XYZ", Mark::None},
        TypingCase{"BackspaceTakesDoubleSpaceWhole", "AB  \b", true, "AB", Mark::None},
        TypingCase{"NewMarkAfterBackspace", "XYZ,\b  Q", true, "XYZ  Q", Mark::DoubleSpace},
        TypingCase{"BackspaceOneCharacter", "ABC\b\b", false, "A", Mark::None},
        TypingCase{"OtherCharactersIgnored", "A.-&/\"B", true, "AB", Mark::None}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(TypingTest, EnterOnlyWithText) {
  TypedText typed;
  EXPECT_EQ(typeCharacter(typed, '\r', false), Typing::Ignored);
  typeCharacter(typed, 'A', false);
  EXPECT_EQ(typeCharacter(typed, '\r', false), Typing::Enter);
}

TEST(TypingTest, CharacterPastTheLimitActsAsEnter) {
  TypedText typed;
  typeAll(typed, std::string(52, 'A'), false);
  EXPECT_EQ(typeCharacter(typed, 'B', false), Typing::Enter);
  EXPECT_EQ(typeCharacter(typed, '7', false), Typing::Enter);
  EXPECT_EQ(typed.text, std::string(52, 'A'));
  // The marks are added without that test.
  EXPECT_EQ(typeCharacter(typed, ',', true), Typing::Changed);
  // 52 letters plus the comma and its blank make 54, so code that uses the text must allow for
  // more than 52 characters.
  EXPECT_EQ(typed.text.size(), 54u);
}

TEST(SplitArtistTest, BothMarksGiveMainNameAndSecondPart) {
  struct Case {
    const char* keys;
    const char* mainName;
    const char* secondPart;
  };
  // After a comma the second part follows the main name; after two blanks it comes first. "ABC X
  // Y Z " therefore splits into main name "Y Z" and second part "ABC X": single blanks inside a
  // part stay, the one at the end goes.
  for (const Case& c : {Case{"XYZ, ABC", "XYZ", "ABC"}, Case{"ABC  XYZ", "XYZ", "ABC"},
                        Case{"BEATLES, THE", "BEATLES", "THE"}, Case{"ABBA", "ABBA", ""},
                        Case{"ABBA ", "ABBA", ""}, Case{"XYZ,", "XYZ", ""},
                        Case{"ABC X  Y Z ", "Y Z", "ABC X"}}) {
    TypedText typed;
    typeAll(typed, c.keys, true);
    ArtistName name = splitArtist(typed);
    EXPECT_EQ(name.mainName, c.mainName) << c.keys;
    EXPECT_EQ(name.secondPart, c.secondPart) << c.keys;
  }
}

}  // namespace
}  // namespace melvo
