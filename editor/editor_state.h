// What the editor's screens share for the whole run: the kit, the artist
// list and letter table, the artist screen's state and the open artist.
#pragma once

#include <optional>
#include <string>

#include "catalog/catalog.h"
#include "kit/divider.h"
#include "catalog/open_catalog.h"
#include "kit/screen_kit.h"
#include "kit/zone_codes.h"
#include "editor/typed_name.h"

namespace melvo {

// The three framed screens.
enum class ScreenKind { AlbumSelection, ArtistList, SongList };

// Where the open artist's block goes when it is saved.
enum class ArtistStatus { Existing, NewInExistingLetter, NewWithNewLetter };

// The song list's divider: its zones come before the list's, which they
// lie on.
inline constexpr DividerPlace kSongListDivider{8,  24, 7, 25, 9, 24, 183, 0, kCodeLeftOfDivider, kCodeDivider,
                                               kCodeRightOfDivider, 25, 65, 40};

struct OpenArtist {
  ArtistRecord record;
  ArtistStatus status = ArtistStatus::Existing;
  // The block as it stood on disk when the artist was opened.
  ArtistRecord loaded;
  bool loadedFound = false;
  int defaultAlbum = 0;
  int cursor = 0;   // current song slot
  int top = 0;      // song on the first list row
  std::string typedTitle;
  Divider divider = dividerAtStart(kSongListDivider);
  // Album selection.
  int albumCursor = 0;
  int albumTop = 0;
  int rememberedDefault = 0;
};

// The next screen a screen leads to; the dispatcher loop runs it.
enum class Go {
  ArtistScreen,          // anew: the typed name is reset
  ArtistScreenKeepName,  // redrawn with the typed name kept
  OpenCurrent,           // the highlighted artist of the list
  OpenTyped,             // the artist of the typed name
  SongList,
  AlbumSelection,
  QuitMode,
  Rebuild,               // scan the catalog again, then the artist screen
  End,                   // `exit` says how
};

struct EditorState {
  explicit EditorState(Platform& platform) : kit(platform, ButtonRule::Any) {}

  Kit kit;
  std::optional<CatalogFiles> catalog;  // opened at start, before any read
  ArtistList artists;
  LetterTable letters;
  double splashEnd = 0;  // monotonic seconds; 0 when no splash was shown
  // Letter files DFE lists that cannot be read; told on the first artist
  // screen of the run.
  std::vector<std::string> unreadable;
  bool unreadableTold = false;

  // Artist screen.
  TypedName typed;
  int listTop = 0;
  int current = 0;

  OpenArtist open;
  std::optional<Exit> exit;
};

// First character of a main name: the name of its letter file.
inline std::string letterOf(const std::string& mainName) { return mainName.substr(0, 1); }

// Songs in use run from slot 0; the first empty slot is the entry line.
int entryLine(const ArtistRecord& record);  // kMaxSongs when all are filled
int albumCount(const ArtistRecord& record);

// Seconds an error message stays before the screen goes on.
inline constexpr double kMessagePause = 3;

}  // namespace melvo
