/*
 * Each test drives the settings program against a temporary drive, then checks the scripted
 * screen, the console text and the settings file. The drive is built before the platform, which
 * takes its root path. Both last for the whole test, so a second run sees the files as the first
 * left them.
 */
#include "tweakr_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace melvo::testing {

std::string dos(const std::string& utf8) {
  static const std::map<char32_t, unsigned char> kGlyphs = {
      {U'─', 196}, {U'│', 179}, {U'┌', 218}, {U'┐', 191}, {U'└', 192}, {U'┘', 217},
      {U'├', 195}, {U'┤', 180}, {U'╔', 201}, {U'═', 205}, {U'╗', 187}, {U'║', 186},
      {U'╚', 200}, {U'╝', 188}, {U'╟', 199}, {U'░', 176}, {U'█', 219}, {U'↑', 24},
      {U'↓', 25},  {U'→', 26},  {U'←', 27}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += utf8[i++];
      continue;
    }
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The lead byte keeps 5, 4 or 3 bits for lengths 2, 3 and 4, and each later byte adds 6. For
    // '─', E2 94 80 gives 2, 0x94, then 0x2500, which maps to 196.
    char32_t point = lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) point = (point << 6) | (utf8[i + k] & 0x3F);
    i += length;
    auto found = kGlyphs.find(point);
    if (found == kGlyphs.end()) throw std::runtime_error("no code page 437 glyph in test text");
    out += static_cast<char>(found->second);
  }
  return out;
}

std::optional<Exit> TweakrTest::run(const std::vector<std::string>& args) {
  try {
    return runSettingsProgram(platform, args);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

std::vector<Cell> TweakrTest::cells(ScreenBuffer& screen) {
  std::vector<Cell> all;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) all.push_back(screen.at(r, c));
  return all;
}

std::string TweakrTest::console() {
  std::string text;
  for (const ConsoleText& piece : platform.screen().console()) text += piece.endsLine ? "\n" : piece.text;
  return text;
}

unsigned TweakrTest::settingsMode() const {
  struct stat info {};
  // A result of 0 also stands for a missing file.
  if (stat((drive.root() + "/CUSTOM.MLV").c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

void TweakrTest::writeProgram(const std::string& path) const {
  drive.write(path, "#!/bin/sh\n");
  // This replaces the mode with 0700, whatever the umask gave.
  std::filesystem::permissions(drive.root() + "/" + path, std::filesystem::perms::owner_all);
}

}  // namespace melvo::testing
