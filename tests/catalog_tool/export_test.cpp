// Export: the fixture catalog as the expected CSV and JSON files, the
// artist list's order, quoting, and the rows of artists without songs or
// albums.
#include <cstdio>

#include "tool_harness.h"

namespace melvo::testing {
namespace {

TEST(Export, TheFixtureGivesTheExpectedCsvAndJson) {
  TestDrive drive;
  writeKatlogFixture(drive);
  ToolRun csv = runTool(drive, {"export"});
  EXPECT_EQ(csv.status, kDone);
  EXPECT_EQ(csv.err, "");
  EXPECT_EQ(csv.out, sourceFile("tests/fixtures/catalog_tool/katlog.csv"));
  ToolRun json = runTool(drive, {"export", "--format", "json"});
  EXPECT_EQ(json.status, kDone);
  EXPECT_EQ(json.out, sourceFile("tests/fixtures/catalog_tool/katlog.json"));
}

TEST(Export, ToAFileWritesTheSameBytesAndNothingElse) {
  TestDrive drive;
  writeKatlogFixture(drive);
  std::string file = drive.root() + "/out.json";
  ToolRun run = runTool(drive, {"export", "-o", file, "--format", "json"});
  EXPECT_EQ(run.status, kDone);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(drive.read("out.json"), sourceFile("tests/fixtures/catalog_tool/katlog.json"));
  EXPECT_FALSE(drive.exists("out.json.part"));
}

TEST(Export, StoredOrderWithinAnArtistAndQuotedFields) {
  TestDrive drive;
  // Written by hand: songs unsorted, a quote inside a title, an album
  // number past the albums, songs without any album.
  drive.writeCatalog({{"Z", crlf({"ZAPPA, FRANK", "ZOMBY WOOF,  1", "12\" MIX,  7", "APOSTROPHE,  0", "**AL%**",
                                   "OVERNITE", "APOSTROPHE", "", "ZED, ", "LOOSE,  0", "**AL%**", ""})}});
  ToolRun run = runTool(drive, {"export"});
  EXPECT_EQ(run.status, kDone);
  EXPECT_EQ(run.out, crlf({"artist_main,artist_second,album,song", "ZAPPA,FRANK,APOSTROPHE,ZOMBY WOOF",
                           "ZAPPA,FRANK,APOSTROPHE,\"12\"\" MIX\"", "ZAPPA,FRANK,OVERNITE,APOSTROPHE",
                           "ZED,,,LOOSE"}));
  ToolRun json = runTool(drive, {"export", "--format", "json"});
  EXPECT_EQ(json.out,
            "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [\n"
            "{\"main\": \"ZAPPA\", \"second\": \"FRANK\", \"albums\": [{\"title\": \"OVERNITE\", \"songs\": "
            "[\"APOSTROPHE\"]}, {\"title\": \"APOSTROPHE\", \"songs\": [\"ZOMBY WOOF\", \"12\\\" MIX\"]}]},\n"
            "{\"main\": \"ZED\", \"second\": \"\", \"albums\": [{\"title\": \"\", \"songs\": [\"LOOSE\"]}]}\n]}\n");
}

// A backup holds all that the files hold: artists past the 150th of a
// letter file, songs past 201 and albums past 51 of a block edited by
// hand, a letter file DFE does not name. Each such place is named on
// standard error, and the status says the export holds more than the
// programs show.
TEST(Export, HoldsAllTheFilesHoldAndNamesWhatTheProgramsDoNotShow) {
  TestDrive drive;
  std::string b;
  for (int i = 0; i < 152; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "B%03d", i);
    b += crlf({std::string(name) + ", ", "TUNE,  0", "**AL%**", ""});
  }
  std::string o = sourceFile("tests/fixtures/over-limits/O-205-songs") +
                  sourceFile("tests/fixtures/over-limits/O-55-albums");
  drive.writeCatalog({{"B", b}, {"O", o}});
  drive.write("CATALOG/Q", crlf({"QUEEN, ", "SEASIDE RENDEZVOUS,  0", "**AL%**", "A NIGHT AT THE OPERA", ""}));
  const std::string files = drive.root() + "/CATALOG/";
  const std::string notes =
      "melvo-catalog: " + files + "B:601: the 2 artists from here on are past the 150 of a letter file that the "
      "programs show; exported\n"
      "melvo-catalog: " + files + "Q: DFE does not name it, so the programs do not show its 1 artist; exported\n"
      "melvo-catalog: " + files + "O:217: OVERALBUM has 2 songs and 55 albums, past the 201 and 51 that the "
      "programs show; all exported\n"
      "melvo-catalog: " + files + "O:1: OVERSONG has 205 songs and 3 albums, past the 201 and 51 that the programs "
      "show; all exported\n";
  ToolRun csv = runTool(drive, {"export"});
  EXPECT_EQ(csv.status, kReported);
  EXPECT_EQ(csv.err, notes);
  for (const char* row : {"B150,,,TUNE", "B151,,,TUNE", "QUEEN,,A NIGHT AT THE OPERA,SEASIDE RENDEZVOUS",
                          "OVERSONG,,BETA,SONG 205", "OVERSONG,,ALPHA,SONG 204", "OVERALBUM,,ALBUM 55,TUNE TWO",
                          "OVERALBUM,,ALBUM 52,"})
    EXPECT_NE(csv.out.find(std::string("\r\n") + row + "\r\n"), std::string::npos) << row;
  size_t songs = 0;
  for (size_t at = 0; (at = csv.out.find("\r\nOVERSONG,,", at)) != std::string::npos; ++at) ++songs;
  EXPECT_EQ(songs, 205u);
  ToolRun json = runTool(drive, {"export", "--format", "json", "-o", drive.root() + "/out.json"});
  EXPECT_EQ(json.status, kReported);
  EXPECT_EQ(json.err, notes);
  for (const char* text : {"\"B151\"", "\"QUEEN\"", "\"SONG 205\"", "\"ALBUM 55\""})
    EXPECT_NE(drive.read("out.json").find(text), std::string::npos) << text;
  // Nothing of the catalog was changed by it.
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"B", "DFE", "O", "Q"}));
}

