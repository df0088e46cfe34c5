// The line a refusal names is the line its row starts on, after quoted
// CSV fields that hold line ends of every kind and after JSON strings
// whose escapes stand for line ends, quotes and backslashes; and the line
// check names in a letter file after a quoted title that holds one.
#include "tool_harness.h"

namespace melvo::testing {
namespace {

struct Break {
  const char* name;
  std::string bytes;  // inside the quotes
  int lines;          // the line ends it holds
};

const Break kBreaks[] = {{"CrLf", "\r\n", 1},        {"Lf", "\n", 1},         {"LoneCr", "\r", 1},
                         {"CrCrLf", "\r\r\n", 2},    {"LfCr", "\n\r", 2},     {"TwoCrLf", "\r\n\r\n", 2},
                         {"CrBeforeQuote", "\r", 1}, {"QuotesAndLf", "\"\"\n\"\"", 1}};

struct LineEnd {
  const char* name;
  std::string bytes;
};
const LineEnd kLineEnds[] = {{"CrLf", "\r\n"}, {"Lf", "\n"}, {"Cr", "\r"}};

class CsvLines : public ::testing::TestWithParam<std::tuple<Break, LineEnd>> {};

TEST_P(CsvLines, ARefusalAfterAQuotedLineEndNamesItsOwnLine) {
  const auto& [inside, end] = GetParam();
  std::string held = std::string(inside.name) == "CrBeforeQuote" ? "TWO" + inside.bytes : "TWO" + inside.bytes + "X";
  std::string rows = "artist_main,artist_second,album,song" + end.bytes;
  rows += "ABBA,,ARRIVAL,\"" + held + "\"" + end.bytes;  // line 2, refused
  rows += "2PAC,,ALBUM,SONG" + end.bytes;                 // refused
  rows += "ABBA,,\"" + held + "\",\"" + held + "\"" + end.bytes;  // two fields with line ends, refused
  rows += "ABBA,,ARRIVAL,FINE" + end.bytes;
  rows += ",,ALBUM,SONG";                                 // refused, no line end
  int second = 3 + inside.lines;
  int third = second + 1;
  int last = third + 2 * inside.lines + 2;
  TestDrive drive;
  ToolRun run = runTool(drive, {"import", "-"}, rows);
  EXPECT_EQ(run.err, "-:2: a tab or a line end in a name or title\n"
                     "-:" + std::to_string(second) + ": the main name does not begin with a letter A to Z\n"
                     "-:" + std::to_string(third) + ": a tab or a line end in a name or title\n"
                     "-:" + std::to_string(last) + ": the main name does not begin with a letter A to Z\n");
  EXPECT_EQ(run.out, "added 1 artist, 1 album, 1 song; 4 rows refused\n");
}

INSTANTIATE_TEST_SUITE_P(Breaks, CsvLines, ::testing::Combine(::testing::ValuesIn(kBreaks), ::testing::ValuesIn(kLineEnds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "In" + std::get<1>(info.param).name;
                         });

// A quote left open runs to the end of the text: it is named on the line
// its row starts on, however many line ends it swallowed.
TEST(CsvLines, AnOpenQuoteIsNamedWhereItsRowStarts) {
  for (const LineEnd& end : kLineEnds) {
    std::string rows = "artist_main,artist_second,album,song" + end.bytes + "ABBA,,ARRIVAL,\"A" + end.bytes +
                       "B\"" + end.bytes + "ABBA,,ARRIVAL,\"OPEN" + end.bytes + "MORE" + end.bytes;
    TestDrive drive;
    ToolRun run = runTool(drive, {"import", "-"}, rows);
    EXPECT_NE(run.err.find("-:4: a double quote is not closed\n"), std::string::npos) << end.name << ": " << run.err;
  }
}

// A letter file's quoted title that holds a line end: check names the
// later findings on the lines the file shows.
TEST(CheckLines, AFindingAfterAQuotedLineEndNamesItsOwnLine) {
  const struct {
    const char* name;
    std::string bytes;
    std::string lineEndFinding;
  } cases[] = {{"CrLf", "\r\n", ""},
               {"Lf", "\n", "A:2: an LF-only line end\n"},
               {"LoneCr", "\r", "A:2: a CR-only line end\n"}};
  for (const auto& c : cases) {
    TestDrive drive;
    drive.writeCatalog({{"A", "ABBA, \r\n\"TWO" + c.bytes + "LINES\",  0\r\nSOS,  0\r\n**AL%**\r\nARRIVAL\r\n\r\n" +
                                  crlf({"ADAMS, ", "Run to you,  0", "**AL%**", ""})}});
    ToolRun run = runTool(drive, {"check"});
    std::string file = drive.root() + "/CATALOG/";
    std::string expected = c.lineEndFinding.empty() ? "" : file + c.lineEndFinding;
    expected += file + "A:2: a title in double quotes: the programs read it up to the next double quote\n";
    expected += file + "A:9: lower-case text that no search can find: Run to you\n";
    EXPECT_EQ(run.out, expected) << c.name;
  }
}

struct Escape {
  const char* name;
  std::string text;  // as written between the quotes
};

const Escape kEscapes[] = {{"Newline", "A\\nB"},           {"Return", "A\\rB"},
                           {"ReturnNewline", "A\\r\\nB"},  {"UnicodeNewline", "A\\u000aB\\u000D"},
                           {"Quote", "A\\\"B"},            {"Backslash", "A\\\\"},
                           {"BackslashThenN", "A\\\\nB"},  {"QuoteAfterBackslash", "A\\\\\\\""},
                           {"Slash", "A\\/B"},             {"Surrogates", "\\ud83c\\udfb5"}};

class JsonLines : public ::testing::TestWithParam<std::tuple<Escape, LineEnd>> {};

std::string artistLine(const std::string& main, const std::string& song) {
  return "{\"main\": \"" + main + "\", \"second\": \"\", \"albums\": [{\"title\": \"AL\", \"songs\": [" + song + "]}]}";
}

// Escapes are no line ends of the file: the refusal after them is on the
// line the file shows it on, whatever ends the file's lines.
TEST_P(JsonLines, ARefusalAfterEscapesNamesItsOwnLine) {
  const auto& [escape, end] = GetParam();
  std::string json = "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [" + end.bytes;
  json += artistLine("ESCAPED", "\"" + escape.text + "\", \"" + escape.text + "\"") + "," + end.bytes;  // line 2
  json += artistLine("NUMBER", "7") + "," + end.bytes;  // line 3: refused
  json += end.bytes;
  json += artistLine("LAST", "[]") + end.bytes + "]}" + end.bytes;  // line 5: refused
  TestDrive drive;
  ToolRun run = runTool(drive, {"import", "-"}, json);
  std::string refusals = run.err.substr(run.err.find("-:3:") == std::string::npos ? 0 : run.err.find("-:3:"));
  EXPECT_EQ(refusals, "-:3: a song is a text\n-:5: a song is a text\n") << run.err;
}

INSTANTIATE_TEST_SUITE_P(Escapes, JsonLines, ::testing::Combine(::testing::ValuesIn(kEscapes), ::testing::ValuesIn(kLineEnds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "In" + std::get<1>(info.param).name;
                         });

// A backup that stops being JSON is named at the line where it stops.
TEST(JsonLines, ABrokenBackupIsNamedAtTheLineItBreaks) {
  for (const LineEnd& end : kLineEnds) {
    std::string json = "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [" + end.bytes +
                       artistLine("A", "\"X\\\"Y\\\\\", \"\\n\"") + "," + end.bytes + end.bytes +
                       artistLine("B", "\"Z\" \"NO COMMA\"") + end.bytes + "]}" + end.bytes;
    TestDrive drive;
    ToolRun run = runTool(drive, {"import", "-"}, json);
    EXPECT_EQ(run.err, "melvo-catalog: -: not valid JSON (line 4)\n") << end.name;
  }
}

}  // namespace
}  // namespace melvo::testing
