// A small program on the real terminal that shows every input code the
// kit's key/click loop returns, for checking a terminal by hand or from
// the end-to-end test. Q ends it.
#include <string>

#include "kit/screen_kit.h"
#include "platform/terminal_platform.h"

namespace {

constexpr int kLogTop = 7;
constexpr int kLogBottom = 24;

// The codes so far, as words wrapped onto the log rows.
void showLog(melvo::Kit& kit, const std::string& log) {
  kit.colour(7, 0);
  int row = kLogTop;
  std::string line;
  size_t start = 0;
  while (start < log.size() && row <= kLogBottom) {
    size_t end = log.find(' ', start);
    if (end == std::string::npos) end = log.size();
    std::string word = log.substr(start, end - start);
    if (line.size() + word.size() + 1 > melvo::kColumns) {
      kit.putText(row++, 1, line + std::string(melvo::kColumns - line.size(), ' '));
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (row <= kLogBottom) kit.putText(row, 1, line);
}

}  // namespace

int main() {
  melvo::TerminalPlatform platform;
  melvo::Kit kit(platform, melvo::ButtonRule::Exact);
  kit.resetMouse();
  kit.colour(7, 0);
  kit.clearScreen();
  kit.colour(15, 1);
  kit.putText(1, 1, " MELVO terminal probe: keys and clicks show their codes; Q ends.               ");
  kit.colour(0, 7);
  kit.putText(3, 1, "[ LEFT ]");
  kit.putText(3, 20, "[ RIGHT ]");
  kit.putText(5, 1, "[ DRAG over this bar ------------------ ]");
  kit.clearZones();
  kit.setZone(0, 3, 1, 3, 8, 2001);
  kit.setZone(1, 3, 20, 3, 28, 2002, melvo::ZoneMode::Click, 2);
  kit.setZone(2, 5, 1, 5, 41, 2003, melvo::ZoneMode::Drag);

  std::string log;
  int dragColumn = 0;
  for (;;) {
    int code = kit.waitInput();
    if (code == 'Q') break;
    if (code == 2003) {
      // Held on the bar: the code comes on every poll; log column changes.
      if (kit.lastClick.column() == dragColumn) continue;
      dragColumn = kit.lastClick.column();
      log += (log.empty() ? "" : " ") + std::to_string(code) + "@" + std::to_string(dragColumn);
    } else {
      dragColumn = 0;
      log += (log.empty() ? "" : " ") + std::to_string(code);
    }
    showLog(kit, log);
  }
  kit.colour(7, 0);
  kit.clearScreen();
  kit.printLine("Probe ended.");
  return 0;
}
