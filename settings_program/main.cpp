/*
 * Runs the settings program on the terminal, passing on the arguments without the program name.
 */
#include "platform/terminal_platform.h"
#include "settings_program/settings_program.h"

int main(int argc, char** argv) {
  melvo::TerminalPlatform platform;
  melvo::Exit exit = melvo::runSettingsProgram(platform, std::vector<std::string>(argv + 1, argv + argc));
  return melvo::finishProgram(platform, exit);
}
