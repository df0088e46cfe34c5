// Runs the album editor on a scripted platform over a test drive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "album_editor/album_editor.h"
#include "platform/scan_codes.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {

struct AlbumRun {
  AlbumRun() { platform.idleLimit = 1; }

  // Runs the program until it ends or waits past the script.
  void start(const std::vector<std::string>& args = {}) {
    try {
      exit = runAlbumEditor(platform, args);
    } catch (const ScriptEnded&) {
    }
  }
  std::string row(int r, int from = 1, int to = 80) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
  std::string file(const std::string& path) const { return drive.read(path); }
  void key(int scanCode) { platform.extended(scanCode); }

  TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  std::optional<Exit> exit;
};

// Scan codes of the keys the screens use.
using scan::kF2, scan::kF3, scan::kF5, scan::kHome, scan::kUp, scan::kPgUp, scan::kLeft, scan::kRight,
      scan::kEnd, scan::kDown, scan::kPgDn, scan::kDel;

// Text from a row with its trailing blanks taken off.
inline std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace melvo::testing