// Past the 51st album the block is read by the full reader; a title there
// in code page 437 still comes out as UTF-8, after 51 plain ones.
TEST(Export, AnAlbumPastTheLimitIsWrittenAsUtf8) {
  TestDrive drive;
  std::vector<std::string> lines = {"OVER, ", "SONG,  0", "**AL%**"};
  for (int i = 1; i <= 51; ++i) lines.push_back("ALBUM " + std::to_string(i));
  lines.push_back("CAF\x82");
  lines.push_back("");
  drive.writeCatalog({{"O", crlf(lines)}});
  ToolRun csv = runTool(drive, {"export"});
  EXPECT_EQ(csv.status, kReported);
  EXPECT_NE(csv.out.find("\r\nOVER,,CAF\xC3\xA9,\r\n"), std::string::npos);
  EXPECT_EQ(csv.out.find('\x82'), std::string::npos);
}

TEST(Export, ALetterFileThatCannotBeReadStopsIt) {
  TestDrive drive;
  writeKatlogFixture(drive);
  std::string file = drive.root() + "/out.csv";
  ToolRun run = runTool(drive, {"export", "-o", file}, "", [](const std::string& path) { return path == "C:\\CATALOG\\B"; });
  EXPECT_EQ(run.status, kFailed);
  EXPECT_EQ(run.err, "melvo-catalog: the letter file " + drive.root() + "/CATALOG/B cannot be read; nothing was exported\n");
  EXPECT_FALSE(drive.exists("out.csv"));
}

TEST(Export, AnEmptyCatalogGivesTheHeaderAlone) {
  TestDrive drive;
  EXPECT_EQ(runTool(drive, {"export"}).out, "artist_main,artist_second,album,song\r\n");
  EXPECT_EQ(runTool(drive, {"export", "--format", "json"}).out,
            "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [\n]}\n");
}

TEST(Export, NoSettingsOrNoDfeIsAnErrorWithOneLine) {
  TestDrive bare(true);
  ToolRun run = runTool(bare, {"export"});
  EXPECT_EQ(run.status, kFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_NE(run.err.find("CUSTOM.MLV"), std::string::npos);
  TestDrive drive;
  drive.remove("CATALOG/DFE");
  run = runTool(drive, {"export"});
  EXPECT_EQ(run.status, kFailed);
  EXPECT_EQ(run.err, "melvo-catalog: the catalog has no DFE\n");
}

TEST(Usage, HelpForTheToolAndEachCommand) {
  TestDrive drive;
  for (std::vector<std::string> args : {std::vector<std::string>{"--help"}, {"export", "--help"},
                                         {"import", "--help"}, {"check", "--help"}, {"help", "import"}}) {
    ToolRun run = runTool(drive, args);
    EXPECT_EQ(run.status, kDone) << args[0];
    EXPECT_EQ(run.out.rfind("usage: melvo-catalog", 0), 0u) << args[0];
    EXPECT_EQ(run.err, "");
  }
  EXPECT_NE(runTool(drive, {"import", "--help"}).out.find("--dry-run"), std::string::npos);
}

}  // namespace
}  // namespace melvo::testing
