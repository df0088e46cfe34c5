// Runs tweakr on a scripted platform over a test drive, and reads back
// the screen and the settings file.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "settings_program/settings_program.h"
#include "support/test_drive.h"

namespace melvo::testing {

// Screen text written with box-drawing characters, as code page 437 bytes.
std::string dos(const std::string& utf8);

// The settings file TestDrive starts with.
inline const std::string kDefaultColourLine =
    " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";
inline std::string settingsBytes(const std::string& password, const std::string& mode,
                                 const std::string& colours = kDefaultColourLine,
                                 const std::string& files = "C:\\CATALOG",
                                 const std::string& programs = "C:\\MELVO") {
  return crlf({files, programs, password, mode, colours});
}

class TweakrTest : public ::testing::Test {
 protected:
  TestDrive drive;
  ScriptedPlatform platform{drive.root()};

  // The program's exit, or nothing when it was still waiting as the script
  // ran out.
  std::optional<Exit> run(const std::vector<std::string>& args = {});
  // Every cell of the screen, to compare two moments.
  static std::vector<Cell> cells(ScreenBuffer& screen);
  std::string row(int r, int from = 1, int to = 80) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
  unsigned char ch(int r, int c) { return platform.screen().at(r, c).ch; }
  // The console lines written so far, each ended by "\n".
  std::string console();
  std::string settingsFile() const { return drive.read("CUSTOM.MLV"); }
  // Permission bits of \CUSTOM.MLV.
  unsigned settingsMode() const;
  // An executable file on the drive (a program the path screen looks for).
  void writeProgram(const std::string& path) const;
};

}  // namespace melvo::testing
