// The shipped help files: every topic a program asks for is there, and
// every topic fits the window and the index.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "catalog/field_reader.h"
#include "support/help_screen.h"

namespace melvo::testing {
namespace {

// Checks the help files in the source tree in two ways: topicsOf parses their text and tests it
// against the limits of the window and the index box, and the viewer and the index are run on a
// copy written to the test drive. The tests loop over the table from helpFiles, so a new help file
// or a newly requested topic needs only an entry there. The parser and the screens must agree on
// what a marker is and which lines are shown, because the screen tests work out their expected
// rows from topicsOf.
struct HelpFileCase {
  const char* source;  // in the source tree
  const char* onDrive;
  HelpFile file;
  std::vector<std::string> asked;  // topics the programs ask for
};

const std::vector<HelpFileCase>& helpFiles() {
  static const std::vector<HelpFileCase> cases = {
      {"data/MELVO.HLP", "MELVO/MELVO.HLP", HelpFile::Melvo,
       {"ENTER YOUR DATA", "COMMAND MODE", "ARTIST LIST", "ALBUM LIST", "SONG LIST BY ALBUM", "LIST ALL SONGS",
        "ARTIST LIST BY SONG", "ALL SONGS BY ALBUM", "KEY WORD SEARCH", "CHANGE COLORS"}},
      {"data/KATLOG.HLP", "MELVO/KATLOG.HLP", HelpFile::Katlog,
       {"ARTIST LIST", "RENAME ARTIST", "SONG LIST", "ALBUM EDIT", "ALBUM EDIT PROMPT", "ALBUM ADD/RENAME",
        "ALBUM EDITOR", "RENAME ALBUM (VAREX)"}},
  };
  return cases;
}

// Topic name -> its shown lines, in file order of the markers.
std::vector<std::pair<std::string, std::vector<std::string>>> topicsOf(const std::string& text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> topics;
  FieldReader reader(text);
  while (std::optional<std::string> line = reader.readLine()) {
    if (line->size() >= 2 && line->compare(0, 2, "**") == 0) {
      // Five characters is the shortest marker, as in "**X**"; below that the two pairs of
      // asterisks would overlap or enclose no name.
      bool marker = line->size() >= 5 && line->compare(line->size() - 2, 2, "**") == 0;
      EXPECT_TRUE(marker) << "a line starting with ** that is no marker: " << *line;
      // "**SONG LIST**" has 13 characters, so substr(2, 9) gives the name. For a bare "**" the
      // count wraps to a huge value, which substr cuts to the end of the line, giving an empty
      // name after the failed expectation.
      topics.push_back({line->substr(2, line->size() - 4), {}});
    } else if (!topics.empty() && !line->empty()) {
      // Text before the first marker and empty lines are dropped, as the window does, so the size
      // of this list is the number of rows shown.
      topics.back().second.push_back(*line);
    }
  }
  return topics;
}

TEST(HelpFiles, AreDosTextInPrintableCodePage437) {
  for (const HelpFileCase& c : helpFiles()) {
    std::string text = sourceFile(c.source);
    // Without this stop, size() - 2 would wrap on a shorter text and substr would throw.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << c.source;
    for (size_t i = 0; i < text.size(); ++i) {
      // Where char is signed, bytes from 128 up would be negative and fail the test for 32 and
      // above.
      unsigned char ch = static_cast<unsigned char>(text[i]);
      if (ch == '\r') {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << c.source << " byte " << i;
      } else if (ch == '\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << c.source << " byte " << i;
      } else {
        EXPECT_TRUE(ch >= 32 && ch != 127) << c.source << " byte " << i << " is " << int(ch);
      }
    }
  }
}

TEST(HelpFiles, EveryTopicFitsTheWindowAndTheIndex) {
  for (const HelpFileCase& c : helpFiles()) {
    auto topics = topicsOf(sourceFile(c.source));
    // Nineteen topics keep the whole index box on the screen.
    EXPECT_LE(topics.size(), 19u) << c.source;
    std::map<std::string, int> seen;
    for (const auto& [name, lines] : topics) {
      ++seen[name];
      // The box is 39 columns wide inside and " A. " takes four, which leaves 35 for the name.
      EXPECT_LE(name.size(), 35u) << name;
      EXPECT_FALSE(lines.empty()) << c.source << ": " << name << " has no text";
      // Text rows run from 3 to 23, with the bar in row 24 and the border in row 25.
      EXPECT_LE(lines.size(), 21u) << c.source << ": " << name;
      for (const std::string& line : lines) EXPECT_LE(line.size(), 76u) << c.source << ": " << line;
    }
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << c.source << ": " << name << " twice";
    for (const std::string& asked : c.asked) EXPECT_EQ(seen.count(asked), 1u) << c.source << ": " << asked;
  }
}

TEST(HelpFiles, ViewerShowsEveryAskedTopic) {
  for (const HelpFileCase& c : helpFiles()) {
    std::string text = sourceFile(c.source);
    std::map<std::string, size_t> shownLines;
    for (const auto& [name, lines] : topicsOf(text)) shownLines[name] = lines.size();
    for (const std::string& topic : c.asked) {
      HelpScreen s;
      s.drive.write(c.onDrive, text);
      s.platform.key("x");
      ASSERT_TRUE(s.run([&] { showHelpTopic(s.kit, c.file, topic); })) << topic;
      EXPECT_EQ(s.platform.beeps(), 0) << topic;
      // Text starts in row 3 and the bar follows it directly: three lines put it in row 6.
      int bar = 3 + static_cast<int>(shownLines[topic]);
      EXPECT_EQ(s.row(bar, 25, 53), "<<Press any key to continue>>") << topic;
      EXPECT_EQ(s.row(2, centreColumn(static_cast<int>(topic.size()) + 10), 78).substr(0, topic.size() + 10),
                " Help on " + topic + " ")
          << topic;
    }
  }
}

TEST(HelpFiles, IndexListsEveryTopicOnTheScreen) {
  for (const HelpFileCase& c : helpFiles()) {
    std::string text = sourceFile(c.source);
    auto topics = topicsOf(text);
    HelpScreen s;
    s.drive.write(c.onDrive, text);
    s.platform.key("\x1b");
    ASSERT_TRUE(s.run([&] { chooseHelpTopic(s.kit, c.file); }));
    std::vector<std::string> listed;
    for (size_t k = 0; k < topics.size(); ++k) {
      // The name starts in column 25, after the border, a blank, the letter, the dot and a blank.
      std::string row = s.row(6 + static_cast<int>(k), 25, 59);
      // On a blank row npos + 1 wraps to 0, so the entry becomes an empty string.
      listed.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    std::vector<std::string> names;
    for (const auto& topic : topics) names.push_back(topic.first);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(listed, names) << c.source;
    // With 19 topics this is row 25, the last of the screen. Finding the corner here also shows
    // that nothing is listed after the last topic.
    int bottom = 6 + static_cast<int>(topics.size());
    EXPECT_EQ(s.row(bottom, 20, 20), std::string(1, static_cast<char>(glyph::kDBottomLeft))) << c.source;
  }
}

}  // namespace
}  // namespace melvo::testing
