// Two tweakr open at once: what the other one saved while this one was
// open stays when this one saves its own change.
#include "support/key_hook_platform.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

class TwoSettingsProgramsTest : public TweakrTest {
 protected:
  // tweakr run with `keys`; as it takes its first key, another program
  // saves `other` over the file.
  // A key below 256 is a character, from 1000 on an extended key.
  void runWhileOtherSaves(const std::string& other, const std::vector<int>& keys) {
    KeyHookPlatform hooked(drive.root(), 0, [&] { drive.write("CUSTOM.MLV", other); });
    for (int k : keys) {
      if (k >= 1000)
        hooked.extended(k - 1000);
      else
        hooked.key(std::string(1, static_cast<char>(k)));
    }
    try {
      runSettingsProgram(hooked, {});
    } catch (const ScriptEnded&) {
    }
  }
};

TEST_F(TwoSettingsProgramsTest, EachKeepsWhatTheOtherSaved) {
  struct Case {
    const char* what;
    std::string other;  // the file as the other program saved it
    std::vector<int> keys;
    std::string file;  // afterwards
  };
  const std::string greenText = " 0 ,  7 ,  0 ,  7 ,  10 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";
  const std::string greenTextDarkBorder =
      " 0 ,  7 ,  8 ,  7 ,  10 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";
  constexpr int kUp = 1072, kDown = 1080, kRight = 1077, kF3 = 1061;
  const std::vector<Case> cases = {
      {"a password saved, then the first screen", settingsBytes("OPEN", " 0 "), {'1', '3'},
       settingsBytes("OPEN", " 2 ")},
      {"the first screen saved, then a password", settingsBytes("", " 2 "), {'2', 's', 'e', 's', '\r', 'y'},
       settingsBytes("SES", " 2 ")},
      {"a colour saved, then another colour", settingsBytes("", " 0 ", greenText),
       // the third item (Text Box Border), its foreground up from 0 to 8
       {'5', kDown, kDown, kRight, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kF3, '6'},
       settingsBytes("", " 0 ", greenTextDarkBorder)},
  };
  for (const Case& c : cases) {
    drive.write("CUSTOM.MLV", settingsBytes("", " 0 "));
    runWhileOtherSaves(c.other, c.keys);
    EXPECT_EQ(settingsFile(), c.file) << c.what;
  }
}

}  // namespace
}  // namespace melvo::testing
