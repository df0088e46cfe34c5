// check: a clean catalog passes; each kind of damage is reported by file
// and line; --repair makes the safe mends through one change and leaves a
// catalog that check passes, with every song it held.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>

#include "tool_harness.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

// Runs check and check --repair on catalogs with known contents and compares exit status, report
// text and the files left on the drive. A table covers single findings without a repair; further
// tests cover one repair in full, random damage, marks around the text, an unreadable file and a
// lock held elsewhere. Whether songs survive is judged through the tool's own export: songsOf
// turns it into a set of rows, and heldBy splits those rows into artist entries that stay the same
// when blocks are merged. The expected line numbers depend on the lengths of the block constants.
const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""});
const std::string kAdams = crlf({"ADAMS, BRYAN", "RUN TO YOU,  0", "**AL%**", "RECKLESS", ""});

// The running number makes the titles differ, SONG 1000, SONG 1001 and so on, so that a long block
// breaks the limit on songs without also holding a song twice. All of them point at album 0.
std::string songLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "SONG " + std::to_string(1000 + i) + ",  0\r\n";
  return lines;
}

std::string albumLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "ALBUM " + std::to_string(1000 + i) + "\r\n";
  return lines;
}

TEST(Check, CleanCatalogsPass) {
  TestDrive drive;
  writeKatlogFixture(drive);
  ToolRun run = runTool(drive, {"check"});
  EXPECT_EQ(run.status, kDone);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  TestDrive full;
  generateCatalog(full.root() + "/CATALOG", CatalogShape{});
  EXPECT_EQ(runTool(full, {"check"}).out, "");
}

TEST(Check, EachFindingWithItsFileAndLine) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // CATALOG/NAME, bytes
    // The order counts, since the report is compared as one text: DFE first, then the letter
    // files, each by line.
    std::vector<std::string> findings;                      // NAME:LINE: text
  };
  // 151 blocks of three lines each: the first one too many starts at 150 * 3 + 1 = 451, the line
  // its finding names.
  std::string many;
  for (int i = 0; i < 151; ++i) many += crlf({"A" + std::to_string(i) + ", ", "**AL%**", ""});
  const std::vector<Case> cases = {
      {"DFE names a missing file", {{"DFE", "A\r\nQ\r\n"}, {"A", kAbba}},
       {"DFE:2: names the letter file Q, which does not exist"}},
      {"DFE misses a letter file", {{"DFE", "A\r\n"}, {"A", kAbba}, {"D", crlf({"DYLAN, BOB", "**AL%**", ""})}},
       {"DFE:1: does not name the letter file D, which exists"}},
      {"header", {{"DFE", "A\r\n"}, {"A", kAbba + crlf({"ADAMS, BRYAN, JR", "**AL%**", ""})}},
       {"A:8: the header cannot be taken apart into main name and second part"}},
      {"too many songs", {{"DFE", "A\r\n"}, {"A", "ANKA, PAUL\r\n" + songLines(202) + "**AL%**\r\nALBUM\r\n\r\n"}},
       {"A:1: more than 201 songs (202): the programs misread the block"}},
      {"too many albums", {{"DFE", "A\r\n"}, {"A", "ANKA, PAUL\r\nDIANA,  0\r\n**AL%**\r\n" + albumLines(52) + "\r\n"}},
       {"A:1: more than 51 albums (52): the programs misread the block"}},
      {"too many blocks", {{"DFE", "A\r\n"}, {"A", many}},
       {"A:451: more than 150 blocks (151): the programs see only the first 150"}},
      {"album numbers", {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "SOS,  2", "FERNANDO, -1", "**AL%**", "ABBA", "ARRIVAL", ""})}},
       {"A:2: album number 2 is outside the album list", "A:3: album number -1 is outside the album list"}},
      {"artist twice", {{"DFE", "A\r\n"}, {"A", kAbba + kAdams + kAbba}},
       {"A:13: the same artist twice (also at FILE/A:1)"}},
      {"song twice", {{"DFE", "A\r\n"}, {"A", crlf({"ABBA, ", "SOS,  0", "SOS  ,  0", "SOS,  1", "**AL%**", "A", "B", ""})}},
       {"A:3: the same song twice on one album, differing only by blanks at the end"}},
      {"lower case", {{"DFE", "A\r\n"}, {"A", crlf({"Abba, ", "SOS,  0", "Fernando,  0", "**AL%**", "Arrival", ""})}},
       {"A:1: lower-case text that no search can find: Abba", "A:3: lower-case text that no search can find: Fernando",
        "A:5: lower-case text that no search can find: Arrival"}},
      {"line ends", {{"DFE", "A\r\nB\nC"}, {"A", "ABBA, \r\nSOS,  0\n**AL%**\nABBA\n\n"},
                     {"B", "BOWIE, \r\n**AL%**\rHEROES\r\n\r\n"}, {"C", "CASH, JOHNNY\r\n**AL%**"},
                     {"D", "DION, \r\nX,  0\nY,  0\nZ,  0\r\n**AL%**\r\nA\r\n\r\n"}},
       {"DFE:2: an LF-only line end", "DFE:3: the last line has no line end",
        "DFE:3: does not name the letter file D, which exists", "A:2: LF-only line ends (from this line on)",
        "B:2: a CR-only line end", "C:2: the last line has no line end", "C:2: the last block has no end line",
        "D:2: LF-only line ends (lines 2 to 3)"}},
      {"leftovers", {{"DFE", "A\r\n"}, {"A", kAbba}, {"A.tmp", "AB"}, {"B.OLD", "x"}},
       {"A.TMP:1: a leftover of an interrupted write (it has been removed)",
        "B.OLD:1: a leftover of an interrupted write (it has been removed)"}},
      {"journal", {{"DFE", "A\r\n"}, {"A", kAdams}, {"A.old", kAbba}, {"UNDOTMP.MLV", "K A\r\n"}},
       {"UNDOTMP.MLV:1: a change was cut short (it has been undone)"}},
  };
  for (const Case& test : cases) {
    TestDrive drive;
    for (const auto& [name, bytes] : test.files) drive.write("CATALOG/" + name, bytes);
    auto before = catalogFiles(drive);
    ToolRun run = runTool(drive, {"check"});
    std::string file = drive.root() + "/CATALOG";
    std::string expected;
    // Copied, since FILE is replaced by the catalog path of this test's drive. The search minds
    // case, so the words "letter file" stay untouched.
    for (std::string finding : test.findings) {
      if (size_t at = finding.find("FILE"); at != std::string::npos) finding.replace(at, 4, file);
      expected += file + "/" + finding + "\n";
    }
    EXPECT_EQ(run.out, expected) << test.what;
    EXPECT_EQ(run.status, kReported) << test.what;
    // These two cases are the exceptions to a check that leaves the drive alone: an interrupted
    // change is undone and leftovers are removed even without --repair.
    if (std::string(test.what) == "journal") {
      EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
      EXPECT_FALSE(drive.exists("CATALOG/UNDOTMP.MLV"));
    } else if (std::string(test.what) == "leftovers") {
      EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "DFE"}));
    } else {
      EXPECT_EQ(catalogFiles(drive), before) << test.what;  // check alone writes nothing
    }
  }
}

