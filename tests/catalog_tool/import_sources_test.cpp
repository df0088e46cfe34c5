// Import of what collectors' files hold: spreadsheet CSV with another
// separator and empty rows, a JSON file of another version, Discogs names
// with leading articles and commas, the sharp s; and the tool's version.
#include "catalog_tool/leading_article.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

// Feeds files in several layouts to the import command and checks the summary line, the error text
// and the exact bytes of the letter files that result. The splitting of leading articles is also
// tested directly, before the Discogs test relies on it through a whole import. Where a table of
// inputs is imported, each input gets a fresh drive, since a catalog already filled would change
// the counts. The last test covers unknown formats and the version line.
TEST(ImportSources, TheSeparatorIsToldByTheHeaderOrGiven) {
  // One expected file serves the whole table: whatever the separator, titles end up in capitals
  // and both songs point to album 0.
  const std::string abba = crlf({"ABBA, ", "SOS,  0", "WATERLOO,  0", "**AL%**", "WATERLOO", ""});
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> options;
  };
  // No format is given in these cases. The quoted case mixes a quoted row with a plain one, and
  // the last case has rows of bare separators, one with a blank between them, and a wholly empty
  // line; none of these may count as refused. Later runs pick cases[1] by position, so a case put
  // in before it would change what they read.
  const std::vector<Case> cases = {
      {"comma", "artist_main,artist_second,album,song\r\nABBA,,Waterloo,SOS\r\nABBA,,Waterloo,Waterloo\r\n", {}},
      {"semicolon", "artist_main;artist_second;album;song\r\nABBA;;Waterloo;SOS\r\nABBA;;Waterloo;Waterloo\r\n", {}},
      {"tab", "artist_main\tartist_second\talbum\tsong\nABBA\t\tWaterloo\tSOS\nABBA\t\tWaterloo\tWaterloo\n", {}},
      {"semicolon with quotes", "\"artist_main\";\"artist_second\";\"album\";\"song\"\r\n\"ABBA\";\"\";\"Waterloo\";\"SOS\"\r\n"
                                "ABBA;;Waterloo;Waterloo\r\n", {}},
      {"given", "artist_main;artist_second;album;song\r\nABBA;;Waterloo;SOS\r\nABBA;;Waterloo;Waterloo\r\n",
       {"--delimiter", ";"}},
      {"given as tab", "artist_main\tartist_second\talbum\tsong\nABBA\t\tWaterloo\tSOS\nABBA\t\tWaterloo\tWaterloo\n",
       {"--delimiter", "tab"}},
      {"empty rows", "artist_main;artist_second;album;song\r\n;;;\r\nABBA;;Waterloo;SOS\r\n; ;;\r\n\r\n"
                     "ABBA;;Waterloo;Waterloo\r\n;;;\r\n", {}},
  };
  for (const Case& test : cases) {
    TestDrive drive;
    std::vector<std::string> args = {"import", importFile(drive, test.text)};
    args.insert(args.end(), test.options.begin(), test.options.end());
    ToolRun run = runTool(drive, args);
    EXPECT_EQ(run.status, kDone) << test.what << "\n" << run.err;
    EXPECT_EQ(run.out, "added 1 artist, 1 album, 2 songs; 0 rows refused\n") << test.what;
    EXPECT_EQ(drive.read("CATALOG/A"), abba) << test.what;
  }
  // A separator given that the file does not use finds no header.
  TestDrive drive;
  // Read with a comma, the semicolon header is one single field and so cannot match the four
  // column names.
  ToolRun wrong = runTool(drive, {"import", importFile(drive, cases[1].text), "--delimiter", ",", "--format", "csv"});
  EXPECT_EQ(wrong.status, kFailed);
  EXPECT_NE(wrong.err.find("the header is not artist_main,artist_second,album,song"), std::string::npos) << wrong.err;
  ToolRun unknown = runTool(drive, {"import", importFile(drive, cases[1].text), "--delimiter", "|"});
  EXPECT_EQ(unknown.status, kFailed);
  EXPECT_EQ(unknown.err, "melvo-catalog: unknown delimiter | (give , ; or tab) (melvo-catalog import --help shows the usage)\n");
  // Neither failed run may have entered a letter in DFE.
  EXPECT_EQ(drive.read("CATALOG/DFE"), "");
}

