// Import: the round trip through an empty drive, merging into a catalog
// (the changed block as the editor writes it, every other byte kept), the
// refusals, the dry run and the three formats.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "catalog_tool/import_rows.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/record_sort.h"
#include "tool_harness.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

// Each format's export is fed through standard input ("-") into an empty drive and exported again.
// Comparing the two exports shows that no row is lost. Comparing the letter files after that also
// catches differences an export would hide, such as spacing or line ends.
TEST(Import, ExportImportExportOfTheKatlogFixtureIsTheSameBytes) {
  TestDrive from;
  writeKatlogFixture(from);
  for (const char* format : {"csv", "json"}) {
    std::string first = runTool(from, {"export", "--format", format}).out;
    TestDrive to;
    ToolRun imported = runTool(to, {"import", "-"}, first);
    EXPECT_EQ(imported.status, kDone) << imported.err;
    EXPECT_EQ(imported.out, "added 6 artists, 8 albums, 7 songs; 0 rows refused\n");
    EXPECT_EQ(runTool(to, {"export", "--format", format}).out, first) << format;
    // Blocks as katlog wrote them come back byte for byte.
    for (const char* letter : {"A", "B", "C"})
      EXPECT_EQ(to.read(std::string("CATALOG/") + letter), from.read(std::string("CATALOG/") + letter)) << letter;
    // The target drive started without a DFE, so this one was made by the import: one letter per
    // line, in the order the letters first came up.
    EXPECT_EQ(to.read("CATALOG/DFE"), "A\r\nB\r\nC\r\n");
  }
}

// The generated catalog with every block as katlog would save it.
void sortEveryBlock(const std::string& dir) {
  // Rewriting a file while the directory is being walked is fine here, because existing names are
  // truncated in place and no entry is added or removed.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // DFE holds the names of the letter files, not artist blocks, so parsing it as blocks would
    // make no sense.
    if (name == "DFE") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FieldReader reader(text);
    std::string sorted;
    while (!reader.atEnd()) {
      std::optional<BlockHeader> header = readHeader(reader);
      ArtistRecord record;
      record.mainName = header->mainName;
      record.secondPart = header->secondPart;
      readBlockBody(reader, record);
      // The reader has to stand at the next block's header before the loop comes round, since
      // readHeader is the first thing called there.
      reader.skipBlock();
      sortRecordLists(record);
      sorted += formatBlock(record);
    }
    // The temporary stream closes at the end of this statement, so the sorted bytes are on disk
    // before the caller runs the tool. The text was read in full above, which is why truncating
    // the same path loses nothing.
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << sorted;
  }
}

// The imported catalog can't be compared with the generated one directly, because import saves
// each artist's lists sorted. A second copy of the same generated catalog is therefore sorted by
// sortEveryBlock and serves as the expected result.
TEST(Import, TheFullLimitsCatalogComesBackInKatlogsOrder) {
  TestDrive from;
  generateCatalog(from.root() + "/CATALOG", CatalogShape{});
  std::string first = runTool(from, {"export"}).out;
  TestDrive to;
  ToolRun imported = runTool(to, {"import", importFile(to, first)});
  EXPECT_EQ(imported.status, kDone) << imported.err.substr(0, 400);
  // The counts are the limits multiplied out: 26 letters of 150 artists make 3900, times 51 albums
  // make 198900, and 3900 times 201 songs make 783900.
  EXPECT_EQ(imported.out, "added 3900 artists, 198900 albums, 783900 songs; 0 rows refused\n");
  std::string second = runTool(to, {"export"}).out;
  // The same rows, each artist's in the order katlog saves them.
  TestDrive sorted;
  generateCatalog(sorted.root() + "/CATALOG", CatalogShape{});
  sortEveryBlock(sorted.root() + "/CATALOG");
  // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both exports, which
  // hold hundreds of thousands of rows.
  EXPECT_TRUE(runTool(sorted, {"export"}).out == second);
  // Guards the check above: if the generator already wrote sorted lists, the comparison with the
  // sorted copy would prove nothing about ordering.
  EXPECT_NE(first, second);
  // Once sorted, the round trip is exact.
  TestDrive again;
  EXPECT_EQ(runTool(again, {"import", importFile(again, second)}).status, kDone);
  EXPECT_TRUE(runTool(again, {"export"}).out == second);
  EXPECT_TRUE(catalogFiles(again) == catalogFiles(to));
}