TEST(Check, A1AhAtTheEndOfDfeIsMendedAsInALetterFile) {
  TestDrive drive;
  drive.writeCatalog({{"A", kAbba}});
  drive.write("CATALOG/DFE", "A\r\n\x1a");
  ToolRun run = runTool(drive, {"check", "--repair"});
  EXPECT_EQ(run.out, drive.root() + "/CATALOG/DFE:1: 1Ah bytes (DOS end of file) at the end (repaired)\n");
  EXPECT_EQ(run.status, kDone);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\n");
  EXPECT_EQ(runTool(drive, {"check"}).status, kDone);
}

TEST(Check, AQuotedTitleIsTheCauseNotTheSongsReadOutOfStep) {
  // A quote inside a quoted title ends it early: the rest of the line is
  // read as more fields, so the songs no longer pair up with the lines;
  // what that makes of the songs is no finding of its own.
  TestDrive drive;
  // In the file the song line reads "SAY ""HI""",  0 and is the second line; one finding is
  // expected for it and none for SOS after it.
  drive.writeCatalog({{"A", crlf({"ABBA, ", "\"SAY \"\"HI\"\"\",  0", "SOS,  0", "**AL%**", "GOLD", ""})}});
  ToolRun run = runTool(drive, {"check"});
  EXPECT_EQ(run.status, kReported);
  EXPECT_EQ(run.out, drive.root() +
                         "/CATALOG/A:2: a title in double quotes: the programs read it up to the next double quote\n");
}

// The songs as (artist, album, song), in upper case, once each.
std::set<std::string> songsOf(const TestDrive& drive) {
  std::set<std::string> songs;
  std::string csv = runTool(drive, {"export"}).out;
  // The header row goes into the set as well; it is the same in each export and does not affect a
  // comparison.
  for (size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string row = csv.substr(at, end - at);
    // Upper case makes waterloo before a repair and WATERLOO after it one and the same row.
    for (char& c : row) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    songs.insert(row);
  }
  return songs;
}