TEST(ImportSources, AJsonFileOfAnotherVersionIsRefusedWhole) {
  // A lower number and a fraction are refused as well as a higher one, and "1" in quotes is JSON
  // text, not a number.
  for (const char* version : {"2", "\"1\"", "1.5", "0"}) {
    TestDrive drive;
    std::string file = importFile(drive,
                                  std::string("{\"format\": \"melvo-catalog\", \"version\": ") + version +
                                      ", \"artists\": [{\"main\": \"ABBA\", \"second\": \"\", \"albums\": []}]}\n",
                                  "in.json");
    ToolRun run = runTool(drive, {"import", file});
    EXPECT_EQ(run.status, kFailed) << version;
    EXPECT_EQ(run.out, "") << version;
    // Text gets a message of its own, while a number is repeated as the file spells it, so 1.5
    // gives "the file is version 1.5".
    std::string why = std::string(version) == "\"1\"" ? "the file's \"version\" is not a number"
                                                    : "the file is version " + std::string(version) +
                                                          " of the melvo-catalog JSON";
    EXPECT_EQ(run.err, "melvo-catalog: " + file + ": " + why + "; only version 1 is read\n") << version;
    EXPECT_EQ(drive.read("CATALOG/DFE"), "");
  }
  // Version 1 however written, or none (a file written by hand), is read.
  for (const char* version : {"\"version\": 1.0, ", ""}) {
    TestDrive drive;
    std::string file = importFile(drive,
                                  std::string("{\"format\": \"melvo-catalog\", ") + version +
                                      "\"artists\": [{\"main\": \"ABBA\", \"second\": \"\", \"albums\": []}]}\n",
                                  "in.json");
    EXPECT_EQ(runTool(drive, {"import", file}).out, "added 1 artist, 0 albums, 0 songs; 0 rows refused\n") << version;
  }
}

TEST(ImportSources, ALeadingArticleIsSplitOffAsTheSecondPart) {
  struct Case {
    const char* name;
    bool split;
    const char* main;
    const char* second;
  };
  // A split needs THE, A or AN in capitals at the very start, then a blank, then something other
  // than blanks. So THEM and A-HA stay whole, as does "THE " with nothing after it. Extra blanks
  // around the rest are dropped: "THE  BAND " gives BAND and THE.
  const std::vector<Case> cases = {
      {"THE BEATLES", true, "BEATLES", "THE"},   {"A TRIBE CALLED QUEST", true, "TRIBE CALLED QUEST", "A"},
      {"AN EMOTIONAL FISH", true, "EMOTIONAL FISH", "AN"}, {"THE THE", true, "THE", "THE"},
      {"THE  BAND ", true, "BAND", "THE"},      {"THE X", true, "X", "THE"},
      {"THEM", false, "", ""},                  {"ANNA", false, "", ""},
      {"A", false, "", ""},                     {"THE", false, "", ""},
      {"THE ", false, "", ""},                  {"THE   ", false, "", ""},
      {" THE BEATLES", false, "", ""},          {"The Beatles", false, "", ""},
      {"ABBA", false, "", ""},                  {"A-HA", false, "", ""},
  };
  for (const Case& test : cases) {
    std::optional<ArticleSplit> split = splitLeadingArticle(test.name);
    // Asserted rather than expected, so that a missing split ends the test before it is
    // dereferenced below.
    ASSERT_EQ(split.has_value(), test.split) << test.name;
    if (!split) continue;
    EXPECT_EQ(split->main, test.main) << test.name;
    EXPECT_EQ(split->second, test.second) << test.name;
  }
}

