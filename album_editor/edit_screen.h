// The album edit screen: the album's lines in two columns (song, artist)
// with a movable divider, the two entry fields, and the commands.
#pragma once

#include <string>

#include "album_editor/album_editor_state.h"
#include "album_editor/album_store.h"
#include "album_editor/typed_text.h"
#include "kit/divider.h"
#include "kit/list_widget.h"

namespace melvo {

class EditScreen {
 public:
  explicit EditScreen(AlbumEditor& editor);
  // Runs until the user leaves the program.
  Exit run();

 private:
  void drawWhole();
  void drawList();
  void redraw();
  AlbumLine& line() { return editor_.table.lines[current_]; }
  void setZones();
  void drawFields();
  void drawListRow(int row, int lineIndex);
  void drawLabels();

  // Movements of the current line and the window.
  ListWidget list();
  void setCurrent(int lineIndex);
  void settle();
  void moveList(ListMove move);
  void clickSongColumn();
  void clickArtistColumn();
  int clickedLine();

  // Its line, its zones and the columns drawn where it now stands.
  void dividerMoved();
  void selectField(bool artist);
  void clickField(bool artist);
  void accept();
  void announce(const StoreOutcome& outcome, const SongPair& pair);
  void deleteLine();
  // Beeps at a refused change; explains the others in a notice box and
  // draws the screen's frame again (the caller draws the list).
  void report(const StoreOutcome& outcome, const std::string& notDone);
  void takeLineOff();
  // Handles one input; true when the user has left the program.
  bool handle(int input, Exit& exit);

  AlbumEditor& editor_;
  Kit& kit_;
  int current_ = 0;
  int first_ = 0;
  bool artistField_ = false;
  TypedText typed_;
  std::string pending_;  // a song accepted in the song field, waiting for its artist
  Divider divider_;
};

}  // namespace melvo