// A block is the name line, the songs, the **AL%** marker, the albums and an empty line that ends
// it. The number after a song counts albums from zero, so SOS with 1 is on WATERLOO and the song
// WATERLOO with 0 is on ABBA.
const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""});
const std::string kAdams = crlf({"ADAMS, BRYAN", "RUN TO YOU,  0", "**AL%**", "RECKLESS", ""});
// Lower case, no space after the commas, and album number 2 where there is one album: rewriting
// this block in the usual form would change its bytes, so it shows whether a neighbour was left
// alone.
const std::string kOdd = crlf({"alpha,beta", "ONE,2", "**AL%**", "FIRST", ""});  // not as katlog writes it

// The rows cover a match despite case and surrounding spaces, the same title on two albums, a
// duplicate, and two letters that have no file yet. New are ARRIVAL, APOSTROPHE and TROUBADOUR as
// albums and DANCING QUEEN, WATERLOO on the album WATERLOO, and COCAINE as songs.
TEST(Import, MergingRewritesOnlyTheChangedArtistAsKatlogWritesIt) {
  TestDrive drive;
  drive.writeCatalog({{"A", kOdd + kAbba + kAdams}, {"B", crlf({"BOWIE, DAVID", "HEROES,  0", "**AL%**", "HEROES", ""})}});
  std::string before = drive.read("CATALOG/B");
  std::string input = crlf({"artist_main,artist_second,album,song",
                            "abba,,Arrival,Dancing Queen",   // a new album and song, lower case
                            "ABBA ,, waterloo ,Waterloo",    // the same title on another album
                            "ABBA,,ABBA,Waterloo",           // already there
                            "Zappa,Frank,Apostrophe,",       // a new artist and letter
                            "\"Cale, J.J.\",,Troubadour,Cocaine"});  // a comma splits the name
  ToolRun run = runTool(drive, {"import", importFile(drive, input)});
  EXPECT_EQ(run.status, kDone) << run.err;
  EXPECT_EQ(run.out, "added 2 artists, 3 albums, 3 songs; 0 rows refused\n");
  // Inserting ARRIVAL in sorted place makes the albums ABBA 0, ARRIVAL 1, WATERLOO 2, so the
  // existing song SOS must move from 1 to 2 or it would point at the wrong album. The blocks on
  // both sides, kOdd and kAdams, keep their bytes.
  EXPECT_EQ(drive.read("CATALOG/A"),
            kOdd + crlf({"ABBA, ", "DANCING QUEEN,  1", "SOS,  2", "WATERLOO,  0", "WATERLOO,  2", "**AL%**", "ABBA",
                         "ARRIVAL", "WATERLOO", ""}) + kAdams);
  EXPECT_EQ(drive.read("CATALOG/B"), before);
  EXPECT_EQ(drive.read("CATALOG/Z"), crlf({"ZAPPA, FRANK", "**AL%**", "APOSTROPHE", ""}));
  EXPECT_EQ(drive.read("CATALOG/C"), crlf({"CALE, J.J.", "COCAINE,  0", "**AL%**", "TROUBADOUR", ""}));
  // New letters are appended to DFE in the order their rows came, Z before C. The directory
  // listing below is sorted by name, so the two orders differ.
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\nZ\r\nC\r\n");
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "B", "C", "DFE", "Z"}));
  // A second import of the same rows adds nothing and writes nothing.
  auto files = catalogFiles(drive);
  // The path is the file importFile wrote for the first run, so the rows are exactly the same
  // ones.
  run = runTool(drive, {"import", drive.root() + "/in.csv"});
  EXPECT_EQ(run.out, "added 0 artists, 0 albums, 0 songs; 0 rows refused\n");
  EXPECT_EQ(catalogFiles(drive), files);
}

// The existing file stops right after the album title ABBA. Two line ends must go in before the
// new block: one finishes the title's line, the other is the empty line that ends the block.
// Without them AHA would run into the title or be read as another album of ABBA.
TEST(Import, ANewArtistAfterABlockWithoutItsEndLineStartsOnItsOwnLine) {
  TestDrive drive;
  drive.writeCatalog({{"A", "ABBA, \r\nSOS,  0\r\n**AL%**\r\nABBA"}});
  runTool(drive, {"import", "-"}, "artist_main,artist_second,album,song\r\nAHA,,HUNTING HIGH AND LOW,TAKE ON ME\r\n");
  EXPECT_EQ(drive.read("CATALOG/A"), "ABBA, \r\nSOS,  0\r\n**AL%**\r\nABBA\r\n\r\n" +
                                         crlf({"AHA, ", "TAKE ON ME,  0", "**AL%**", "HUNTING HIGH AND LOW", ""}));
}

