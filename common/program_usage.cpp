/*
 * Recognises a lone help or version argument and answers it with plain lines on the platform's
 * screen. usageAsked decides, and printUsage takes its answer; anything but Version prints the
 * full help there, so None has to be sorted out by the caller.
 */
#include "common/program_usage.h"

#include <algorithm>

namespace melvo {

UsageAsked usageAsked(const std::vector<std::string>& args) {
  // With a second argument beside it, even --help is left for the program itself to deal with.
  if (args.size() != 1) return UsageAsked::None;
  if (args[0] == "--help" || args[0] == "-h") return UsageAsked::Help;
  if (args[0] == "--version") return UsageAsked::Version;
  return UsageAsked::None;
}

namespace {

void line(Platform& platform, const std::string& text = "") {
  platform.screen().write(text, 0x07);
  platform.screen().endLine();
}

}  // namespace

void printUsage(Platform& platform, const ProgramUsage& usage, UsageAsked asked) {
  if (asked == UsageAsked::Version) {
    line(platform, usage.version);
    platform.present();
    return;
  }
  for (const std::string& text : usage.about) line(platform, text);
  line(platform);
  std::vector<std::pair<std::string, std::string>> commands = usage.commands;
  commands.push_back({usage.name + " --help, -h", "this text"});
  commands.push_back({usage.name + " --version", "the version"});
  bool first = true;
  for (const auto& [command, meaning] : commands) {
    std::string text = (first ? "usage: " : "       ") + command;
    // Meanings line up at offset 30, with at least two blanks before them: "usage: melvo --help,
    // -h" has 23 characters and is filled to 30, while a text of 35 grows to 37 and pushes its
    // meaning right.
    text.resize(std::max<size_t>(text.size() + 2, 30), ' ');
    line(platform, text + meaning);
    first = false;
  }
  line(platform);
  line(platform, "The catalog is kept on a drive, the directory that MELVO_DRIVE names;");
  line(platform, "unset, it is ${XDG_DATA_HOME:-$HOME/.local/share}/melvo. setup-drive makes");
  line(platform, "one (with no argument, that default one): tools/setup-drive in the source");
  line(platform, "tree, PREFIX/share/melvo/setup-drive once installed.");
  line(platform);
  line(platform, "The manual: " + usage.name + "(1), man " + usage.name + ".");
  platform.present();
}

}  // namespace melvo
