// The inputs the browser's lists of one artist and its result screens
// answer alike, whatever the list: the frame's keys, its legend and a
// click on the list.
#pragma once

#include <optional>

#include "browser/browser_state.h"
#include "kit/list_widget.h"

namespace melvo::browser {

// A list screen in the frame, for those inputs.
class FrameList {
 public:
  virtual Destination forward() = 0;
  virtual Destination back() = 0;
  virtual const char* helpTopic() const = 0;
  virtual void drawAll() = 0;          // after help or the shell
  virtual void select(int index) = 0;  // a click on another row

 protected:
  ~FrameList() = default;
};

// ESC goes to command mode; F1 shows the screen's help and F2 the shell
// over it; the right arrow (key or legend) goes forward and the left one
// back; a click on the highlighted row goes forward (left button) or back
// (right button), on another row selects its entry. Where the user goes;
// nullopt where the screen stays (or the input is none of them).
std::optional<Destination> answerFrameInput(FrameList& screen, Kit& kit, const ListWidget& list, int input);

}  // namespace melvo::browser
