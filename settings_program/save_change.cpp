#include "settings_program/save_change.h"

#include <string>

#include "kit/notice.h"

namespace melvo {
namespace {

constexpr const char* kNotSaved = "I can't write \\CUSTOM.MLV, the change was not saved!";

void reportNotSaved(Kit& kit) {
  std::string text = std::string(" ") + kNotSaved + " ";
  int inner = static_cast<int>(text.size());
  int left = centreColumn(inner + 2);
  // Any key, or a click anywhere, takes the message away.
  showNotice(kit, {11, left, 13, left + inner + 1, BoxLines::Single, {{12, left + 1, text}}, true, wholeScreen(),
                   code::kEnter});
}

// The file as this program last read or wrote it.
Settings& settingsRead() {
  static Settings read;
  return read;
}

}  // namespace

void noteSettingsRead(const Settings& settings) { settingsRead() = settings; }

bool saveChange(Kit& kit, const Settings& before) {
  if (saveSettingsChange(kit.platform, settingsRead(), kit.settings)) {
    // As loaded at start: the screens show at most 15 characters of it.
    if (kit.settings.password.size() > 15) kit.settings.password.resize(15);
    settingsRead() = kit.settings;
    return true;
  }
  kit.settings = before;
  reportNotSaved(kit);
  return false;
}

}  // namespace melvo
