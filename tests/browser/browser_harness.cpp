/*
 * Builds the files a browser test needs on its test drive, runs the program against scripted input
 * and turns the resulting screen and console into values a test can compare. The catalog writers
 * join artist blocks into letter files, and the settings and helper programs go onto the same
 * drive. All of that, and the queued input, must be in place before run(), which returns when the
 * program exits or the script is used up. The screen helpers then read what the platform shows at
 * that moment.
 */
#include "browser_harness.h"

#include <filesystem>

namespace melvo::testing {

// An empty second part still leaves the comma and blank, as in "ADAMS, ". The "**AL%**" line
// divides songs from albums and an empty line ends the block, so blocks can be joined to put
// several artists in one letter file.
std::string block(const std::string& mainName, const std::string& secondPart,
                  const std::vector<SongLine>& songs, const std::vector<std::string>& albums) {
  std::vector<std::string> lines{mainName + ", " + secondPart};
  for (const SongLine& song : songs) lines.push_back(song.title + ",  " + std::to_string(song.album));
  lines.push_back("**AL%**");
  for (const std::string& album : albums) lines.push_back(album);
  lines.push_back("");
  return crlf(lines);
}

std::string browserHelpFile() {
  std::vector<std::string> lines;
  for (const char* topic : {"ENTER YOUR DATA", "COMMAND MODE", "ARTIST LIST", "ALBUM LIST",
                            "SONG LIST BY ALBUM", "LIST ALL SONGS", "ARTIST LIST BY SONG",
                            "ALL SONGS BY ALBUM", "KEY WORD SEARCH"}) {
    lines.push_back(std::string("**") + topic + "**");
    lines.push_back(std::string("Text of ") + topic);
  }
  return crlf(lines);
}

void WatchedPlatform::present() {
  ScriptedPlatform::present();
  // An empty text would be found on any row, so it means no watch. Once seenAt is set, later
  // screens must not replace the first one.
  if (watched_.empty() || seenAt >= 0) return;
  for (int r = 1; r <= kRows; ++r)
    if (screen().rowText(r).find(watched_) != std::string::npos) {
      seenAt = now();
      seenScreen = screen();
      return;
    }
}

// The platform takes its root from the drive, so drive has to stay declared before platform in the
// class.
BrowserRun::BrowserRun() : platform(drive.root()) { drive.write("MELVO/MELVO.HLP", browserHelpFile()); }

void BrowserRun::settings(int startupMode, const std::string& password) const {
  drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", password, " " + std::to_string(startupMode) + " ",
                       kDefaultColourLine});
}

void BrowserRun::program(const std::string& name) const {
  drive.write("MELVO/" + name, "#!/bin/sh\n");
  // The file needs the execute permission as well as its script line to be started as a program.
  std::filesystem::permissions(drive.root() + "/MELVO/" + name, std::filesystem::perms::owner_all);
}

void BrowserRun::run(const std::vector<std::string>& args) {
  try {
    // When the input runs out, ScriptEnded leaves runBrowser() before the assignment, so exit
    // stays empty and marks a program still waiting.
    exit = runBrowser(platform, args);
  } catch (const ScriptEnded&) {
  }
}

// Rows are searched one by one, so a text that continues on the next row is not found.
bool BrowserRun::shows(const std::string& wanted) {
  for (int r = 1; r <= kRows; ++r)
    if (row(r).find(wanted) != std::string::npos) return true;
  return false;
}

std::vector<int> BrowserRun::toneHertz() const {
  std::vector<int> hertz;
  for (const Recorded& tone : platform.tones()) hertz.push_back(tone.hertz);
  return hertz;
}

// Compares with black on grey, which fits the default colour line; a test that writes other
// colours has to check the attributes itself.
int BrowserRun::highlightedRow() {
  for (int r = 5; r <= 22; ++r)
    if (attr(r, 5) == makeAttribute(0, 7)) return r;
  return 0;
}

// Pads the number to five places, giving the 13 characters that counter() reads. A number with
// more than five digits would make the blank count wrap around.
std::string counterText(int n) {
  std::string digits = std::to_string(n);
  return "Current=" + digits + std::string(5 - digits.size(), ' ');
}

std::vector<std::string> BrowserRun::consoleLines() {
  std::vector<std::string> lines{""};
  for (const ConsoleText& piece : platform.screen().console()) {
    lines.back() += piece.text;
    if (piece.endsLine) lines.push_back("");
  }
  // Each line end opens a new empty line, so output that ends with one leaves a spare entry,
  // dropped here. Empty lines in between are kept.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<unsigned char> BrowserRun::consoleColours() {
  std::vector<unsigned char> colours;
  bool lineStart = true;
  for (const ConsoleText& piece : platform.screen().console()) {
    // A line whose first piece also ends it adds no colour, so the result can be shorter than
    // consoleLines().
    if (lineStart && !piece.endsLine) colours.push_back(piece.attr);
    lineStart = piece.endsLine;
  }
  return colours;
}

void writeSmallCatalog(const TestDrive& drive) {
  drive.writeCatalog({
      {"C", block("CHOPIN", "", {"NOCTURNE 1", "NOCTURNE 2"}, {"NOCTURNES"})},
      {"A", block("ADAMS", "", {"SHORT RIDE", "CHAIRMAN DANCES"}, {})},
      {"B", block("BACH", "JOHANN SEBASTIAN",
                  {{"AIR", 0}, {"AIR", 1}, {"BRANDENBURG 1", 0}, {"BRANDENBURG 2", 0}, {"GIGUE", 1}},
                  {"BRANDENBURG", "SUITES"}) +
                block("BACH", "C.P.E.", {"SOLFEGGIETTO"}, {"KEYBOARD WORKS"})},
  });
}

std::string fourDigits(int n) {
  std::string digits = std::to_string(n);
  // Holds for 0 to 9999; a fifth digit would make the count of zeros wrap around.
  return std::string(4 - digits.size(), '0') + digits;
}

void writeLetterA(const TestDrive& drive, int count) {
  std::string file;
  for (int i = 1; i <= count; ++i)
    file += block("A" + fourDigits(i), i == 3 ? "SECOND" : "", {"SONG"}, {"ALBUM"});
  drive.writeCatalog({{"A", file}});
}

void writeLongArtistList(const TestDrive& drive, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("N" + fourDigits(i) + ", ");
  // The "**" line closes the list after the last artist.
  lines.push_back("**");
  drive.write("MELVO/ARTLSTMP.MLV", crlf(lines));
}

}  // namespace melvo::testing
