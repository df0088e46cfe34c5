/*
 * Turns a key, legend click or list click into a step of the FrameList screen, and hands back a
 * destination only when the user leaves it.
 */
#include "browser/frame_input.h"

#include "browser/list_frame.h"
#include "kit/help_viewer.h"

namespace melvo::browser {

std::optional<Destination> answerFrameInput(FrameList& screen, Kit& kit, const ListWidget& list, int input) {
  switch (input) {
    case code::kEscape: return Destination::to(Destination::Kind::CommandMode);
    case code::kF1:
      showHelpTopic(kit, HelpFile::Melvo, screen.helpTopic());
      // Help has covered the screen, so all of it is drawn again.
      screen.drawAll();
      return std::nullopt;
    case code::kF2:
      kit.shellToDos(ShellMessage::WithoutFullStop);
      screen.drawAll();
      return std::nullopt;
    case code::kRight:
    case kCodeForward: return screen.forward();
    case code::kLeft:
    case kCodeBack: return screen.back();
    case kCodeListClick: {
      int index = list.indexAt(kit.lastClick.row());
      // Tested before selecting, so a click on the highlighted row moves on or back. A negative
      // index selects nothing.
      if (index == list.selection()) return kit.lastClick.buttons == 2 ? screen.back() : screen.forward();
      if (index >= 0) screen.select(index);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace melvo::browser
