#include "platform/terminal_console.h"

#include "platform/cp437.h"
#include "platform/renderer.h"

namespace melvo {

std::string consoleLines(const std::vector<ConsoleText>& texts, bool colour, bool linuxConsole) {
  std::string out;
  bool lineOpen = false;
  for (const ConsoleText& text : texts) {
    // Grey on black is the terminal's own colour; any other is reset
    // before the line ends so it does not run on to the margin.
    bool coloured = colour && text.attr != 0x07 && !text.text.empty();
    if (coloured) out += attributeSgr(text.attr, linuxConsole);
    out += cp437ToUtf8(text.text);
    if (coloured) out += "\x1b[0m";
    if (text.endsLine) out += "\r\n";
    lineOpen = text.endsLine ? false : (lineOpen || !text.text.empty());
  }
  if (lineOpen) out += "\r\n";
  return out;
}

bool showsOnlyConsoleLines(const ScreenBuffer& screen) {
  ScreenBuffer replay;
  for (const ConsoleText& text : screen.console()) {
    if (text.endsLine) {
      replay.endLine();
    } else {
      replay.write(text.text, text.attr);
    }
  }
  return replay.sameCells(screen);
}

}  // namespace melvo
