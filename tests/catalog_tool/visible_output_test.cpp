// No byte the tool prints acts on a terminal: control bytes in catalog
// text, file names and arguments come out as \xNN on both streams, while
// line ends and UTF-8 (the export) pass unchanged.
#include <gtest/gtest.h>

#include <sstream>

#include "catalog_tool/visible_output.h"
#include "tool_harness.h"

namespace melvo::testing {
namespace {

const std::string kOsc = "\x1b]2;OWNED\x07";    // sets the window title
const std::string kCsi = "\x1b[31m";            // turns the text red
const std::string kLeave = "\x1b[?1049l";       // leaves the alternate screen
const std::string kC1Csi = "\xc2\x9b" "31m";    // the same as a C1 control in UTF-8

// "" when a terminal would take nothing in `text` as a control (only LF and
// CR LF, valid UTF-8 without C1 controls), else where it would.
std::string controlIn(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || (c >= 0x20 && c < 0x7F)) continue;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return "a C1 control at " + std::to_string(i);
    if (c < 0x80) return "byte " + std::to_string(c) + " at " + std::to_string(i);
    size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return "no UTF-8 at " + std::to_string(i);
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return "no UTF-8 at " + std::to_string(i);
    i += length - 1;
  }
  return "";
}

TEST(VisibleOutput, ControlBytesAreShownAndTextPasses) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text\n", "plain text\n"},
      {"CR LF\r\n", "CR LF\r\n"},
      {kOsc, "\\x1B]2;OWNED\\x07"},
      {kCsi + "RED", "\\x1B[31mRED"},
      {kLeave, "\\x1B[?1049l"},
      {"a\rb", "a\\x0Db"},
      {"tab\tnul" + std::string(1, '\0') + "del\x7f", "tab\\x09nul\\x00del\\x7F"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5"},  // é € 🎵
      {kC1Csi, "\\xC2\\x9B31m"},
      {"\xc2\x80 \xc2\xa0", "\\xC2\\x80 \xc2\xa0"},  // U+0080 a control, U+00A0 not
      {"\x9b" "31m", "\\x9B31m"},                      // a lone C1 byte, as code page 437 text has
      {"\x81\x8e\x99", "\\x81\\x8E\\x99"},             // code page 437 letters: no UTF-8
      {"\xc0\x9b \xe0\x80\x9b", "\\xC0\\x9B \\xE0\\x80\\x9B"},  // overlong forms of CSI
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                     // a surrogate
      {"\xf4\x90\x80\x80 \xf5", "\\xF4\\x90\\x80\\x80 \\xF5"},  // past U+10FFFF
      {"cut \xe2\x82", "cut \\xE2\\x82"},
      {"end\r", "end\\x0D"},
  };
  for (const auto& [in, shown] : cases) {
    EXPECT_EQ(visibleText(in), shown);
    EXPECT_EQ(controlIn(visibleText(in)), "") << shown;
  }
}

// A character or a CR LF cut between two writes is the same as written at once.
TEST(VisibleOutput, WritesCutAnywhereGiveTheSameText) {
  const std::string text = "A\xc3\xa9\r\n\xe2\x82\xac" + kOsc + "\xf0\x9f\x8e\xb5\xc2\x9b\r\xe2\x82\r\n\x81";
  for (size_t cut = 0; cut <= text.size(); ++cut)
    for (size_t second = cut; second <= text.size(); ++second) {
      std::ostringstream target;
      {
        VisibleOutput out(target);
        out.stream() << text.substr(0, cut) << std::flush << text.substr(cut, second - cut);
        for (char c : text.substr(second)) out.stream().put(c);
      }
      ASSERT_EQ(target.str(), visibleText(text)) << cut << " " << second;
    }
}

