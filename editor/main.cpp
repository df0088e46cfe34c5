/*
 * Runs the editor on a terminal platform with the arguments after the program name.
 */
#include "editor/editor.h"
#include "platform/terminal_platform.h"

int main(int argc, char** argv) {
  melvo::TerminalPlatform platform;
  melvo::Exit exit = melvo::runEditor(platform, std::vector<std::string>(argv + 1, argv + argc));
  return melvo::finishProgram(platform, exit);
}
