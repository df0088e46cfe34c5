// What the screens of the album editor share for the whole run.
#pragma once

#include <string>

#include "album_editor/album_store.h"
#include "album_editor/album_table.h"
#include "catalog/catalog.h"
#include "kit/screen_kit.h"

namespace melvo {

struct AlbumEditor {
  explicit AlbumEditor(Platform& platform) : kit(platform, ButtonRule::Any) {}

  Kit kit;
  std::string album;        // the current album, upper case
  bool fromEditor = false;  // started by KATLOG through the hand-off file
  LetterTable letters;
  AlbumTable table;
  std::string newName;      // typed on the rename screen, kept across its help

  AlbumFiles files() { return AlbumFiles{kit.platform, kit.settings.filesPath, letters}; }
};

}  // namespace melvo
