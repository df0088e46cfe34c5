// check over hand-damaged catalogs: each state the programs would misread
// is named by its file, line and cause; a repair keeps every artist, album
// and song, and leaves only what it cannot mend (then exit status 2).
#include <set>

#include "tool_harness.h"

namespace melvo::testing {
namespace {

// Writes small damaged catalogs byte by byte, runs the catalog tool on them and compares its
// report with the expected lines. Each case goes through an export, a check, a repair, a second
// export and a second check, in that order on one drive. The two exports are boiled down to sets
// of artists, albums and songs, and the sets must be equal, which is how a loss caused by the
// repair shows up. A second test looks at the bytes a moved block leaves in the letter files and
// in DFE.
struct Held {
  std::set<std::string> artists, albums, songs;
  bool operator==(const Held&) const = default;
};

void PrintTo(const Held& held, std::ostream* out) {
  *out << held.artists.size() << " artists, " << held.albums.size() << " albums, " << held.songs.size() << " songs";
}

// What the export shows, counted as (artist), (artist, album) and
// (artist, album, song); the fixtures hold no quoted fields.
Held heldBy(const TestDrive& drive) {
  Held held;
  std::string csv = runTool(drive, {"export"}).out;
  size_t at = csv.find("\r\n") + 2;
  for (size_t end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string row = csv.substr(at, end - at);
    // Both exports are raised to upper case because a repair turns sos into SOS, which is no loss.
    // In the default C locale toupper leaves the two UTF-8 bytes of a sharp s as they are, so the
    // next line spells it SS.
    for (char& c : row) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (size_t sharp; (sharp = row.find("\xC3\x9F")) != std::string::npos;) row.replace(sharp, 2, "SS");
    // ZAPPA,FRANK,HOT RATS,PEACHES EN REGALIA is cut at its second and third comma: the artist
    // keeps both name parts, and the song takes all that is left.
    size_t a = row.find(','), b = row.find(',', a + 1), c = row.find(',', b + 1);
    std::string artist = row.substr(0, b), album = row.substr(b + 1, c - b - 1), song = row.substr(c + 1);
    held.artists.insert(artist);
    // A row may carry an artist alone or an album without a song; an empty field adds nothing to
    // its set.
    if (!album.empty()) held.albums.insert(artist + "|" + album);
    if (!song.empty()) held.songs.insert(artist + "|" + album + "|" + song);
  }
  return held;
}

const std::string kZappa = crlf({"ZAPPA, FRANK", "PEACHES EN REGALIA,  0", "**AL%**", "HOT RATS", ""});
const std::string kFlo = crlf({"FLOYD, PINK", "TIME,  0", "**AL%**", "THE DARK SIDE OF THE MOON", ""});
const std::string kAbba = crlf({"ABBA, ", "SOS,  0", "**AL%**", "ABBA", ""});

// Builds 150 blocks of three lines with names such as Z0 and Z149, without songs or albums. 150 is
// the most blocks the programs see in one letter file, so a block moved here would be the 151st.
std::string fullLetter(char letter) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += crlf({std::string(1, letter) + std::to_string(i) + ", ", "**AL%**", ""});
  return text;
}

TEST(CheckDamage, EachStateIsFoundByFileLineAndCauseAndRepairedWithNothingLost) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // CATALOG/NAME, bytes
    std::vector<std::string> findings;                      // NAME:LINE: text
    std::vector<std::string> remaining;  // what check still finds after the repair
  };
  const std::string misfiled = "the artist ZAPPA, FRANK belongs in the letter file Z: the programs list it and cannot open it";
  const std::string outOfStep = "a song line without an album number: the programs read the lines after it out of step";
  const std::string quoted = "a title in double quotes: the programs read it up to the next double quote";
  const std::string comma = "an album title holds a comma: the programs read it as two albums";
  const std::string noMarker = "no **AL%** line: the programs read the block's albums as songs";
  // substr(14) drops ZAPPA, FRANK and its CR LF, 12 + 2 bytes, so that the lower-case header takes
  // its place. In the merge case both blocks hold PEACHES EN REGALIA on HOT RATS, numbered 0 in
  // one and 1 in the other, so the union is what Z already holds. Writing M/X makes M a directory.
  const std::vector<Case> cases = {
      {"block in another letter's file, its own not there", {{"DFE", "F\r\n"}, {"F", kFlo + kZappa}},
       {"F:6: " + misfiled}, {}},
      {"block in another letter's file, merged with the artist there",
       {{"DFE", "F\r\nZ\r\n"}, {"F", kZappa + kFlo},
        {"Z", crlf({"ZAPPA, FRANK", "MUFFIN MAN,  0", "PEACHES EN REGALIA,  1", "**AL%**", "BONGO FURY", "HOT RATS", ""})}},
       {"F:1: " + misfiled}, {}},
      {"lower case in another letter's file", {{"DFE", "F\r\nZ\r\n"}, {"F", "zappa, frank\r\n" + kZappa.substr(14)}, {"Z", kZappa}},
       {"F:1: the artist zappa, frank belongs in the letter file Z: the programs list it and cannot open it",
        "F:1: lower-case text that no search can find: zappa", "F:1: lower-case text that no search can find: frank"},
       {}},
      {"a full letter cannot take it", {{"DFE", "F\r\nZ\r\n"}, {"F", kZappa}, {"Z", fullLetter('Z')}},
       {"F:1: " + misfiled}, {"F:1: " + misfiled}},
      {"song line without an album number", {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "SOS", "WATERLOO,  0", "**AL%**", "ABBA", ""})}},
       {"A:2: " + outOfStep}, {"A:2: " + outOfStep}},
      {"album number that is no number", {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "SOS, ONE", "**AL%**", "ABBA", ""})}},
       {"A:2: the album number ONE is not a number"}, {"A:2: the album number ONE is not a number"}},
      {"album line with a comma", {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "SOS,  0", "**AL%**", "GOLD, GREATEST HITS", ""})}},
       {"A:4: " + comma}, {"A:4: " + comma}},
      {"title in double quotes", {{"DFE", "A\r\n"}, {"A", kAbba + crlf({"ADAMS, BRYAN", "\"RUN TO YOU\",  0", "**AL%**", "RECKLESS", ""})}},
       {"A:7: " + quoted}, {"A:7: " + quoted}},
      {"no album marker",
       {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "SOS,  0", "FERNANDO,  0", "ABBA", "", "ADAMS, BRYAN", "**AL%**", ""})}},
       {"A:1: " + noMarker}, {"A:1: " + noMarker}},
      {"DFE names a letter twice", {{"DFE", "A\r\nB\r\nA\r\n"}, {"A", kAbba}, {"B", crlf({"BOWIE, DAVID", "**AL%**", ""})}},
       {"DFE:3: names the letter file A a second time (also on line 1): the programs list its artists twice"}, {}},
      {"DFE names a letter in lower case", {{"DFE", "a\r\n"}, {"A", kAbba}},
       {"DFE:1: names the letter file a in lower case (as A)"}, {}},
      {"a letter file that is a directory", {{"DFE", "A\r\nM\r\n"}, {"A", kAbba}, {"M/X", ""}},
       {"DFE:2: names the letter file M, which is a directory"}, {"DFE:2: names the letter file M, which is a directory"}},
      {"one CR-only line inside CR LF", {{"DFE", "A\r\n"}, {"A", "ABBA, \r\nSOS,  0\r**AL%**\r\nABBA\r\n\r\n"}},
       {"A:2: a CR-only line end"}, {}},
      {"a sharp s, which has no capital", {{"DFE", "G\r\n"}, {"G", crlf({"GROSS, BERND", "STRA\xE1" "E,  0", "**AL%**", "X", ""})}},
       {"G:2: lower-case text that no search can find: STRA\xC3\x9F" "E"}, {}},
      {"findings in line order", {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "sos,  0", "**AL%**", "ABBA", ""}) + "ADAMS, \r\nX,  0\n**AL%**\r\n\r\n"}},
       {"A:2: lower-case text that no search can find: sos", "A:7: an LF-only line end"}, {}},
  };
  for (const Case& test : cases) {
    TestDrive drive;
    for (const auto& [name, bytes] : test.files) drive.write("CATALOG/" + name, bytes);
    std::string file = drive.root() + "/CATALOG/";
    auto lines = [&](const std::vector<std::string>& findings, const char* mark) {
      std::string text;
      for (const std::string& finding : findings) text += file + finding + mark + "\n";
      return text;
    };
    // This export has to come before the repair, as it is the measure for the one after it.
    Held before = heldBy(drive);
    ToolRun check = runTool(drive, {"check"});
    EXPECT_EQ(check.out, lines(test.findings, "")) << test.what;
    EXPECT_EQ(check.status, kReported) << test.what;
    ToolRun repair = runTool(drive, {"check", "--repair"});
    // kDone is due when nothing remains, otherwise kReported: a repair that mends some findings
    // and leaves one still reports.
    EXPECT_EQ(repair.status, test.remaining.empty() ? kDone : kReported) << test.what << "\n" << repair.out;
    EXPECT_EQ(repair.err, "") << test.what;
    EXPECT_EQ(heldBy(drive), before) << test.what;
    ToolRun again = runTool(drive, {"check"});
    EXPECT_EQ(again.out, lines(test.remaining, "")) << test.what;
    EXPECT_EQ(again.status, test.remaining.empty() ? kDone : kReported) << test.what;
  }
}

