// The help window over the current screen and the topic index, read from
// the program's help file in the program path.
#pragma once

#include <string>

#include "kit/screen_kit.h"

namespace melvo {

enum class HelpFile { Melvo, Katlog };  // "\melvo.hlp" or "\katlog.hlp"

// Shows one topic until a key or a click on the bottom bar; beeps and shows
// nothing when there is nothing to show. The caller redraws its screen.
void showHelpTopic(Kit& kit, HelpFile file, const std::string& topic);

// The topic index; returns on Escape or "(ESC-cancel)". The caller redraws.
void chooseHelpTopic(Kit& kit, HelpFile file);

}  // namespace melvo
