// Songs and albums into title order, with every album number (and the
// default album) following its album to the new place.
#pragma once

#include "editor/editor_state.h"

namespace melvo {

void sortLists(OpenArtist& open);

}  // namespace melvo