// 0x1A is the end-of-file mark of DOS text files. The new block takes its place instead of
// following it, since a reader that stops at the mark would not reach anything behind it.
TEST(Import, ANewArtistAfterAFinal1AhComesBeforeNothing) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba + "\x1a"}});
  runTool(drive, {"import", "-"}, "artist_main,artist_second,album,song\r\nAHA,,HUNTING HIGH AND LOW,\r\n");
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + crlf({"AHA, ", "**AL%**", "HUNTING HIGH AND LOW", ""}));
}

// No DFE is written here, so the tool has to find Q and D by their files. If it went by DFE alone,
// it would take Q for empty, accept QUEEN past the limit of 150 and start D afresh over DYLAN.
TEST(Import, ALetterFileDfeDoesNotNameKeepsItsBlocksAndTheirCount) {
  TestDrive drive;
  std::string full;
  for (int i = 0; i < 150; ++i) full += crlf({"Q" + std::to_string(i) + ", ", "**AL%**", ""});
  drive.write("CATALOG/Q", full);
  drive.write("CATALOG/D", crlf({"DYLAN, BOB", "**AL%**", ""}));
  ToolRun run = runTool(drive, {"import", "-"},
                        crlf({"artist_main,artist_second,album,song", "QUEEN,,A NIGHT AT THE OPERA,",
                              "DAVIS,MILES,KIND OF BLUE,"}));
  EXPECT_EQ(run.err, "-:2: the letter Q already holds 150 artists\n");
  EXPECT_EQ(drive.read("CATALOG/D"), crlf({"DYLAN, BOB", "**AL%**", "", "DAVIS, MILES", "**AL%**", "KIND OF BLUE", ""}));
  EXPECT_EQ(drive.read("CATALOG/Q"), full);
  // The new DFE names D, which was written to, but not Q, whose one row was refused.
  EXPECT_EQ(drive.read("CATALOG/DFE"), "D\r\n");
}

// Text is trimmed, put in upper case and converted to code page 437. That page has É (0x90), Ö
// (0x99) and Æ (0x92), so these are kept; it has no capital Ó or Á, so those become plain O and A.
TEST(Import, NormalisingTakesTextAsTheEditorsDo) {
  TestDrive drive;
  std::string input = crlf({"artist_main,artist_second,album,song", "  Beyoncé ,, Dangerously In Love ,Crazy In Love",
                            "Sigur Rós,,Ágætis byrjun,Starálfur", "björk,,début,Human Behaviour"});
  ToolRun run = runTool(drive, {"import", "-"}, input);
  EXPECT_EQ(run.status, kDone) << run.err;
  // The literal after D\x90 is split because a hex escape takes in as many hex digits as follow,
  // and the B of BUT would count as one.
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BEYONC\x90, ", "CRAZY IN LOVE,  0", "**AL%**", "DANGEROUSLY IN LOVE", "",
                                           "BJ\x99RK, ", "HUMAN BEHAVIOUR,  0", "**AL%**", "D\x90" "BUT", ""}));
  EXPECT_EQ(drive.read("CATALOG/S"), crlf({"SIGUR ROS, ", "STARALFUR,  0", "**AL%**", "AG\x92TIS BYRJUN", ""}));
}

