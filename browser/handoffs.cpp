#include "browser/handoffs.h"

#include "browser/message_box.h"
#include "catalog/artist_list_file.h"
#include "catalog/letter_reading.h"
#include "kit/yes_no_question.h"

namespace melvo::browser {
namespace {

std::string programDosPath(const BrowserState& state, const char* name) {
  return filePath(state.kit.settings.programPath, name);
}

// The host program for a DOS path, or "" after telling the user it is not there.
std::string findProgram(BrowserState& state, const char* name) {
  std::string dosPath = programDosPath(state, name);
  std::string host = state.kit.platform.programHostPath(dosPath);
  if (host.empty()) showNotice(state, "Can't find " + dosPath);
  return host;
}

}  // namespace

bool confirmExit(BrowserState& state) {
  static const QuestionBox kExit{10, 29, 14, 50, BoxLines::Double, 12, 30, " Exit to DOS? (Y/N) ",
                                 {{351, 88, 359, 95}, {368, 88, 375, 95}}};
  return askInBox(state.kit, kExit);
}

bool editorAvailable(BrowserState& state) { return !findProgram(state, "KATLOG.EXE").empty(); }

Exit leaveBrowser(BrowserState& state, bool toEditor) {
  Kit& kit = state.kit;
  kit.hidePointer();
  const std::string& programPath = kit.settings.programPath;
  // A half-written list would hand on a catalog with artists missing; with
  // no list at all the next program scans.
  if (!writeArtistListFile(kit.platform, programPath, state.artists, state.letters))
    kit.platform.removeFile(filePath(programPath, kArtistListFile));
  kit.restoreShiftFlags();
  if (!toEditor) return Exit::done();
  std::string katlog = programDosPath(state, "KATLOG.EXE");
  return Exit::chain(kit.platform.programHostPath(katlog), {}, katlog);
}

void runSettingsHandOff(BrowserState& state) {
  Kit& kit = state.kit;
  kit.hidePointer();
  std::string program = findProgram(state, "TWEAKR.COM");
  // The access argument is the stored password; it goes by the private
  // channel, never on the command line.
  if (!program.empty() && kit.platform.runChild(program, {}, kit.settings.password) < 0)
    showNotice(state, "Can't start " + programDosPath(state, "TWEAKR.COM"));
  kit.resetMouse();
  kit.loadSettings({.shortPassword = true});
}

}  // namespace melvo::browser
