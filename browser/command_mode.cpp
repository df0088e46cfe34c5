// Command mode: the typed search objective, its keys and the function keys.
#include <optional>

#include "browser/artist_lookup.h"
#include "browser/command_screen.h"
#include "browser/handoffs.h"
#include "browser/password_prompt.h"
#include "browser/screens.h"
#include "kit/help_viewer.h"

namespace melvo::browser {
namespace {

using Kind = Destination::Kind;
using Outcome = std::optional<Destination>;  // nothing: stay in the input loop

// The slash is not counted: a full name of 48 and its slash make 49 characters, the most
// drawInputLine has room for.
constexpr size_t kLongestName = 48;

// A key (with its click) or a click on the legend (silent, pointer kept).
int readInput(Kit& kit) {
  int input = kit.waitInput();
  if (kit.inputFromKeyboard()) kit.toneTicks(100, 0.1);
  return input;
}

bool isLetter(int c) { return c >= 'A' && c <= 'Z'; }

// The name typed; the artist opens on its albums, or on its songs.
Outcome lookUp(BrowserState& state) {
  // A hit has set artistSelection, which is what OpenArtist reads.
  if (lookupArtist(state, state.inputLine)) return Destination::to(Kind::OpenArtist);
  state.inputLine.clear();
  // If this stayed set after a failed "/S", the next plain name would open on its songs instead of
  // its albums.
  state.songsWanted = false;
  return std::nullopt;
}

Outcome dispatchObjective(BrowserState& state, int letter) {
  // The bare name: addCharacter has already taken the slash off.
  const std::string& name = state.inputLine;
  switch (letter) {
    case 'A':
      state.cameFromCommandMode = true;
      return Destination::search(Kind::ArtistsBySong, name);
    case 'S':
      state.songsWanted = true;
      return lookUp(state);
    case 'L':
      state.cameFromCommandMode = true;
      return Destination::search(Kind::SongsByAlbum, name);
    case 'K': return Destination::search(Kind::KeywordSearch, name);
    // An unknown letter only sounds, and the name stays for another try: "ABBA/X" leaves "ABBA".
    default: state.kit.toneTicks(700, 1); return std::nullopt;
  }
}

Outcome addCharacter(BrowserState& state, int c) {
  Kit& kit = state.kit;
  std::string& line = state.inputLine;
  if (state.slashPending) {
    // While slashPending is set the slash is the last character, so this removes exactly it. Of
    // "ABBA/" four characters remain, and the letter goes to column 15 + 1 + 4 = 20, right after
    // the slash still on screen.
    line.pop_back();
    state.slashPending = false;
    kit.colour(7, 0);
    kit.putChars(kInputRow, kInputColumn + 1 + static_cast<int>(line.size()), static_cast<unsigned char>(c), 1);
    return dispatchObjective(state, c);
  }
  if (c == '/') {
    line += '/';
    state.slashPending = true;
  } else if (line.size() >= kLongestName) {
    kit.toneTicks(700, 0.5);
  } else {
    line += static_cast<char>(c);
  }
  return std::nullopt;
}

// The line must not be empty, which both callers test. A slash can only stand last, so removing it
// also ends the wait for its letter.
void removeLast(BrowserState& state) {
  if (state.inputLine.back() == '/') state.slashPending = false;
  state.inputLine.pop_back();
}

void showHelp(BrowserState& state) {
  showHelpTopic(state.kit, HelpFile::Melvo, "COMMAND MODE");
  // Leaves out the typed text, which the loop in runCommandMode draws again before the next key.
  drawCommandScreen(state.kit);
}

Outcome handleExtended(BrowserState& state, int input) {
  Kit& kit = state.kit;
  switch (input) {
    case code::kF1: return Destination::artistList();
    case code::kF2:
      kit.shellToDos(ShellMessage::WithoutFullStop);
      drawCommandScreen(kit);
      return std::nullopt;
    case code::kF3: return Destination::to(Kind::OptionsMenu);
    case code::kF4: showHelp(state); return std::nullopt;
    case code::kF5:
      // The editor is looked for only once the password has passed. If either fails, command mode
      // is entered anew, which empties the line and redraws the screen.
      if (askPassword(state) && editorAvailable(state)) return Destination::to(Kind::Editor);
      return Destination::to(Kind::CommandMode);
    case code::kLeft:
      if (!state.inputLine.empty()) removeLast(state);
      return std::nullopt;
    default: return std::nullopt;
  }
}

Outcome handleCharacter(BrowserState& state, int c) {
  std::string& line = state.inputLine;
  // Comes first so that names and objective letters alike are handled as capitals only.
  if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  if (isLetter(c)) return addCharacter(state, c);
  if (c == code::kBackspace && !line.empty()) {
    removeLast(state);
    return std::nullopt;
  }
  if (c == code::kEscape) {
    if (confirmExit(state)) return Destination::to(Kind::ExitProgram);
    drawCommandScreen(state.kit);
    return std::nullopt;
  }
  // After a slash, only letters, Backspace and ESC get this far or are answered above; without
  // this line Enter would look up the name with its slash.
  if (state.slashPending) return std::nullopt;
  // A name has to begin with a letter: on an empty line digits are ignored, and so are the marks
  // further down.
  if (c >= '0' && c <= '9') return line.empty() ? std::nullopt : addCharacter(state, c);
  if (c == code::kEnter) {
    if (!line.empty()) return lookUp(state);
    showHelp(state);
    return std::nullopt;
  }
  if (line.empty()) return std::nullopt;
  // The comma: an artist typed as the lists show it ("DAVIS, MILES").
  if (c == '\'' || c == '-' || c == '.' || c == ' ' || c == '/' || c == ',') return addCharacter(state, c);
  return std::nullopt;
}

}  // namespace

Destination runCommandMode(BrowserState& state) {
  Kit& kit = state.kit;
  state.inputLine.clear();
  state.slashPending = false;
  drawCommandScreen(kit);
  drawInputLine(kit, state.inputLine);
  if (state.artists.lastArtist < 0) {
    // An empty catalog: every entry into command mode shows how to begin.
    showHelpTopic(kit, HelpFile::Melvo, "ENTER YOUR DATA");
    drawCommandScreen(kit);
  }
  for (;;) {
    drawInputLine(kit, state.inputLine);
    int input = readInput(kit);
    // Function keys and arrows have codes above 1000, and clicks on the legend arrive with the
    // same codes as the keys.
    Outcome next = input > 1000 ? handleExtended(state, input) : handleCharacter(state, input);
    if (next) return *next;
  }
}

}  // namespace melvo::browser