// Each artist's songs and albums as "MAIN,SECOND song TITLE" and
// "MAIN,SECOND album TITLE", in upper case (where a song is filed may
// change when two blocks of an artist are merged). Rows with quoted
// fields are not taken apart.
std::set<std::string> heldBy(const TestDrive& drive) {
  std::set<std::string> held;
  for (const std::string& row : songsOf(drive)) {
    std::vector<std::string> fields;
    // Cuts at each comma and keeps empty fields: ABBA,,GOLD, gives four fields, the last of them
    // empty. The loop ends at the field with no comma after it.
    for (size_t at = 0, comma;; at = comma + 1) {
      comma = row.find(',', at);
      fields.push_back(row.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
      if (comma == std::string::npos) break;
    }
    if (fields.size() != 4 || row.find('"') != std::string::npos) continue;
    std::string artist = fields[0] + "," + fields[1];
    if (!fields[2].empty()) held.insert(artist + " album " + fields[2]);
    if (!fields[3].empty()) held.insert(artist + " song " + fields[3]);
  }
  return held;
}

TEST(Check, RepairLeavesACatalogCheckPassesWithEverySong) {
  TestDrive drive;
  drive.write("CATALOG/DFE", "A\nB");
  drive.write("CATALOG/A", "Abba, \nSOS,  1\nwaterloo,  0\n**AL%**\nABBA\nWaterloo\n\n" + kAdams +
                                "ABBA, \r\nSOS,  1\r\nMAMMA MIA,  0\r\n**AL%**\r\nARRIVAL\r\nWATERLOO\r\n");
  drive.write("CATALOG/B", "BOWIE, DAVID\r\nHEROES,  0\r\nHEROES,  0\r\n**AL%**\rHEROES\r\r");
  drive.write("CATALOG/C", crlf({"CASH, JOHNNY", "HURT,  0", "**AL%**", "AMERICAN IV", ""}));
  std::set<std::string> before = songsOf(drive);
  // Written after the first export so that the repair is the first run to meet it and report its
  // removal.
  drive.write("CATALOG/C.TMP", "half");
  ToolRun repair = runTool(drive, {"check", "--repair"});
  EXPECT_EQ(repair.status, kDone) << repair.err;
  EXPECT_EQ(repair.err, "");
  std::string file = drive.root() + "/CATALOG/";
  EXPECT_EQ(repair.out, file + "C.TMP:1: a leftover of an interrupted write (it has been removed)\n" +
                            file + "DFE:1: LF-only line ends (from this line on) (repaired)\n" +
                            file + "DFE:2: the last line has no line end (repaired)\n" +
                            file + "DFE:2: does not name the letter file C, which exists (repaired)\n" +
                            file + "A:1: LF-only line ends (lines 1 to 7) (repaired)\n" +
                            file + "A:1: lower-case text that no search can find: Abba (repaired)\n" +
                            file + "A:3: lower-case text that no search can find: waterloo (repaired)\n" +
                            file + "A:6: lower-case text that no search can find: Waterloo (repaired)\n" +
                            file + "A:13: the same artist twice (also at " + file + "A:1) (repaired)\n" +
                            file + "A:18: the last block has no end line (repaired)\n" +
                            file + "B:3: the same song twice on one album (repaired)\n" +
                            file + "B:4: CR-only line ends (from this line on) (repaired)\n");
  ToolRun again = runTool(drive, {"check"});
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.status, kDone);
  // Every song is still there (C's too: the export holds a letter file DFE
  // does not name, and now DFE names it).
  std::set<std::string> after = songsOf(drive);
  // Nothing lost and the same number of rows together mean that the two sets are equal.
  EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(drive.read("CATALOG/A"), crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "MAMMA MIA,  2", "**AL%**", "ABBA",
                                           "WATERLOO", "ARRIVAL", ""}) + kAdams);
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\nC\r\n");
  EXPECT_FALSE(drive.exists("CATALOG/C.TMP"));
}

