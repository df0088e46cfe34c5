// A kit on a scripted platform over a test drive, with colour slots that
// tell every colour role apart and a screen full of marks under the help.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/help_viewer.h"
#include "kit/screen_kit.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {

// Slot 1 desktop, 6 shadow, 7/8 menu text, 13/14 help text: all different.
inline constexpr std::array<int16_t, kColourSlots> kTellApart = {0, 3, 0, 7, 7, 0, 8, 14, 1,
                                                                  7, 0, 15, 0, 15, 4, 0, 7};
inline const unsigned char kDesktopAttr = makeAttribute(3, 0);
inline const unsigned char kShadowAttr = makeAttribute(8, 0);
inline const unsigned char kMenuAttr = makeAttribute(14, 1);
inline const unsigned char kHelpAttr = makeAttribute(15, 4);
inline const unsigned char kUnderAttr = makeAttribute(2, 0);

// Lets a test change files on the drive just before the n-th read.
class HelpPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::optional<std::string> readFile(const std::string& dosPath) override {
    ++reads;
    if (beforeRead) beforeRead(reads);
    return ScriptedPlatform::readFile(dosPath);
  }
  int reads = 0;
  std::function<void(int)> beforeRead;
};

struct HelpScreen {
  explicit HelpScreen(ButtonRule rule = ButtonRule::Exact) : kit(platform, rule) {
    kit.loadSettings({.shortPassword = true});
    kit.settings.colourSlot = kTellApart;
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        platform.screen().put(row, column, under(row, column), kUnderAttr);
    platform.idleLimit = 5;
    platform.reads = 0;
  }

  // What lay on a cell before the help came.
  static unsigned char under(int row, int column) {
    return static_cast<unsigned char>('a' + (row + column) % 26);
  }

  void melvoHelp(const std::vector<std::string>& lines) const { drive.write("MELVO/MELVO.HLP", crlf(lines)); }

  // Runs until the call returns or the script is spent with it waiting;
  // true when it returned.
  template <typename Call>
  bool run(Call call) {
    try {
      call();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  std::string row(int r, int from = 1, int to = kColumns) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
  // Every cell of row r from column c1 to c2 has this attribute.
  bool attrs(int r, int c1, int c2, unsigned char a) {
    for (int c = c1; c <= c2; ++c)
      if (attr(r, c) != a) return false;
    return true;
  }
  // The cells still hold what lay under them, in its colour.
  bool untouched(int r, int c1, int c2) {
    for (int c = c1; c <= c2; ++c)
      if (platform.screen().at(r, c) != Cell{under(r, c), kUnderAttr}) return false;
    return true;
  }
  // The characters that lay there, now in the shadow colour.
  bool shadowed(int r, int c1, int c2) {
    for (int c = c1; c <= c2; ++c)
      if (platform.screen().at(r, c) != Cell{under(r, c), kShadowAttr}) return false;
    return true;
  }

  TestDrive drive;
  HelpPlatform platform{drive.root()};
  Kit kit;
};

inline std::string glyphs(unsigned char left, unsigned char fill, int count, unsigned char right) {
  return std::string(1, static_cast<char>(left)) + std::string(count, static_cast<char>(fill)) +
         std::string(1, static_cast<char>(right));
}

}  // namespace melvo::testing