// The rows go through one import in the order of the table, so a row taken early changes what
// later rows meet. An empty reason means the row is accepted. Pairs of rows sit on either side of
// a limit, such as 51 and 52 characters for a song title.
TEST(Import, EveryRefusalHasItsReasonAndLine) {
  TestDrive drive;
  CatalogShape full;
  full.letters = 1;
  full.artistsPerLetter = 1;
  generateCatalog(drive.root() + "/CATALOG", full);
  std::string block = drive.read("CATALOG/A");
  // One generated artist at the full 201 songs and 51 albums is renamed to FULL, so that its block
  // fits the letter file F.
  block.replace(0, block.find(','), "FULL");
  drive.writeCatalog({{"F", block}, {"A", kAbba}});
  // The marker and its line end are 9 characters, so this starts at the first album title; the
  // next line cuts it off at the end of that line.
  std::string firstAlbum = block.substr(block.find("**AL%**\r\n") + 9);
  firstAlbum.resize(firstAlbum.find("\r\n"));
  // The first song and its album number.
  std::string firstSong = block.substr(block.find("\r\n") + 2);
  firstSong.resize(firstSong.find("\r\n"));
  // The album number has to be read before the next statement cuts the line down to the bare
  // title. std::stoi skips the spaces after the comma.
  int firstSongAlbum = std::stoi(firstSong.substr(firstSong.find(',') + 1));
  firstSong.resize(firstSong.find(','));
  std::string firstSongAlbumTitle = block.substr(block.find("**AL%**\r\n") + 9);
  // Album numbers count from zero, so dropping that many lines from the album list leaves the
  // wanted title in front; for number 2, the titles 0 and 1 go.
  for (int j = 0; j < firstSongAlbum; ++j) firstSongAlbumTitle.erase(0, firstSongAlbumTitle.find("\r\n") + 2);
  firstSongAlbumTitle.resize(firstSongAlbumTitle.find("\r\n"));
  // This makes 102 bytes of UTF-8 but 51 characters, exactly the limit for a song title. Accepting
  // it shows that the length is counted in characters and not in input bytes.
  std::string e51;
  for (int i = 0; i < 51; ++i) e51 += "\xC3\xA9";  // é: one character on disk, as É
  struct Case {
    std::string row;
    std::string reason;
  };
  // A name is measured as it is stored, with the comma and space between its parts: "ABBA, " is 6
  // characters, so 45 more make 51 and are refused, while 44 make 50 and pass. A main name without
  // a second part may use all 50 by itself.
  const std::vector<Case> cases = {
      {"ABBA,,ARRIVAL,\xE2\x82\xAC UNO", "a character that code page 437 cannot hold"},
      {"ABBA,,ARRIVAL,\xC3\x28", "the text is not UTF-8"},
      {"ABBA,,ARRIVAL,\"TAB\tSONG\"", "a tab or a line end in a name or title"},
      {"ABBA,\"B, C\",ARRIVAL,SONG", "a comma in a name or title"},
      {"ABBA,,\"12\"\" SINGLE\",SONG", "a double quote in a name or title"},
      {"2PAC,,ME AGAINST THE WORLD,SO MANY TEARS", "the main name does not begin with a letter A to Z"},
      {",,ALBUM,SONG", "the main name does not begin with a letter A to Z"},
      {"ABBA," + std::string(45, 'X') + ",ARRIVAL,SONG", "the name is longer than 50 characters"},
      {"ABBA,,ARRIVAL," + std::string(52, 'S'), "the song title is longer than 51 characters"},
      {"ABBA,," + std::string(53, 'A') + ",SONG", "the album title is longer than 52 characters"},
      {"ABBA,,ARRIVAL,**AL%**", "the song title **AL%** marks the albums in a letter file"},
      {"ABBA,,ARRIVAL", "the row has 3 fields where the header has 4"},
      {"FULL,," + firstAlbum + ",ONE MORE", "the artist already has 201 songs"},
      {"FULL,,ONE MORE ALBUM,", "the artist already has 51 albums"},
      {"FULL,," + firstSongAlbumTitle + "," + firstSong, ""},  // there already: no limit is passed
      {"ABBA," + std::string(44, 'X') + ",ARRIVAL,", ""},     // "ABBA, " and 44: 50 characters
      {std::string(50, 'A') + ",,,", ""},
      {std::string(51, 'A') + ",,,", "the name is longer than 50 characters"},
      {"ABBA,,ARRIVAL," + std::string(51, 'S'), ""},
      {"ABBA,,ARRIVAL," + e51, ""},
      {"ABBA,," + std::string(52, 'A') + ",", ""},
      {"AHA,,HUNTING HIGH AND LOW,", ""},  // taken: the limits below count it
      {"ABBA,,,LOOSE SONG", "a song without an album, for an artist that has albums"},
  };
  std::string input = "artist_main,artist_second,album,song\r\n";
  std::string expected;
  for (size_t i = 0; i < cases.size(); ++i) {
    input += cases[i].row + "\r\n";
    if (!cases[i].reason.empty()) expected += "FILE:" + std::to_string(i + 2) + ": " + cases[i].reason + "\n";
  }
  std::string file = importFile(drive, input);
  std::string expectedErr;
  // Puts the real path in place of each FILE: the loop copies the text before a marker and then
  // the path, and the statement after it adds what follows the last marker. It relies on no reason
  // containing FILE in capitals.
  for (size_t at = 0, next; (next = expected.find("FILE", at)) != std::string::npos; at = next + 4)
    expectedErr += expected.substr(at, next - at) + file;
  expectedErr += expected.substr(expected.rfind("FILE") + 4);
  auto before = catalogFiles(drive);
  ToolRun run = runTool(drive, {"import", file});
  EXPECT_EQ(run.status, kReported);
  EXPECT_EQ(run.err, expectedErr);
  // The artists are the 50-character ABBA name, the 50 letters A, and AHA. The albums are ARRIVAL
  // under two artists, the 52-character title and AHA's. The two songs are the 51-character ones.
  EXPECT_EQ(run.out, "added 3 artists, 4 albums, 2 songs; 16 rows refused\n");
  // The long title is stored as 51 bytes of 0x90, the É of code page 437, one byte for each
  // character.
  EXPECT_NE(drive.read("CATALOG/A").find(std::string(51, '\x90')), std::string::npos);
  // FULL had two refused rows and one that was already there, so its letter file must not be
  // rewritten.
  EXPECT_EQ(drive.read("CATALOG/F"), block);
  EXPECT_NE(catalogFiles(drive), before);
}

