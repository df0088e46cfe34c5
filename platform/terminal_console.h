// The console lines of a screen: what is left readable on the normal
// screen when a program ends, and whether a screen is nothing more.
#pragma once

#include <string>
#include <vector>

#include "platform/screen_buffer.h"

namespace melvo {

// The texts as ordinary lines; `colour` false prints the bare text.
std::string consoleLines(const std::vector<ConsoleText>& texts, bool colour, bool linuxConsole);

// Whether the screen shows exactly what its console texts write on a
// fresh screen, so printing them as lines loses nothing.
bool showsOnlyConsoleLines(const ScreenBuffer& screen);

}  // namespace melvo
