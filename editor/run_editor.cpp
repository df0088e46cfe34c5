/*
 * Runs the editor as a loop over its screens: each one returns a Go value that names the next
 * step, and the loop ends at Go::End. The screens share one EditorState, which carries the open
 * artist, the lists and the exit from step to step. A usage request or a non-blank argument is
 * answered before that state is made, and the editor does not start.
 */
#include <memory>

#include "common/program_usage.h"
#include "editor/album_selection.h"
#include "editor/artist_screen.h"
#include "editor/editor.h"
#include "editor/open_artist.h"
#include "editor/quit_mode.h"
#include "editor/song_list.h"
#include "editor/startup.h"

namespace melvo {
namespace {

// Arguments made up of blanks alone do not count, so a lone " " still starts the editor.
bool hasArgument(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg.find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

Go run(EditorState& state, Go go) {
  switch (go) {
    case Go::ArtistScreen:
      return artistScreen(state, true);
    case Go::ArtistScreenKeepName:
      return artistScreen(state, false);
    case Go::OpenCurrent:
      return openArtist(state, true);
    case Go::OpenTyped:
      return openArtist(state, false);
    case Go::SongList:
      return songList(state);
    case Go::AlbumSelection:
      return albumSelection(state);
    case Go::QuitMode:
      return quitMode(state);
    case Go::Rebuild:
      return rebuildArtistList(state);
    case Go::End:
      break;
  }
  return Go::End;
}

}  // namespace

Exit runEditor(Platform& platform, const std::vector<std::string>& args) {
  // Comes before the hasArgument check, which would answer a usage request with the notice
  // instead.
  if (UsageAsked asked = usageAsked(args); asked != UsageAsked::None) {
    printUsage(platform,
               {"katlog",
                "katlog 9.4 (MELVO 2.2)",
                {"katlog edits the MELVO catalog one artist at a time: songs, albums, renaming",
                 "and deleting artists. melvo starts it (options menu 5, F5 in command mode)."},
                {{"katlog", "the editor"}, {"katlog ANYTHING", "a short notice"}}},
               asked);
    return Exit::done();
  }
  if (hasArgument(args)) {
    Kit kit(platform, ButtonRule::Any);
    kit.printLine("  This program is the editor for data used by the MELVO version 2.2 program.");
    kit.printLine("It should only be run by the MELVO program.");
    return Exit::done();
  }
  // The tables are large; they live on the heap for the whole run.
  auto state = std::make_unique<EditorState>(platform);
  // Startup is inside the try as well, so a ProgramEnd thrown there or in a screen returns the
  // exit it carries.
  try {
    Go go = startEditor(*state);
    while (go != Go::End) go = run(*state, go);
    return state->exit.value_or(Exit::done());
  } catch (const ProgramEnd& end) {
    return end.exit;
  }
}

}  // namespace melvo
