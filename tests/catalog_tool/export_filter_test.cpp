// Export narrowed to artists, a letter or an album, held to what melvo
// shows for the same: the artist opened, the artist list's letter and the
// songs its /L search finds.
#include <set>

#include "browser/search_engine.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/open_catalog.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

// Runs the export command with a filter and parses its CSV into rows, then computes the expected
// rows by calling the catalog and search functions on the same drive. Each test writes the fixture
// into its own TestDrive first, because both sides read from there. Exact text is spelled out only
// where filters are combined or a value is refused. The path here is the catalog directory as
// ScriptedPlatform sees it under the drive's root.
const std::string kFiles = "C:\\CATALOG";

// GREATEST HITS stands under three artists, so an album filter has to cross letter files. ABBEY
// ROAD and HAVIN' A BAD DAY have no songs, which brings in rows with an empty song field. The
// number after a song counts the album lines below the marker from 0: SOS has 1, so it is on ABBA.
void writeFixture(const TestDrive& drive) {
  drive.writeCatalog(
      {{"A", crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "DANCING QUEEN,  2", "**AL%**", "WATERLOO", "ABBA",
                   "GREATEST HITS", "", "ADAMS, BRYAN", "RUN TO YOU,  0", "**AL%**", "RECKLESS", ""})},
       {"Z", crlf({"ZAPPA, FRANK", "PEACHES EN REGALIA,  0", "MUFFIN MAN,  1", "**AL%**", "HOT RATS", "GREATEST HITS",
                   "", "ZAPPA, DWEEZIL", "**AL%**", "HAVIN' A BAD DAY", ""})},
       {"B", crlf({"BEATLES, THE", "HELP,  0", "YESTERDAY,  1", "**AL%**", "HELP", "GREATEST HITS", "ABBEY ROAD", ""})}});
}

