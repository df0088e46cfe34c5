/*
 * Runs the editor's first screen, where an artist is picked from the list or named by typing.
 * artistScreen loops over input, trying list moves first, then command keys and clicks, and giving
 * what is left to the typed name. Opening, deleting and renaming leave the loop with a Go value
 * for the caller, while help, the shell and a menu that was merely closed lead to a full redraw.
 * Drawing the list is followed by drawing the typed name, which puts the text cursor back in its
 * field.
 */
#include "editor/artist_screen.h"

#include "catalog/letter_reading.h"
#include "editor/artist_changes.h"
#include "editor/frame.h"
#include "editor/options_menu.h"

namespace melvo {
namespace {

constexpr int kFirstRow = 7;
constexpr int kRowsShown = 18;
constexpr int kNameWidth = 52;

// Pages of 15 that keep two rows below the selection.
constexpr ListRules kRules{.firstRow = kFirstRow, .rows = kRowsShown, .page = 15,
                           .lastIndex = kMaxArtists - 1, .pageDownKeepsBelow = 2, .endSetsTop = true};

// Built for each use from the present lastArtist, while the selection and the top row stay in the
// state.
ListWidget artistList(EditorState& state) {
  int last = state.artists.lastArtist;
  return ListWidget(kRules, state.current, state.listTop,
                    [last](int index) { return index >= 0 && index <= last; }, last);
}

std::string entryName(const EditorState& state, int index) {
  const ArtistEntry& entry = state.artists.entries[index];
  return listName(entry.mainName, entry.secondPart);
}

// Draws one list entry if it is in view. An index past the last artist gives a blank row, which
// clears what stood there.
void drawLine(EditorState& state, int index, bool highlighted) {
  Kit& kit = state.kit;
  int row = kFirstRow + index - state.listTop;
  if (row < kFirstRow || row >= kFirstRow + kRowsShown) return;
  std::string name = index <= state.artists.lastArtist ? entryName(state, index) : "";
  if (highlighted) {
    // The highlight covers just the name, so taking it off means drawing the line again in plain
    // colours at full width.
    kit.slots(kSlotHighlight, kSlotHighlightBack);
    kit.putText(row, 3, name.substr(0, kNameWidth));
  } else {
    kit.slots(kSlotText, kSlotTextBack);
    name.resize(kNameWidth, ' ');
    kit.putText(row, 3, name);
  }
}

void drawList(EditorState& state) {
  int last = state.artists.lastArtist;
  // The list may have become shorter: with current 10 and last 9 the selection goes to 9, and to 0
  // when the list is empty.
  if (state.current > last) state.current = last < 0 ? 0 : last;
  // A selection outside the window becomes its top row.
  if (state.current < state.listTop || state.current >= state.listTop + kRowsShown)
    state.listTop = state.current;
  for (int i = 0; i < kRowsShown; ++i) drawLine(state, state.listTop + i, false);
  // Drawn last, over its own plain line; an empty list has no highlight.
  if (last >= 0) drawLine(state, state.current, true);
}

void drawTypedName(EditorState& state) {
  Kit& kit = state.kit;
  kit.colour(7, 0);
  // The whole field is blanked first, so that a name made shorter leaves no letters behind.
  kit.putChars(3, 3, ' ', 76);
  kit.putText(3, 3, state.typed.text);
  kit.locate(3, 3 + static_cast<int>(state.typed.text.size()), true);
}

void drawScreen(EditorState& state) {
  drawFrame(state, ScreenKind::ArtistList, FrameDepth::Full);
  drawList(state);
  drawTypedName(state);
}

// A move of the list; the whole list is drawn again when the top moved.
void moveList(EditorState& state, ListMove move) {
  // Kept from before the move, to tell afterwards how much has to be drawn: going from 3 to 4
  // under the same top redraws just those two lines.
  int old = state.current;
  int oldTop = state.listTop;
  ListWidget list = artistList(state);
  if (!list.move(move)) return;
  list.keepShown();
  if (state.listTop != oldTop) {
    drawList(state);
  } else if (state.current != old) {
    drawLine(state, old, false);
    drawLine(state, state.current, true);
  }
  drawTypedName(state);
}

}  // namespace

Go artistScreen(EditorState& state, bool anew) {
  Kit& kit = state.kit;
  // Without anew, a name typed earlier is still in the field.
  if (anew) state.typed.clear();
  drawScreen(state);
  if (!state.unreadable.empty() && !state.unreadableTold) {
    // Told once for this state, however often the screen is entered again.
    state.unreadableTold = true;
    kit.colour(7, 0);
    kit.putChars(3, 1, ' ', kColumns);
    warn(kit, 3, 1, unreadableLettersText(kit.settings.filesPath, state.unreadable));
    // The warning used row 3, which is the row of the typed name.
    drawTypedName(state);
  }
  for (;;) {
    int input = kit.waitInput();
    int last = state.artists.lastArtist;
    bool listed = last >= 0;
    if (ListMove move = listMove(input); move != ListMove::None) {
      // PgDn on an empty list is no move at all.
      if (move != ListMove::PageDown || listed) moveList(state, move);
      continue;
    }
    switch (input) {
      case code::kEnter:
        // Enter is for the typed name alone; the selected artist is opened with Right, the forward
        // code or a click.
        if (!state.typed.text.empty()) return Go::OpenTyped;
        continue;
      case code::kRight:
      case kCodeForward:
        if (listed) return Go::OpenCurrent;
        continue;
      case kCodeListClick: {
        int index = artistList(state).indexAt(kit.lastClick.row());
        if (index < 0 || index > last) continue;
        // A click on another artist selects it, and a click on the selected one opens it.
        if (index == state.current) return Go::OpenCurrent;
        state.current = index;
        drawList(state);
        drawTypedName(state);
        continue;
      }
      case code::kDel:
        if (listed) return deleteArtist(state);
        continue;
      case code::kF1:
        // A value means the program is to be left; it is stored before End is returned, so the
        // caller finds it in the state.
        if (std::optional<Exit> exit = optionsMenu(state)) {
          state.exit = exit;
          return Go::End;
        }
        drawScreen(state);
        continue;
      case code::kF2:
        if (!listed) continue;
        // A typed name of one character or none does not start a rename and brings up the help
        // instead.
        if (state.typed.text.size() <= 1) {
          showEditorHelp(state, "RENAME ARTIST");
          drawScreen(state);
          continue;
        }
        return renameArtist(state);
      case code::kF3:
        kit.shellToDos(ShellMessage::WithFullStop);
        drawScreen(state);
        continue;
      case code::kF5:
        showEditorHelp(state, "ARTIST LIST");
        drawScreen(state);
        continue;
      case code::kEscape:
        if (std::optional<Exit> exit = returnToMelvo(state)) {
          state.exit = exit;
          return Go::End;
        }
        drawScreen(state);
        continue;
      default:
        // Only input without a case above gets here; the other cases continue or return, so no
        // command key reaches the typed name.
        break;
    }
    switch (state.typed.input(input)) {
      case TypedName::Outcome::Changed:
        drawTypedName(state);
        break;
      case TypedName::Outcome::Refused:
        kit.beep();
        break;
      case TypedName::Outcome::Ignored:
        break;
    }
  }
}

}  // namespace melvo