// Every command and every text it prints: findings quoting the catalog,
// refusals, file names, arguments, the summary.
TEST(VisibleOutput, NoCommandPrintsAControlByte) {
  const std::string evil = kOsc + kCsi + kLeave + kC1Csi + "\x9b\x07";
  TestDrive drive;
  // Lower-case text is quoted by check; a header it cannot take apart, a
  // damaged (binary) letter file.
  drive.writeCatalog({{"A", crlf({"ABBA, ", "sos " + evil + ",  0", "**AL%**", "ARRIVAL", ""})},
                      {"B", "B\x1b[2J" + evil + ", X, Y\r\n\x01\x02\x7f\x80\x9b\xff\r\n**AL%**\r\n\r\n"},
                      {"C", std::string("\x1b\x9b\x00\x07\xc2\x9b", 6)}});
  drive.write("IN" + kCsi + ".csv", "artist_main,artist_second,album,song\r\nZAPPA,FRANK,ALBUM,SONG\r\n"
                                    "ZAPPA,FRANK," + evil + ",SONG\r\n2PAC" + evil + ",,X,Y\r\n\"" + evil + "\r\n");
  const std::string in = drive.root() + "/IN" + kCsi + ".csv";
  const std::vector<std::vector<std::string>> commands = {
      {"check"},
      {"check", "--repair"},
      {"export"},
      {"export", "--format", "json"},
      {"export", "-o", drive.root() + "/none/" + evil},
      {"import", in, "--dry-run"},
      {"import", "-", "--format", "csv"},
      {"import", "-"},
      {"import", drive.root() + "/" + evil},
      {"import", "--format", evil},
      {"export", evil},
      {evil},
      {"help", evil},
  };
  for (const std::vector<std::string>& args : commands) {
    ToolRun run = runTool(drive, args, "artist_main,artist_second,album,song\r\n" + evil + ",,X,Y\r\n");
    EXPECT_EQ(controlIn(run.out), "") << args[0] << " " << run.out;
    EXPECT_EQ(controlIn(run.err), "") << args[0] << " " << run.err;
  }
  // A files path with a control byte in its name.
  drive.writeSettings({"C:\\CAT" + kCsi, "C:\\MELVO", "", " 0 "});
  for (const char* command : {"check", "export"}) {
    ToolRun run = runTool(drive, {command});
    EXPECT_EQ(run.err.find("\\x1B[31m"), run.err.find("CAT") + 3) << run.err;
    EXPECT_EQ(controlIn(run.err), "") << run.err;
  }
}

// Findings quote the catalog as the screens show it: control bytes as their
// code page 437 glyphs (ESC as U+2190), not dropped.
TEST(VisibleOutput, AFindingShowsWhatTheCatalogHolds) {
  TestDrive drive;
  drive.writeCatalog({{"A", crlf({"ABBA, ", "sos" + kCsi + ",  0", "**AL%**", "ARRIVAL", ""})}});
  ToolRun run = runTool(drive, {"check"});
  EXPECT_EQ(run.out, drive.root() + "/CATALOG/A:2: lower-case text that no search can find: sos\xE2\x86\x90[31m\n");
}

// The export is UTF-8 already (code page 437 glyphs for bytes 01h-1Fh):
// the filter leaves every byte of it as it was written to a file.
TEST(VisibleOutput, TheExportOnStandardOutputIsTheExportedFile) {
  TestDrive drive;
  std::string title;
  for (int c = 1; c < 256; ++c)
    if (c != '\r' && c != '\n' && c != ',' && c != 0x1A) title += static_cast<char>(c);
  drive.writeCatalog({{"A", crlf({"ABBA, ", "A" + title + ",  0", "**AL%**", "ARRIVAL", ""})}});
  for (const char* format : {"csv", "json"}) {
    ToolRun toFile = runTool(drive, {"export", "--format", format, "-o", drive.root() + "/out"});
    ASSERT_EQ(toFile.status, kDone) << toFile.err;
    ToolRun toOut = runTool(drive, {"export", "--format", format});
    EXPECT_EQ(toOut.out, drive.read("out")) << format;
    EXPECT_EQ(controlIn(toOut.out), "") << format;
  }
}

}  // namespace
}  // namespace melvo::testing
