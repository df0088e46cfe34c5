// The browser on a scripted drive for the search screens: command mode at
// start, a colour of its own for every slot, catalogs built from blocks,
// and a platform that notes the progress bar at every keyboard check.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "platform/scan_codes.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {

// Slot k's colour; backgrounds (slots 3, 5, 8, 10, 12, 14, 16) are 0 to 7.
inline constexpr int kSlotColour[17] = {14, 2, 11, 1, 10, 3, 8, 12, 4, 13, 5, 9, 6, 15, 2, 0, 7};

inline unsigned char slotAttribute(int foregroundSlot, int backgroundSlot) {
  return makeAttribute(kSlotColour[foregroundSlot], kSlotColour[backgroundSlot]);
}

inline std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A block as the editor writes it.
inline std::string block(const std::string& header, const std::vector<std::pair<std::string, int>>& songs,
                         const std::vector<std::string>& albums) {
  std::vector<std::string> lines{header};
  for (const auto& [title, album] : songs) lines.push_back(title + ",  " + std::to_string(album));
  lines.push_back("**AL%**");
  lines.insert(lines.end(), albums.begin(), albums.end());
  lines.push_back("");
  return crlf(lines);
}

// Notes, at every look at the keyboard, the screen when it has changed
// since the last look, and while the search box is up how many cells of
// its bar are lit.
class WatchingPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::vector<int> barAtChecks;
  std::vector<ScreenBuffer> screens;

  // The first screen seen with `text` on some row; fails the test when
  // none was.
  const ScreenBuffer& seen(const std::string& text) const {
    for (const ScreenBuffer& shown : screens)
      for (int row = 1; row <= kRows; ++row)
        if (shown.rowText(row).find(text) != std::string::npos) return shown;
    ADD_FAILURE() << "never shown: " << text;
    return screen_;
  }

 protected:
  std::string readKey() override {
    if (screens.empty() || !sameCells(screens.back())) screens.push_back(screen());
    if (screen().rowText(4).find("Searching, Please wait") != std::string::npos) {
      int lit = 0;
      for (int column = 27; column <= 54; ++column) {
        Cell cell = screen().at(5, column);
        if (cell.ch == 220 && foregroundOf(cell.attr) == 15) ++lit;
      }
      barAtChecks.push_back(lit);
    }
    return ScriptedPlatform::readKey();
  }

 private:
  bool sameCells(const ScreenBuffer& other) const {
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c)
        if (!(other.at(r, c) == screen_.at(r, c))) return false;
    return other.cursorVisible() == screen_.cursorVisible();
  }
};

struct BrowserOnDrive : ::testing::Test {
  TestDrive drive;
  WatchingPlatform platform{drive.root()};

  BrowserOnDrive() {
    std::string colours;
    for (int slot = 0; slot < 17; ++slot)
      colours += (slot ? " , " : " ") + std::to_string(kSlotColour[slot]);
    drive.writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 1 ", colours + " "});
    drive.write("SKIPTMP.MLV", "");  // no splash, no loading wait
    platform.idleLimit = 3;
  }

  void catalog(const std::vector<std::pair<std::string, std::string>>& files) { drive.writeCatalog(files); }

  // Types an objective in command mode. Keys typed while a search reads
  // the letter files go to its keyboard checks, so the script waits for
  // the search to end.
  void search(const std::string& objective) {
    platform.type(objective);
    platform.wait(0.05);
  }

  // Runs the browser until the script is spent and it waits.
  void run() {
    try {
      runBrowser(platform, {});
      ADD_FAILURE() << "the browser ended";
    } catch (const ScriptEnded&) {
    }
  }

  std::string row(int r, int from = 1, int to = kColumns) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
  std::string titleRow() {
    std::string text = row(3, 4, 77);
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  // The falling tones (500 then 400 Hz) heard so far.
  int fallingTones() const {
    int count = 0;
    std::vector<Recorded> tones = platform.tones();
    for (size_t i = 0; i + 1 < tones.size(); ++i)
      if (tones[i].hertz == 500 && tones[i + 1].hertz == 400) ++count;
    return count;
  }
};

// Forward and back on a result screen: each by its key, its legend zone
// and a click on the highlighted row.
struct Way {
  const char* name;
  std::function<void(ScriptedPlatform&)> press;
};

inline std::vector<Way> forwardWays(int highlightedRow) {
  return {Way{"Right", [](ScriptedPlatform& p) { p.extended(scan::kRight); }},
          Way{"MoreSongsZone", [](ScriptedPlatform& p) { p.click(25, 70); }},
          Way{"LeftClickOnTheHighlight", [highlightedRow](ScriptedPlatform& p) { p.click(highlightedRow, 8); }}};
}

// With the first row highlighted.
inline std::vector<Way> backWays() {
  return {Way{"Left", [](ScriptedPlatform& p) { p.extended(scan::kLeft); }},
          Way{"MoreArtistsZone", [](ScriptedPlatform& p) { p.click(25, 55); }},
          Way{"RightClickOnTheHighlight", [](ScriptedPlatform& p) { p.click(5, 8, 2); }}};
}

inline std::string wayName(const ::testing::TestParamInfo<Way>& info) { return info.param.name; }
inline void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

}  // namespace melvo::testing