TEST(CheckDamage, AMovedBlockGetsItsLetterFileAndItsDfeLine) {
  TestDrive drive;
  drive.writeCatalog({{"F", kFlo + kZappa}});
  ToolRun repair = runTool(drive, {"check", "--repair"});
  EXPECT_EQ(repair.out, drive.root() + "/CATALOG/F:6: the artist ZAPPA, FRANK belongs in the letter file Z: the "
                                       "programs list it and cannot open it (repaired)\n");
  // F keeps its first block byte for byte: the moved block goes with its own end line.
  EXPECT_EQ(drive.read("CATALOG/F"), kFlo);
  EXPECT_EQ(drive.read("CATALOG/Z"), kZappa);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "F\r\nZ\r\n");
  // Moved into a file that DFE named but that was not there.
  TestDrive named;
  named.writeCatalog({{"F", kZappa}});
  // This overwrites DFE so that it names Z while no such file exists; the block in F gives the
  // repair a reason to create it.
  named.write("CATALOG/DFE", "F\r\nZ\r\n");
  EXPECT_EQ(runTool(named, {"check"}).out,
            named.root() + "/CATALOG/DFE:2: names the letter file Z, which does not exist\n" + named.root() +
                "/CATALOG/F:1: the artist ZAPPA, FRANK belongs in the letter file Z: the programs list it and cannot "
                "open it\n");
  EXPECT_EQ(runTool(named, {"check", "--repair"}).status, kDone);
  EXPECT_EQ(named.read("CATALOG/Z"), kZappa);
  // Creating Z settles the DFE finding too, so Z must not be added a second time.
  EXPECT_EQ(named.read("CATALOG/DFE"), "F\r\nZ\r\n");
}

}  // namespace
}  // namespace melvo::testing
