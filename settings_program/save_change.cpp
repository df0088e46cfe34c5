#include "settings_program/save_change.h"

#include <string>

#include "settings_program/titled_box.h"

namespace melvo {
namespace {

constexpr const char* kNotSaved = "I can't write \\CUSTOM.MLV, the change was not saved!";

void reportNotSaved(Kit& kit) {
  std::string text = std::string(" ") + kNotSaved + " ";
  int inner = static_cast<int>(text.size());
  int left = centreColumn(inner + 2);
  kit.hidePointer();
  kit.beep();
  kit.drawShadow(11, left, 13, left + inner + 1);
  kit.slots(7, 8);
  kit.putText(11, left, boxEdge(glyph::kTopLeft, inner, glyph::kTopRight));
  kit.putText(12, left, sidedRow(text, inner));
  kit.putText(13, left, boxEdge(glyph::kBottomLeft, inner, glyph::kBottomRight));
  // Any key, or a click anywhere, takes the message away.
  kit.clearZones();
  kit.setZone(0, 1, 1, kRows, kColumns, code::kEnter);
  kit.waitInput();
  kit.hidePointer();
}

}  // namespace

bool saveChange(Kit& kit, const Settings& before) {
  if (saveSettings(kit.platform, kit.settings)) return true;
  kit.settings = before;
  reportNotSaved(kit);
  return false;
}

}  // namespace melvo
