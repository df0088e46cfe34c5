#include "browser/message_box.h"

#include <algorithm>

#include "kit/notice.h"

namespace melvo::browser {

namespace {

// The box waits: its second line says what ends it.
constexpr const char* kGoesOn = "Press a key to go on.";

}  // namespace

void showNotice(BrowserState& state, const std::string& text) {
  std::string shown = text.substr(0, 72);
  std::string goesOn = kGoesOn;
  int inner = static_cast<int>(std::max(shown.size(), goesOn.size())) + 2;
  int left = centreColumn(inner + 2);
  // Each line centred in the box.
  auto column = [&](const std::string& line) { return left + 1 + (inner - static_cast<int>(line.size())) / 2; };
  melvo::showNotice(state.kit, {10, left, 14, left + inner + 1, BoxLines::Double,
                                {{12, column(shown), shown}, {13, column(goesOn), goesOn}}, true, wholeScreen(),
                                code::kEscape});
}

}  // namespace melvo::browser