// Neither a block past the limits (a hand-edited file) nor a letter file
// that cannot be read is ever written: their rows are refused, each file
// stays byte for byte, and the other rows are taken.
TEST(Import, AnOverFullBlockOrAnUnreadableLetterIsNeverWritten) {
  TestDrive drive;
  const std::string songs = sourceFile("tests/fixtures/over-limits/O-205-songs");
  const std::string albums = sourceFile("tests/fixtures/over-limits/O-55-albums");
  drive.writeCatalog({{"O", songs}, {"P", crlf({"PINK, ", "SO WHAT,  0", "**AL%**", "FUNHOUSE", ""})},
                      {"V", albums}, {"A", kAbba}});
  std::string input = crlf({"artist_main,artist_second,album,song", "OVERSONG,,ALPHA,NEW SONG",
                            "OVERALBUM,,ALBUM 01,NEW TUNE", "PINK,,FUNHOUSE,GLITTER", "ABBA,,ARRIVAL,FERNANDO"});
  std::string file = importFile(drive, input);
  // The last argument picks paths whose reading is made to fail. It sees the DOS form of the path,
  // so P is unreadable to the tool while the test itself can still read it below.
  ToolRun run = runTool(drive, {"import", file}, "", [](const std::string& path) { return path == "C:\\CATALOG\\P"; });
  EXPECT_EQ(run.status, kReported);
  EXPECT_EQ(run.err, file + ":2: the artist's block is over the limits of 201 songs and 51 albums\n" + file +
                         ":3: the artist's block is over the limits of 201 songs and 51 albums\n" + file +
                         ":4: the letter file P cannot be read\n");
  EXPECT_EQ(run.out, "added 0 artists, 1 album, 1 song; 3 rows refused\n");
  EXPECT_EQ(drive.read("CATALOG/O"), songs);
  EXPECT_EQ(drive.read("CATALOG/V"), albums);
  EXPECT_EQ(drive.read("CATALOG/P"), crlf({"PINK, ", "SO WHAT,  0", "**AL%**", "FUNHOUSE", ""}));
  // ARRIVAL sorts between ABBA and WATERLOO, which makes it album 1, and the new song must carry
  // that number.
  EXPECT_NE(drive.read("CATALOG/A").find("FERNANDO,  1\r\n"), std::string::npos);
}

