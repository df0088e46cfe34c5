// The whole-catalog block views against the readers: on plain blocks and
// on random bytes, the block spans and every song and album they give are
// what readHeader, skipBlock and readBlockBody give.
#include <gtest/gtest.h>

#include <random>

#include "common/block_view.h"
#include "common/letter_files.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

// Compares the two ways through one letter file; counts the plain blocks.
void expectSameAsReaders(const std::string& text, int& plain) {
  FieldReader reader(text);
  BlockSpan span;
  size_t pos = 0;
  while (!reader.atEnd()) {
    size_t begin = reader.position();
    std::optional<BlockHeader> header = readHeader(reader);
    ASSERT_TRUE(header);
    size_t bodyBegin = reader.position();
    reader.skipBlock();
    ASSERT_TRUE(nextBlockSpan(text, pos, span));
    ASSERT_EQ(span.begin, begin);
    ASSERT_EQ(span.bodyBegin, bodyBegin);
    ASSERT_EQ(span.end, reader.position());
    FieldReader line{std::string(span.headerLine) + "\n"};
    std::optional<BlockHeader> fromLine = readHeader(line);
    EXPECT_EQ(fromLine->mainName, header->mainName);
    EXPECT_EQ(fromLine->secondPart, header->secondPart);
    pos = span.end;

    BlockView view;
    std::string_view body = std::string_view(text).substr(span.bodyBegin, span.end - span.bodyBegin);
    if (!readPlainBlockBody(body, view)) continue;
    ++plain;
    FieldReader bodyReader{std::string(body)};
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
    for (int j = 0; j <= record.lastAlbum; ++j) EXPECT_EQ(view.albums[j], record.albums[j]) << body;
  }
  EXPECT_FALSE(nextBlockSpan(text, pos, span));
}

TEST(BlockView, PlainBlocksReadAsTheReadersReadThem) {
  std::string blocks = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", "",
                             "ADAMS, BRYAN", "  RUN TO YOU  ,   -3  ", "**AL%**  ", "  RECKLESS  ", "",
                             "NOBODY, ", "**AL%**", "", "EMPTY, ", "ONE,", "**AL%**", "A", "   ", "B", ""});
  int plain = 0;
  expectSameAsReaders(blocks, plain);
  EXPECT_EQ(plain, 4);
  std::string lf = blocks;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
  expectSameAsReaders(lf, plain);
  EXPECT_EQ(plain, 8);
  BlockView view;
  ASSERT_TRUE(readPlainBlockBody(crlf({"SOS,  1", "**AL%**", "ABBA", ""}), view));
  EXPECT_EQ(view.songs.size(), 1u);
  // What the readers treat apart is left to them.
  for (const char* odd : {"\"SOS\",  1\r\n**AL%**\r\n\r\n", "S\tOS,  1\r\n**AL%**\r\n\r\n", "SOS,  1,  2\r\n**AL%**\r\n\r\n",
                          "SOS\r\n**AL%**\r\n\r\n", "SOS,  1 X\r\n**AL%**\r\n\r\n", "SOS,  1\r\n**AL%**\r\nA,B\r\n\r\n",
                          "SOS,  1\r**AL%**\r\n\r\n", "SOS,  1\r\n**AL%**\r\nABBA"})
    EXPECT_FALSE(readPlainBlockBody(odd, view)) << odd;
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

}  // namespace
}  // namespace melvo::testing