// Catalogs made of the lines damaged files hold, in any order, with LF
// or CR LF line ends (quotes are left out: one inside a title takes the
// fields out of step with the lines): check never trips, a repair keeps
// every song, and what it mends stays mended (a second repair finds
// nothing more to mend).
TEST(Check, RepairOfRandomDamageKeepsEverySongAndIsDoneOnce) {
  const std::vector<std::string> lines = {
      "ABBA, ", "abba, ", "ADAMS, BRYAN", "ADAMS, BRYAN, JR", "SOS,  0", "sos,  1", "SOS  ,  0", "T, -1",
      "U,  99", "V", "**AL%**", "**AL%**", "ARRIVAL", "arrival", "", "", "\x1a"};
  const std::vector<std::string> ends = {"\r\n", "\r\n", "\n"};
  // A fixed seed gives the same sequence of numbers on each run, so a round that fails can be met
  // again.
  std::mt19937 random(4180);
  for (int round = 0; round < 200; ++round) {
    TestDrive drive;
    // Two rounds in three leave B out of DFE; the others name it, with an LF after A and no line
    // end after B.
    std::string dfe = round % 3 == 0 ? "A\nB" : "A\r\n";
    drive.write("CATALOG/DFE", dfe);
    for (const char* name : {"A", "B"}) {
      std::string text;
      int count = static_cast<int>(random() % 40);
      for (int i = 0; i < count; ++i) text += lines[random() % lines.size()] + ends[random() % ends.size()];
      // About one text in four loses its trailing line ends. If it holds nothing else,
      // find_last_not_of gives npos, npos + 1 is 0 and the text becomes empty.
      if (random() % 4 == 0) text.erase(text.find_last_not_of("\r\n") + 1);
      drive.write(std::string("CATALOG/") + name, text);
    }
    std::set<std::string> before = heldBy(drive);
    EXPECT_NE(runTool(drive, {"check"}).status, kFailed) << round;
    ToolRun repair = runTool(drive, {"check", "--repair"});
    ASSERT_NE(repair.status, kFailed) << repair.err;
    std::set<std::string> after = heldBy(drive);
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end())) << round;
    auto mended = catalogFiles(drive);
    ToolRun again = runTool(drive, {"check", "--repair"});
    // The second repair may still report what it cannot mend, so the test looks for the mark
    // (repaired) and for changed bytes, not for an empty report.
    EXPECT_EQ(again.out.find("(repaired)"), std::string::npos) << round << "\n" << again.out;
    EXPECT_EQ(catalogFiles(drive), mended) << round;
  }
}

// What the readers pass over (a byte-order mark, 1Ah bytes at the end) is
// mended away; a letter file that cannot be read is reported and left.
TEST(Check, FileMarksAreMendedAndAnUnreadableFileIsReported) {
  TestDrive drive;
  drive.writeCatalog({{"A", "\xEF\xBB\xBF" + kAbba + "\x1a"}, {"B", kAdams}});
  auto locked = [](const std::string& path) { return path == "C:\\CATALOG\\B"; };
  std::string file = drive.root() + "/CATALOG/";
  const std::string findings = file + "A:1: a byte-order mark before the first line" + "\n" + file +
                               "A:7: 1Ah bytes (DOS end of file) at the end" + "\n" + file +
                               "B:1: cannot be read: the programs leave its artists out\n";
  ToolRun check = runTool(drive, {"check"}, "", locked);
  EXPECT_EQ(check.status, kReported);
  EXPECT_EQ(check.out, findings);
  ToolRun repair = runTool(drive, {"check", "--repair"}, "", locked);
  EXPECT_EQ(repair.status, kReported) << repair.err;
  EXPECT_NE(repair.out.find("A:1: a byte-order mark before the first line (repaired)\n"), std::string::npos);
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
  EXPECT_EQ(drive.read("CATALOG/B"), kAdams);
}

TEST(Check, ARepairThatCannotTakeTheLockChangesNothing) {
  TestDrive drive;
  drive.writeCatalog({{"A", "abba, \r\n**AL%**\r\n\r\n"}});
  auto before = catalogFiles(drive);
  ScriptedPlatform other(drive.root());
  // Held for the rest of the test, so the child's wait of 0.2 seconds has to run out.
  ASSERT_TRUE(other.lockDirectory("C:\\CATALOG", 0));
  // The lock is per process: a second process must hold it.
  pid_t child = fork();
  if (child == 0) {
    ScriptedPlatform platform(drive.root());
    platform.lockWaitSeconds = 0.2;
    std::istringstream in;
    std::ostringstream out, err;
    ToolStreams streams{in, out, err, false};
    // _exit ends the child here with the tool's status as its exit code. A return would carry the
    // copied process on into the test runner, and exit would run handlers inherited from the
    // parent.
    _exit(runCatalogTool(platform, {"check", "--repair"}, streams));
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), kFailed);
  EXPECT_EQ(catalogFiles(drive), before);
}

}  // namespace
}  // namespace melvo::testing