// Two limits are met one after the other. The 25 full letters hold 3750 artists, so ABBA fails on
// its letter while ZAPPA still fits in the empty Z. The second half then fills the catalog, so
// that ZAPPA fails on the total although Z has room.
TEST(Import, ALetterOf150AndACatalogOf3900RefuseNewArtists) {
  TestDrive drive;
  CatalogShape shape;
  shape.letters = 25;
  shape.songs = 1;
  shape.albums = 1;
  generateCatalog(drive.root() + "/CATALOG", shape);
  std::string input = crlf({"artist_main,artist_second,album,song", "ABBA,,ARRIVAL,SOS", "ZAPPA,,APOSTROPHE,"});
  ToolRun run = runTool(drive, {"import", "-"}, input);
  EXPECT_EQ(run.err, "-:2: the letter A already holds 150 artists\n");
  EXPECT_EQ(run.out, "added 1 artist, 1 album, 0 songs; 1 row refused\n");
  // 150 more under a name that is no letter fill the catalog.
  std::string others;
  for (int i = 0; i < 150; ++i) others += crlf({"0TH" + std::to_string(i) + ", ", "**AL%**", ""});
  // The file named 0 brings the total to 3750 + 150 = 3900. It is added to DFE as well, like any
  // other file of the catalog.
  drive.write("CATALOG/0", others);
  drive.write("CATALOG/DFE", drive.read("CATALOG/DFE") + "0\r\n");
  // Z must go, both the file and its line in DFE. If it stayed, the ZAPPA row would match what the
  // first import wrote, add nothing and not run into the limit.
  drive.remove("CATALOG/Z");
  drive.write("CATALOG/DFE", drive.read("CATALOG/DFE").replace(drive.read("CATALOG/DFE").find("Z\r\n"), 3, ""));
  run = runTool(drive, {"import", "-"}, crlf({"artist_main,artist_second,album,song", "ZAPPA,,APOSTROPHE,"}));
  EXPECT_EQ(run.err, "-:2: the catalog already holds 3,900 artists\n");
  EXPECT_EQ(run.status, kReported);
}

// Each file of the drive's CATALOG (and the hand-off file) with its bytes
// and modification time.
std::map<std::string, std::pair<std::string, long>> filesAndTimes(const TestDrive& drive) {
  std::map<std::string, std::pair<std::string, long>> files;
  for (const std::string& name : drive.list("CATALOG")) {
    struct stat info {};
    stat((drive.root() + "/CATALOG/" + name).c_str(), &info);
    // Whole seconds are enough, because the caller first sets every file's time far into the past;
    // any write moves it by much more than a second.
    files[name] = {drive.read("CATALOG/" + name), static_cast<long>(info.st_mtim.tv_sec)};
  }
  // This file is compared by its bytes or its absence, so its time is fixed at 0.
  files["hand-off file"] = {drive.exists("MELVO/ARTLSTMP.MLV") ? drive.read("MELVO/ARTLSTMP.MLV") : "gone", 0};
  return files;
}

// An import that adds nothing writes nothing: a refused row, a row already
// there and a whole backup of the same catalog (with the artists of a
// letter file DFE does not name) leave every byte and every modification
// time (a block written by hand would come back sorted).
TEST(Import, WhatAddsNothingWritesNothing) {
  // Both lists are out of sorted order on purpose: WATERLOO stands before DANCING QUEEN and before
  // ARRIVAL. Saving this block again would sort it, so even a needless rewrite with the same
  // content shows up as changed bytes.
  const std::string abba = crlf({"ABBA, ", "WATERLOO,  0", "DANCING QUEEN,  1", "**AL%**", "WATERLOO", "ARRIVAL", ""});
  const std::string header = "artist_main,artist_second,album,song\r\n";
  struct Case {
    const char* what;
    std::string input;  // "" for the catalog's own export
    const char* format;
    int status;
  };
  const std::vector<Case> cases = {
      {"a song already there", header + "ABBA,,ARRIVAL,DANCING QUEEN\r\n", "csv", kDone},
      {"an album already there", header + "ABBA,,waterloo,\r\n", "csv", kDone},
      {"an artist already there", header + "ABBA,,,\r\n", "csv", kDone},
      {"a song without an album, refused", header + "ABBA,,,SOS\r\n", "csv", kReported},
      {"a name refused", header + "2PAC,,X,Y\r\n", "csv", kReported},
      {"all of them", header + "ABBA,,ARRIVAL,DANCING QUEEN\r\nABBA,,,SOS\r\n2PAC,,X,Y\r\nABBA,,WATERLOO,\r\n", "csv",
       kReported},
      {"the catalog's own CSV export", "", "csv", kDone},
      {"the catalog's own JSON export", "", "json", kDone},
  };
  for (const Case& c : cases) {
    TestDrive drive;
    writeKatlogFixture(drive);
    // Swaps the fixture's first block for the unsorted one and keeps the file from ADAMS on.
    drive.write("CATALOG/A", abba + sourceFile("tests/fixtures/catalog_tool/katlog/A").substr(
                                        sourceFile("tests/fixtures/catalog_tool/katlog/A").find("ADAMS")));
    // Q is written without touching DFE. The catalog's own export includes QUEEN, and importing it
    // must neither add the artist again nor put Q into DFE.
    drive.write("CATALOG/Q", crlf({"QUEEN, ", "SEASIDE RENDEZVOUS,  0", "**AL%**", "A NIGHT AT THE OPERA", ""}));
    // The hand-off file has to outlast an import that adds nothing, with its bytes unchanged.
    drive.write("MELVO/ARTLSTMP.MLV", "ABBA, \r\n**\r\nA,  1 \r\n");
    // The export has to run before the times are set and the snapshot is taken, so that the import
    // is the one run between the two snapshots.
    std::string input = c.input.empty() ? runTool(drive, {"export", "--format", c.format}).out : c.input;
    for (const std::string& name : drive.list("CATALOG")) {
      // The first entry is the access time and the second the modification time, which is the one
      // filesAndTimes reads.
      const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
      utimensat(AT_FDCWD, (drive.root() + "/CATALOG/" + name).c_str(), old, 0);
    }
    auto before = filesAndTimes(drive);
    ToolRun run = runTool(drive, {"import", "-"}, input);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
    // The first 30 characters end at the "s" of "songs". They cover the three zero counts and
    // leave out the refused rows, whose number differs from case to case.
    EXPECT_EQ(run.out.substr(0, 30), "added 0 artists, 0 albums, 0 s") << c.what;
    EXPECT_EQ(filesAndTimes(drive), before) << c.what;
  }
}

