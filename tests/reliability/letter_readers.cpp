/*
 * Pairs each program with its arguments and keys, then plays them until the program returns or the
 * script runs out.
 */
#include "reliability/letter_readers.h"

#include "album_editor/album_editor.h"
#include "browser/browser.h"
#include "editor/editor.h"

namespace melvo::testing {

const std::vector<LetterReader>& letterReaders() {
  static const std::vector<LetterReader> programs = {
      {"melvo", runBrowser, {}, " 3"},
      {"katlog", runEditor, {}, "BACH\r"},
      {"varex", runAlbumEditor, {"SUITES"}, " GIGUE\rBACH\r"},
  };
  return programs;
}

void runTyped(const LetterReader& program, KeyHookPlatform& platform) {
  // Both are set before run, which takes over until the program ends.
  platform.idleLimit = 1;
  platform.type(program.typed);
  try {
    program.run(platform, program.args);
  } catch (const ScriptEnded&) {
  }
}

}  // namespace melvo::testing
