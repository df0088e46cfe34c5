// The lines inside a block: what one line is, and that the tools which
// read lines one at a time take them as the readers of a whole body do.
#include "catalog/block_body.h"

#include <gtest/gtest.h>

#include <random>

#include "catalog/line_ends.h"

namespace melvo {
namespace {

const char* kindName(BodyLineKind kind) {
  switch (kind) {
    case BodyLineKind::Song: return "song";
    case BodyLineKind::Marker: return "marker";
    case BodyLineKind::Album: return "album";
    case BodyLineKind::End: return "end";
  }
  return "?";
}

// Puts a line into one string, such as "song|SOS|1" or "marker||0", so that whole lists compare in
// one step and a failure prints readably.
std::string shown(const BodyLine& line) {
  return std::string(kindName(line.kind)) + "|" + line.title + "|" + std::to_string(line.album);
}

// pastMarker decides what a line can be: before the marker a song or the marker itself, after it
// an album or the end. The same "**AL%**" is thus a marker at first and an album title later.
TEST(BlockBody, OneLineReadAlone) {
  // whole says that the line holds exactly one reading. "SOS," is whole with number 0, while "SOS"
  // lacks its number field and "SOS,  1,  2" has a field too many.
  struct Case {
    std::string text;
    bool pastMarker;
    const char* kind;
    std::string title;
    int album;
    bool whole;
  };
  // A number past the range stops at its edge, 99999 giving 32767, and a comma inside quotes turns
  // into a blank, so a quoted "A, B" gives A, two blanks and B.
  const Case cases[] = {
      {"WATERLOO,  0", false, "song", "WATERLOO", 0, true},
      {"  RUN TO YOU  ,   -3  ", false, "song", "RUN TO YOU", -3, true},
      {"SOS", false, "song", "SOS", 0, false},
      {"SOS,", false, "song", "SOS", 0, true},
      {"SOS,  1,", false, "song", "SOS", 1, false},
      {"\"A,B\"  ", false, "song", "A B", 0, false},
      {"SOS,  1,  2", false, "song", "SOS", 1, false},
      {"SOS,  99999", false, "song", "SOS", 32767, true},
      {"\"A, B\",  2", false, "song", "A  B", 2, true},
      {"", false, "end", "", 0, false},
      {"**AL%**", false, "marker", "", 0, true},
      {"**AL%**  ", false, "marker", "", 0, true},
      {"\t**AL%**", false, "marker", "", 0, true},
      {"\"**AL%** \"", false, "marker", "", 0, true},
      {std::string("**AL\0%**", 8), false, "marker", "", 0, true},
      {"**AL%**, 3", false, "marker", "", 0, false},
      {"**AL%** X", false, "song", "**AL%** X", 0, false},
      {"**AL%**", true, "album", "**AL%**", 0, true},
      {"  RECKLESS  ", true, "album", "RECKLESS", 0, true},
      {"A,B", true, "album", "A", 0, false},
      {"\"  \"", true, "album", "", 0, true},
      {"", true, "end", "", 0, true},
      {"   ", true, "end", "", 0, true},
      {",", true, "end", "", 0, true},
      {"\"", true, "end", "", 0, false},
      {"\"OPEN", true, "album", "OPEN", 0, false},
  };
  for (const Case& c : cases) {
    LineReading reading = readBodyLine(c.text, c.pastMarker);
    EXPECT_STREQ(kindName(reading.line.kind), c.kind) << c.text;
    EXPECT_EQ(reading.line.title, c.title) << c.text;
    EXPECT_EQ(reading.line.album, c.album) << c.text;
    EXPECT_EQ(reading.whole, c.whole) << c.text;
    // readsAsMarker is not told what came before, so it is held against the reading only where a
    // marker may still come.
    if (!c.pastMarker) {
      EXPECT_EQ(readsAsMarker(c.text), reading.line.kind == BodyLineKind::Marker) << c.text;
    }
  }
}

TEST(BlockBody, ReaderPassesOverEmptyAlbumsAndStopsAtTheEnd) {
  // The quoted blanks after ABBA are passed over, but the empty line ends the body, so AFTER is
  // not given, even when next is called again.
  std::string body = "SOS,  1\r\n**AL%**\r\nABBA\r\n\"  \"\r\nARRIVAL\r\n\r\nAFTER\r\n";
  FieldReader reader(body, FieldReader::Text::Part);
  BodyLineReader lines(reader);
  std::vector<std::string> read;
  for (BodyLine line; lines.next(line);) read.push_back(shown(line));
  EXPECT_EQ(read, (std::vector<std::string>{"song|SOS|1", "marker||0", "album|ABBA|0", "album|ARRIVAL|0"}));
  BodyLine after;
  EXPECT_FALSE(lines.next(after));
}

// Bodies of random lines: line by line, as the check and the album rename
// read them, they give what the body's reader gives wherever each line
// holds one reading.
TEST(BlockBody, LinesOneByOneReadAsTheWholeBody) {
  const std::vector<std::string> pieces = {"A", "B", " ", "\t", ",", ",  1", ", -2",
                                           "**AL%**", "*", std::string(1, '\0'), "12", "SONG", "\x90", "\""};
  const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
  std::mt19937 random(29);
  int compared = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string body;
    int lineCount = static_cast<int>(random() % 8);
    for (int l = 0; l < lineCount; ++l) {
      int length = static_cast<int>(random() % 5);
      for (int i = 0; i < length; ++i) body += pieces[random() % pieces.size()];
      body += ends[random() % ends.size()];
    }
    std::vector<std::string> byLines;
    // readBodyLine sees one line at a time, so the loop has to remember for it whether the marker
    // has gone by.
    bool pastMarker = false, oneReadingALine = true;
    TextLine line;
    for (size_t pos = 0; nextLine(body, pos, body.size(), line);) {
      LineReading reading = readBodyLine(line.text, pastMarker);
      BodyLineKind kind = reading.line.kind;
      // Noted before the break, so that an ending line without exactly one reading, such as a lone
      // quote, also rules the body out.
      oneReadingALine = oneReadingALine && reading.whole;
      if (kind == BodyLineKind::End) break;
      pastMarker = pastMarker || kind == BodyLineKind::Marker;
      // Left out here because BodyLineReader passes over albums without a title.
      if (kind == BodyLineKind::Album && reading.line.title.empty()) continue;
      byLines.push_back(shown(reading.line));
    }
    // Where a line lacks a field or has one too many, the two ways of reading may part, so the
    // body is not compared.
    if (!oneReadingALine) continue;
    FieldReader reader(body, FieldReader::Text::Part);
    BodyLineReader lines(reader);
    std::vector<std::string> whole;
    for (BodyLine read; lines.next(read);)
      whole.push_back(shown(read));
    ++compared;
    ASSERT_EQ(byLines, whole) << "round " << round << ": " << body;
  }
  // Makes sure the skip above leaves enough bodies for the test to mean something.
  EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace melvo