// The dry run has to come first, on the same drive: after the real import its rows would already
// be there and the two outputs could not match. The input mixes an addition to a known artist, a
// refusal and a new artist, so counts and error lines are both compared.
TEST(Import, ADryRunPrintsTheSameAndChangesNoByte) {
  TestDrive drive;
  writeKatlogFixture(drive);
  std::string input = crlf({"artist_main,artist_second,album,song", "ABBA,,VOULEZ-VOUS,CHIQUITITA", "2PAC,,X,Y",
                            "NEW,ARTIST,FIRST,"});
  auto before = catalogFiles(drive);
  ToolRun dry = runTool(drive, {"import", "-", "--dry-run"}, input);
  EXPECT_EQ(catalogFiles(drive), before);
  EXPECT_EQ(dry.status, kReported);
  ToolRun real = runTool(drive, {"import", "-"}, input);
  EXPECT_EQ(dry.out, real.out);
  EXPECT_EQ(dry.err, real.err);
  EXPECT_EQ(real.out, "added 1 artist, 2 albums, 1 song; 1 row refused\n");
  // Shows that this input does change the catalog when it is really imported; otherwise the
  // unchanged files after the dry run would prove nothing.
  EXPECT_NE(catalogFiles(drive), before);
}

TEST(Import, ADiscogsCollectionBecomesAlbumsWithoutSongs) {
  TestDrive drive;
  std::string file = importFile(drive, sourceFile("tests/fixtures/catalog_tool/discogs.csv"));
  ToolRun run = runTool(drive, {"import", file});
  EXPECT_EQ(run.status, kReported);
  EXPECT_EQ(run.out, "added 6 artists, 6 albums, 0 songs; 1 row refused\n");
  EXPECT_EQ(run.err, file + ":8: a comma in a name or title\n");
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BEATLES, THE", "**AL%**", "ABBEY ROAD", "", "BJ\x99RK, ", "**AL%**",
                                           "HOMOGENIC", ""}));
  EXPECT_EQ(drive.read("CATALOG/P"), crlf({"PRINCE, ", "**AL%**", "PURPLE RAIN", ""}));
  // Two artists credited together are one name, filed under its first.
  EXPECT_EQ(drive.read("CATALOG/H"), crlf({"HERBIE HANCOCK WAYNE SHORTER, ", "**AL%**", "1+1", ""}));
  EXPECT_EQ(drive.read("CATALOG/M"), crlf({"MOT\x99RHEAD, ", "**AL%**", "ACE OF SPADES", ""}));
  EXPECT_EQ(drive.read("CATALOG/S"), crlf({"SIGUR ROS, ", "**AL%**", "TAKK...", ""}));
  // Given the format, a file whose header names it otherwise is no Discogs file.
  EXPECT_EQ(runTool(drive, {"import", file, "--format", "csv"}).status, kFailed);
}