TEST(ImportSources, DiscogsNamesMeetTheArtistsFiledByMainName) {
  TestDrive drive;
  drive.writeCatalog({{"B", crlf({"BEATLES, THE", "HELP,  0", "**AL%**", "HELP", ""})}});
  // Each row tries one rule: an article in front of an artist already filed, another article, a
  // quoted name with a comma inside, a name that merely begins with the letters of THE, and a
  // number in brackets after the name.
  std::string file = importFile(drive,
                                "Catalog#,Artist,Title,Label\r\n"
                                "PCS 7088,The Beatles,Abbey Road,Apple\r\n"
                                "X 1,A Tribe Called Quest,The Low End Theory,Jive\r\n"
                                "X 2,\"Herbie Hancock, Wayne Shorter\",1+1,Verve\r\n"
                                "X 3,Thelonious Monk,Monk's Dream,Columbia\r\n"
                                "X 4,The The (2),Soul Mining,Some Bizzare\r\n");
  ToolRun run = runTool(drive, {"import", file});
  EXPECT_EQ(run.status, kDone) << run.err;
  EXPECT_EQ(run.out, "added 4 artists, 5 albums, 0 songs; 0 rows refused\n");
  // The existing artist gains the album instead of being filed again under T. ABBEY ROAD sorts
  // before HELP, so HELP moves from album 0 to 1 and its song's number has to follow.
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BEATLES, THE", "HELP,  1", "**AL%**", "ABBEY ROAD", "HELP", ""}));
  // The new artists stand in the order of the input, not by name. A TRIBE CALLED QUEST is filed
  // under T because the letter comes from the main name, and THE THE keeps one THE in each part.
  EXPECT_EQ(drive.read("CATALOG/T"), crlf({"TRIBE CALLED QUEST, A", "**AL%**", "THE LOW END THEORY", "",
                                           "THELONIOUS MONK, ", "**AL%**", "MONK'S DREAM", "",
                                           "THE, THE", "**AL%**", "SOUL MINING", ""}));
  // The comma inside the name is dropped, since in a name line it would divide main name and
  // second part.
  EXPECT_EQ(drive.read("CATALOG/H"), crlf({"HERBIE HANCOCK WAYNE SHORTER, ", "**AL%**", "1+1", ""}));
  EXPECT_EQ(runTool(drive, {"check"}).out, "");
}

TEST(ImportSources, ASharpSBecomesSS) {
  TestDrive drive;
  // The literal is broken before "en" because a hex escape takes in as many hex digits as follow,
  // and the e would become part of it. The second row has the small sharp s already written as SS
  // and a capital one as its song; it must meet the artist and album of the first row.
  std::string file = importFile(drive, "artist_main,artist_second,album,song\r\n"
                                       "Gro\xC3\x9F, Bernd,Stra\xC3\x9F" "en,Wei\xC3\x9F\r\n"
                                       "GROSS,BERND,STRASSEN,\xE1\xBA\x9E\r\n");
  ToolRun run = runTool(drive, {"import", file});
  EXPECT_EQ(run.status, kDone) << run.err;
  EXPECT_EQ(run.out, "added 1 artist, 1 album, 2 songs; 0 rows refused\n");
  // SS came in second but is stored before WEISS, as the songs are sorted by title.
  EXPECT_EQ(drive.read("CATALOG/G"), crlf({"GROSS, BERND", "SS,  0", "WEISS,  0", "**AL%**", "STRASSEN", ""}));
  EXPECT_EQ(runTool(drive, {"check"}).out, "");
}

TEST(ImportSources, UnknownFormatsAreNamedAndTheVersionIsShown) {
  TestDrive drive;
  // The two commands name different formats in their messages: discogs can be imported but not
  // exported.
  ToolRun exported = runTool(drive, {"export", "--format", "xml"});
  EXPECT_EQ(exported.status, kFailed);
  EXPECT_EQ(exported.err, "melvo-catalog: unknown format xml (export writes csv or json) (melvo-catalog export "
                          "--help shows the usage)\n");
  ToolRun imported = runTool(drive, {"import", "-", "--format", "xls"}, "x");
  EXPECT_EQ(imported.status, kFailed);
  EXPECT_EQ(imported.err, "melvo-catalog: unknown format xls (import reads csv, json or discogs) (melvo-catalog "
                          "import --help shows the usage)\n");
  ToolRun version = runTool(drive, {"--version"});
  EXPECT_EQ(version.status, kDone);
  // The whole line is compared, so a change of either version number has to be made here too.
  EXPECT_EQ(version.out, "melvo-catalog 1.0 (MELVO 2.2)\n");
  EXPECT_EQ(version.err, "");
}

}  // namespace
}  // namespace melvo::testing
