// Writing the open artist's block into its letter file, in the way its
// status asks, and keeping the artist list and letter table in step.
#pragma once

#include <string>

#include "editor/editor_state.h"
#include "editor/save_conflict.h"

namespace melvo {

enum class SaveResult {
  Saved,
  SavedAsNewBlock,  // the old block was gone: appended, the work kept
  Failed,           // nothing written; the work is still in memory
  LetterFull,       // a new block for a letter file of 150 artists: nothing
                    // written, the work is still in memory
  Busy,             // another program held the catalog: nothing written
  Undone,           // a change another program cut short was undone first:
                    // nothing written, the work is still in memory
  ChangedElsewhere, // another program saved the artist since it was opened:
                    // nothing written, its additions joined the work
  ChangedTooFull,   // the same, and not all of them fit
};

// Sorts nothing: the caller has sorted the lists. `taken` tells what
// ChangedElsewhere took in, `unwritten` the file a Failed save could not
// write ("" when none was refused).
SaveResult saveOpenArtist(EditorState& state, OtherChanges& taken, std::string& unwritten);

}  // namespace melvo