// A number goes when it is digits in parentheses after a name, with a star before or after it. One
// number at most is removed, so "Blur (2) (3)" keeps its (2). Letters or nothing in the
// parentheses stay, and a bare "(2)" stays because no name would be left.
TEST(Import, ADiscogsNameLosesItsNumberAndStarOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Prince (2)", "Prince"},      {"Bj\xC3\xB6rk*", "Bj\xC3\xB6rk"}, {"Prince (2)*", "Prince"},
      {"Prince* (2)", "Prince"},     {"The The (12)", "The The"},         {" Genesis (3) ", "Genesis"},
      {"Sunn O)))", "Sunn O)))"},    {"Band (UK)", "Band (UK)"},          {"Tool ()", "Tool ()"},
      {"(2)", "(2)"},                {"Blur (2) (3)", "Blur (2)"},         {"Wham!", "Wham!"},
  };
  for (const auto& [name, kept] : cases) EXPECT_EQ(withoutDiscogsMarks(name), kept) << name;
}

// The cases include a byte order mark before the header, the columns in another order, and white
// space before the opening brace. A header with just some of the Discogs columns is Unknown, as is
// empty text. The byte order mark is a literal of its own so that its last hex escape does not
// swallow the "a" that follows.
TEST(Import, TheFormatIsToldByTheFirstByteOrTheHeader) {
  const std::vector<std::pair<std::string, ImportFormat>> cases = {
      {"artist_main,artist_second,album,song\r\n", ImportFormat::Csv},
      {"\xEF\xBB\xBF" "artist_main,artist_second,album,song\n", ImportFormat::Csv},
      {"song,album,artist_second,artist_main\n", ImportFormat::Csv},
      {"  \n{\"format\": \"melvo-catalog\"}", ImportFormat::Json},
      {"Catalog#,Artist,Title,Label\r\n", ImportFormat::Discogs},
      {"Artist,Label\r\n", ImportFormat::Unknown},
      {"", ImportFormat::Unknown},
  };
  for (const auto& [text, format] : cases) EXPECT_EQ(detectFormat(text), format) << text;
}

// Covers a missing file, an unknown header, JSON that breaks off and a call without an input. One
// snapshot taken before all of them is compared at the end, so a write by any of these runs would
// be noticed.
TEST(Import, UnreadableOrUnknownInputChangesNothing) {
  TestDrive drive;
  writeKatlogFixture(drive);
  auto before = catalogFiles(drive);
  ToolRun missing = runTool(drive, {"import", drive.root() + "/none.csv"});
  EXPECT_EQ(missing.status, kFailed);
  EXPECT_EQ(missing.err, "melvo-catalog: cannot read " + drive.root() + "/none.csv\n");
  ToolRun unknown = runTool(drive, {"import", "-"}, "name,title\r\nX,Y\r\n");
  EXPECT_EQ(unknown.status, kFailed);
  EXPECT_EQ(unknown.err, "melvo-catalog: -: the format is not known from its first line; give --format\n");
  EXPECT_EQ(runTool(drive, {"import", "-"}, "{\"format\": \"melvo-catalog\", \"artists\": [").status, kFailed);
  EXPECT_EQ(runTool(drive, {"import"}).status, kFailed);
  EXPECT_EQ(catalogFiles(drive), before);
}

// An empty album title means songs without an album. That is accepted for ZED, who has no albums,
// and LOOSE is stored with number 0 and nothing after the marker. For Y, a null second part counts
// as empty, and the song that is a number is refused by itself while "B" from the same list is
// taken.
TEST(Import, AJsonBackupWithSongsOfAnArtistWithoutAlbums) {
  TestDrive drive;
  std::string json = "{\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [\n"
                     "{\"main\": \"ZED\", \"second\": \"\", \"albums\": [{\"title\": \"\", \"songs\": [\"LOOSE\"]}]},\n"
                     "{\"main\": \"Y\\u00e9\", \"second\": null, \"albums\": [{\"title\": \"A\", \"songs\": [1, \"B\"]}]}\n]}\n";
  ToolRun run = runTool(drive, {"import", "-"}, json);
  EXPECT_EQ(run.err, "-:3: a song is a text\n");
  EXPECT_EQ(run.out, "added 2 artists, 1 album, 2 songs; 1 row refused\n");
  EXPECT_EQ(drive.read("CATALOG/Z"), crlf({"ZED, ", "LOOSE,  0", "**AL%**", ""}));
  EXPECT_EQ(drive.read("CATALOG/Y"), crlf({"Y\x90, ", "B,  0", "**AL%**", "A", ""}));
}

}  // namespace
}  // namespace melvo::testing