// The rows after the header, as (main, second, album, song).
std::vector<std::vector<std::string>> rows(const std::string& csv) {
  // Splits at bare commas and knows nothing of quoted fields, so the fixture's names and titles
  // must hold neither commas nor quotes. The text must start with a header line ended by CRLF.
  std::vector<std::vector<std::string>> out;
  size_t at = csv.find("\r\n") + 2;
  for (size_t end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::vector<std::string> fields;
    std::string row = csv.substr(at, end - at);
    for (size_t from = 0, comma;; from = comma + 1) {
      comma = row.find(',', from);
      // The field after the last comma is kept even when empty: "BEATLES,THE,ABBEY ROAD," gives
      // four fields, which the tests rely on when they read row[3].
      fields.push_back(row.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
      if (comma == std::string::npos) break;
    }
    out.push_back(fields);
  }
  return out;
}

TEST(ExportFilter, AnArtistAsTypedInKatlogGivesWhatMelvoOpens) {
  TestDrive drive;
  writeFixture(drive);
  ScriptedPlatform platform(drive.root());
  CatalogFiles files = openCatalog(platform, kFiles);
  // The spellings vary case, the blank after the comma and the order of the name's parts; ABBA has
  // no second part.
  for (const char* typed : {"zappa, frank", "ZAPPA,FRANK", "FRANK  ZAPPA", "Beatles, The", "ABBA"}) {
    ToolRun run = runTool(drive, {"export", "--artist", typed});
    ASSERT_EQ(run.status, kDone) << typed << run.err;
    std::vector<std::vector<std::string>> got = rows(run.out);
    ASSERT_FALSE(got.empty()) << typed;
    // What melvo reads when the artist is opened: its songs, each on its album.
    ArtistRecord record;
    // The first exported row supplies the stored name, and its first character picks the letter
    // file: ZAPPA is looked up in Z.
    ASSERT_EQ(loadArtist(files, got[0][0].substr(0, 1), got[0][0], got[0][1], record), FindResult::Found) << typed;
    // Has to come before the loop, which uses each song's album number as an index into the
    // albums.
    clampAlbumNumbers(record);
    std::vector<std::vector<std::string>> shown;
    std::set<int> used;
    for (int i = 0; i < record.songCount; ++i) {
      shown.push_back({record.mainName, record.secondPart, record.albums[record.songs[i].album], record.songs[i].title});
      used.insert(record.songs[i].album);
    }
    // Albums that no song pointed to follow the songs. For BEATLES, THE the songs use 0 and 1, so
    // album 2, ABBEY ROAD, adds one row without a song.
    for (int j = 0; j <= record.lastAlbum; ++j)
      if (!used.count(j)) shown.push_back({record.mainName, record.secondPart, record.albums[j], ""});
    // Vectors are compared, so the order of the rows counts as well as their content.
    EXPECT_EQ(got, shown) << typed;
  }
  // Two artists, each named once; one that is not there adds nothing.
  ToolRun two = runTool(drive, {"export", "--artist", "ABBA", "--artist", "DWEEZIL  ZAPPA", "--artist", "NOBODY"});
  EXPECT_EQ(rows(two.out), (std::vector<std::vector<std::string>>{{"ABBA", "", "ABBA", "SOS"},
                                                                  {"ABBA", "", "WATERLOO", "WATERLOO"},
                                                                  {"ABBA", "", "GREATEST HITS", "DANCING QUEEN"},
                                                                  {"ZAPPA", "DWEEZIL", "HAVIN' A BAD DAY", ""}}));
}

TEST(ExportFilter, ALetterGivesTheArtistsTheListShowsUnderIt) {
  TestDrive drive;
  writeFixture(drive);
  ScriptedPlatform platform(drive.root());
  ArtistList artists;
  LetterTable letters;
  ASSERT_EQ(scanCatalog(openCatalog(platform, kFiles), artists, letters), ScanResult::Done);
  // Lower case must work like upper case, and Q has no artist, so both lists are empty there.
  for (const char* letter : {"Z", "a", "B", "Q"}) {
    std::vector<std::string> listed;
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    for (int i = 0; i <= artists.lastArtist; ++i)
      if (artists.entries[i].mainName[0] == wanted)
        listed.push_back(artists.entries[i].mainName + "," + artists.entries[i].secondPart);
    std::vector<std::string> exported;
    for (const auto& row : rows(runTool(drive, {"export", "--letter", letter}).out)) {
      std::string artist = row[0] + "," + row[1];
      // Export gives a row per song, so neighbouring rows of one artist are folded: the two of
      // ZAPPA, FRANK become one entry. An artist whose rows were not together would appear twice
      // and fail the comparison.
      if (exported.empty() || exported.back() != artist) exported.push_back(artist);
    }
    EXPECT_EQ(exported, listed) << letter;
  }
}

TEST(ExportFilter, AnAlbumGivesTheSongsMelvosAlbumSearchFinds) {
  TestDrive drive;
  writeFixture(drive);
  ScriptedPlatform platform(drive.root());
  LetterTable letters;
  ASSERT_TRUE(readDfe(openCatalog(platform, kFiles), letters));
  for (const char* album : {"GREATEST HITS", "help", "HOT RATS"}) {
    browser::ResultStore results;
    std::string typed = album;
    // The search gets the title in capitals as the fixture stores it, while export is given the
    // text as typed and has to match "help" to HELP itself.
    for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    browser::findSongsByAlbum(platform, kFiles, letters, typed, results, {});
    // Multisets leave the order of the results out of the comparison but still count a song that
    // comes twice.
    std::multiset<std::string> found;
    for (int i = 0; i <= results.last; ++i)
      found.insert(results.entries[i].mainName + "," + results.entries[i].secondPart + "," + results.entries[i].title);
    std::multiset<std::string> exported;
    for (const auto& row : rows(runTool(drive, {"export", "--album", album}).out)) {
      EXPECT_EQ(row[2], typed) << album;
      exported.insert(row[0] + "," + row[1] + "," + row[3]);
    }
    EXPECT_EQ(exported, found) << album;
  }
  // JSON too, and with an artist: that artist's songs of the album.
  ToolRun json = runTool(drive, {"export", "--format", "json", "--album", "greatest hits", "--artist", "ZAPPA, FRANK"});
  EXPECT_EQ(json.out, "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [\n"
                      "{\"main\": \"ZAPPA\", \"second\": \"FRANK\", \"albums\": [{\"title\": \"GREATEST HITS\", "
                      "\"songs\": [\"MUFFIN MAN\"]}]}\n]}\n");
}

TEST(ExportFilter, AValueTheFilterCannotTakeIsNamed) {
  TestDrive drive;
  writeFixture(drive);
  // The values are two letters, a digit, a blank name and an empty title; each must fail with its
  // own message and leave standard output empty.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"export", "--letter", "ZZ"}, "--letter takes one letter A to Z"},
      {{"export", "--letter", "1"}, "--letter takes one letter A to Z"},
      {{"export", "--artist", " "}, "--artist takes a name as katlog takes it, such as \"ZAPPA, FRANK\""},
      {{"export", "--album", ""}, "--album takes an album title"},
  };
  for (const auto& [args, message] : cases) {
    ToolRun run = runTool(drive, args);
    EXPECT_EQ(run.status, kFailed) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "melvo-catalog: " + message + " (melvo-catalog export --help shows the usage)\n");
  }
}

}  // namespace
}  // namespace melvo::testing
