/*
 * Checks how a typed artist name is put together, split in two and shortened from its end. The
 * tables build each text through placeMark, which both edits the text and returns the position of
 * the mark; splitTypedArtist and eraseLast need that position, so text, mark and position travel
 * together in one value.
 */
#include "kit/typed_artist.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

// Builds a text as the programs do: characters, and a mark where given.
struct Typed {
  std::string text;
  NameMark mark = NameMark::None;
  size_t markAt = 0;

  Typed& add(const std::string& characters) {
    text += characters;
    return *this;
  }
  Typed& marked(NameMark kind) {
    mark = kind;
    // placeMark may shorten the text before it adds the mark: "SMITH " with a comma becomes
    // "SMITH, ", not "SMITH , ".
    markAt = placeMark(text, kind);
    return *this;
  }
};

TEST(TypedArtist, MarksAndTheSplit) {
  struct Case {
    Typed typed;
    const char* text;
    const char* mainName;
    const char* secondPart;
  } cases[] = {
      {Typed().add("SMITH").marked(NameMark::Comma).add("JOHN"), "SMITH, JOHN", "SMITH", "JOHN"},
      {Typed().add("SMITH ").marked(NameMark::Comma).add("JOHN"), "SMITH, JOHN", "SMITH", "JOHN"},
      {Typed().add("JOHN ").marked(NameMark::DoubleSpace).add("SMITH"), "JOHN  SMITH", "SMITH", "JOHN"},
      {Typed().add("VAN DER ").marked(NameMark::DoubleSpace).add("GRAAF "), "VAN DER  GRAAF ", "GRAAF", "VAN DER"},
      {Typed().add("SMITH").marked(NameMark::Comma), "SMITH, ", "SMITH", ""},
      {Typed().add("ABBA "), "ABBA ", "ABBA", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.typed.text, c.text);
    // The mark decides which side is the main name. "SMITH, JOHN" takes the part before the comma,
    // "JOHN  SMITH" the part after the two spaces; without a mark the whole text counts, less its
    // trailing space.
    ArtistEntry entry = splitTypedArtist(c.typed.text, c.typed.mark, c.typed.markAt);
    EXPECT_EQ(entry.mainName, c.mainName) << c.text;
    EXPECT_EQ(entry.secondPart, c.secondPart) << c.text;
  }
}

TEST(TypedArtist, BackspaceTakesAMarkWhole) {
  struct Case {
    Typed typed;
    const char* left;
    NameMark mark;
  } cases[] = {
      {Typed().add("SMITH").marked(NameMark::Comma), "SMITH", NameMark::None},
      {Typed().add("JOHN ").marked(NameMark::DoubleSpace), "JOHN", NameMark::None},
      {Typed().add("SMITH").marked(NameMark::Comma).add("J"), "SMITH, ", NameMark::Comma},
      {Typed().add("AB"), "A", NameMark::None},
      {Typed(), "", NameMark::None},
  };
  for (Case& c : cases) {
    // One call takes off both characters of a mark and resets it to None. With a J after the comma
    // only the J goes, and the mark stays.
    eraseLast(c.typed.text, c.typed.mark, c.typed.markAt);
    EXPECT_EQ(c.typed.text, c.left);
    EXPECT_EQ(c.typed.mark, c.mark) << c.left;
  }
}

}  // namespace
}  // namespace melvo
