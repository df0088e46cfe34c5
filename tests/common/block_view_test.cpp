// The whole-catalog block views against the reader: on plain blocks and
// on random bytes, every song and album they give is what readBlockBody
// gives.
#include <gtest/gtest.h>

#include <random>

#include "catalog/block_view.h"
#include "catalog/letter_reading.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

// Compares the plain view of each block the walker gives with what the
// reader makes of it; counts the plain blocks.
void expectSameAsReaders(const std::string& text, int& plain) {
  BlockWalker walker(text);
  BlockSpan span;
  while (walker.next(span)) {
    BlockView view;
    std::string body = walker.body(span);
    if (!readPlainBlockBody(body, view)) continue;
    ++plain;
    FieldReader bodyReader(body, FieldReader::Text::Part);
    ArtistRecord record;
    readBlockBody(bodyReader, record);
    ASSERT_EQ(static_cast<int>(view.songs.size()), record.songCount) << body;
    for (int i = 0; i < record.songCount; ++i) {
      EXPECT_EQ(view.songs[i].title, record.songs[i].title) << body;
      EXPECT_EQ(view.songs[i].album, record.songs[i].album) << body;
      if (view.songs[i].ascii) {
        for (char c : view.songs[i].title) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << body;
      }
    }
    ASSERT_EQ(static_cast<int>(view.albums.size()), record.lastAlbum + 1) << body;
    for (int j = 0; j <= record.lastAlbum; ++j) {
      EXPECT_EQ(view.albums[j], record.albums[j]) << body;
      if (view.asciiAlbums) {
        for (char c : view.albums[j]) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << body;
      }
    }
  }
}

TEST(BlockView, PlainBlocksReadAsTheReadersReadThem) {
  std::string blocks = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", "",
                             "ADAMS, BRYAN", "  RUN TO YOU  ,   -3  ", "**AL%**  ", "  RECKLESS  ", "",
                             "NOBODY, ", "**AL%**", "", "EMPTY, ", "ONE,", "**AL%**", "A", "   ", "B", "",
                             // album numbers of any length, as a hand edit may leave them
                             "LONG, ", "ONE,  3333333333333", "TWO,  -99999", "THREE,  12345", "**AL%**", "X", ""});
  int plain = 0;
  expectSameAsReaders(blocks, plain);
  EXPECT_EQ(plain, 5);
  std::string lf = blocks;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
  expectSameAsReaders(lf, plain);
  EXPECT_EQ(plain, 10);
  BlockView view;
  ASSERT_TRUE(readPlainBlockBody(crlf({"SOS,  1", "**AL%**", "ABBA", ""}), view));
  EXPECT_EQ(view.songs.size(), 1u);
  // What the readers treat apart is left to them.
  for (const char* odd : {"\"SOS\",  1\r\n**AL%**\r\n\r\n", "S\tOS,  1\r\n**AL%**\r\n\r\n", "SOS,  1,  2\r\n**AL%**\r\n\r\n",
                          "SOS\r\n**AL%**\r\n\r\n", "SOS,  1 X\r\n**AL%**\r\n\r\n", "SOS,  1\r\n**AL%**\r\nA,B\r\n\r\n",
                          "SOS,  1\r**AL%**\r\n\r\n", "SOS,  1\r\n**AL%**\r\nABBA"})
    EXPECT_FALSE(readPlainBlockBody(odd, view)) << odd;
}

// The readers take a marker line by its first field: after a comma on it
// they read an album, which no plain view holds.
TEST(BlockView, MarkerLineWithACommaIsLeftToTheReaders) {
  BlockView view;
  EXPECT_FALSE(readPlainBlockBody(crlf({"**AL%**, 3", "**AL%**", ""}), view));
  int plain = 0;
  expectSameAsReaders(crlf({"ABBA, ", "SOS,  1", "**AL%**,  3", "**AL%**", "ABBA", ""}), plain);
  EXPECT_EQ(plain, 0);
}

TEST(BlockView, RandomBytesReadAsTheReadersReadThem) {
  const std::vector<std::string> pieces = {"A", "B", " ", ",", "\"", "\r\n", "\n", "\r", "\t", std::string(1, '\0'),
                                           "**AL%**", ",  1", ", -2", "12", "SONG", "\r\n\r\n",
                                           "SONG,  1\r\n", "**AL%**\r\n", "ALBUM\r\n", "\x7F", "\x90", "\x01",
                                           "A LONGER SONG TITLE", ",  12345", ", 99999"};
  std::mt19937 random(17);
  int plain = 0;
  for (int round = 0; round < 6000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    expectSameAsReaders(text, plain);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
  EXPECT_GT(plain, 100);
}

// Blocks of the usual shape whose lines have every length, short and past
// 64 bytes, so that line ends and commas fall anywhere in the pieces the
// view looks at, with numbers in the forms the readers take.
TEST(BlockView, PlainBlocksOfEveryLineLengthReadAsTheReadersReadThem) {
  const char* const numbers[] = {",  0", ",  7", ",  12", ", 3", ",-2", ", +4", ",  123", ",  5 ", ",  40000"};
  std::mt19937 random(29);
  int plain = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string end = random() % 3 ? "\r\n" : "\n";
    auto title = [&] {
      std::string text;
      int words = 1 + static_cast<int>(random() % 12);
      for (int w = 0; w < words; ++w) text += (w ? " " : "") + std::string(1 + random() % 9, "LOVE'S\x90" "A1"[random() % 9]);
      return text;
    };
    std::string text = "ARTIST, " + title() + end;
    int songs = static_cast<int>(random() % 12);
    for (int i = 0; i < songs; ++i) text += title() + numbers[random() % 9] + end;
    text += std::string(kAlbumMarker) + end;
    int albums = static_cast<int>(random() % 6);
    for (int i = 0; i < albums; ++i) text += title() + end;
    text += end;
    expectSameAsReaders(text, plain);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
  EXPECT_GT(plain, 1900);
}

// One blank at the start or end of one field of a block, wherever it falls
// in the pieces the view looks at (first or last byte of one, next to a
// line end or comma in the piece before or after): it is trimmed as the
// readers trim it, though no other field of the block needs trimming.
TEST(BlockView, ASingleBlankAtAFieldsEdgeIsTrimmedWhereverItFalls) {
  std::mt19937 random(31);
  int plain = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string end = random() % 2 ? "\r\n" : "\n";
    int songs = static_cast<int>(random() % 8), albums = 1 + static_cast<int>(random() % 5);
    int padded = static_cast<int>(random() % (songs + albums));
    bool before = random() % 2 != 0;
    auto title = [&](int index) {
      std::string text(1 + random() % 70, "ABC'9"[random() % 5]);
      if (index == padded) text = before ? " " + text : text + " ";
      return text;
    };
    std::string text = "ARTIST, " + end;
    for (int i = 0; i < songs; ++i) text += title(i) + ",  " + std::to_string(random() % 5) + end;
    text += std::string(kAlbumMarker) + end;
    for (int i = 0; i < albums; ++i) text += title(songs + i) + end;
    text += end;
    expectSameAsReaders(text, plain);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
  EXPECT_GT(plain, 3900);
}

}  // namespace
}  // namespace melvo::testing
