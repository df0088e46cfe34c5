// The browser's state, shared by all its screens, and the destinations the
// screens hand back to the dispatcher loop (screens never call each other:
// only overlays such as help, question boxes and the shell are calls).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "catalog/catalog.h"
#include "kit/divider.h"
#include "catalog/open_catalog.h"
#include "kit/screen_kit.h"
#include "platform/platform.h"

namespace melvo::browser {

// Selects title, legend, total and extra zones of the screen frame.
enum class ScreenKind {
  ArtistList = 1,
  SongListByAlbum = 2,
  AlbumList = 3,
  AllSongs = 4,
  ArtistsBySong = 5,
  CommandMode = 6,
  SongsByAlbum = 7,
  KeywordSearch = 8,
};

// Selection and window of one list; the window top is the entry on row 5.
struct ListWindow {
  int selection = 0;
  int top = 0;
};

// The result store of the catalog-wide searches: index 0 to 500.
inline constexpr int kResultCapacity = 501;

// Artists by song use the two name texts; all songs by album adds the song
// title; the keyword search keeps its tag in `mainName`, its matched text
// in `title` and its kind number (0 artist, 1 song, 2 album) in `kind`.
struct SearchResult {
  std::string mainName;
  std::string secondPart;
  std::string title;
  int kind = 0;
};

struct ResultStore {
  std::array<SearchResult, kResultCapacity> entries{};
  int last = -1;  // index of the last entry in use
  void clear() {
    for (SearchResult& entry : entries) entry = SearchResult{};
    last = -1;
  }
};

// Where a screen leads. The search kinds carry their objective in `text`;
// whether ESC during a search returns to command mode or to the current
// artist's list is the came-from-command-mode mark of the state.
struct Destination {
  enum class Kind {
    OptionsMenu,
    CommandMode,      // entered anew: empty input line, no slash
    ArtistList,       // `clearFirstDraw`: the window places the highlight
    OpenArtist,       // the artist at artistSelection: album list or all songs
    AlbumList,        // its selection kept
    SongListByAlbum,  // the album at the album list's selection
    AllSongs,         // `selection` >= 0 selects that song, else kept
    ArtistsBySong,    // text: the song name
    SongsByAlbum,     // text: the album name
    KeywordSearch,    // text: the keyword
    Restart,          // start again from the first step; `beep` first
    ExitProgram,      // the exit was confirmed: artist list written, end
    Editor,           // the password passed: artist list written, chain
  };
  Kind kind = Kind::OptionsMenu;
  std::string text;
  int selection = -1;
  bool clearFirstDraw = true;
  bool beep = true;

  static Destination to(Kind kind) {
    Destination d;
    d.kind = kind;
    return d;
  }
  static Destination artistList(bool clearFirstDraw = true) {
    Destination d = to(Kind::ArtistList);
    d.clearFirstDraw = clearFirstDraw;
    return d;
  }
  static Destination songListByAlbum(int selection = -1) {
    Destination d = to(Kind::SongListByAlbum);
    d.selection = selection;
    return d;
  }
  static Destination allSongs(int selection = -1) {
    Destination d = to(Kind::AllSongs);
    d.selection = selection;
    return d;
  }
  static Destination search(Kind kind, std::string text) {
    Destination d = to(kind);
    d.text = std::move(text);
    return d;
  }
  static Destination restart(bool beep) {
    Destination d = to(Kind::Restart);
    d.beep = beep;
    return d;
  }
};

// Everything the screens share for one run (a restart makes a new one).
struct BrowserState {
  explicit BrowserState(Platform& platform) : kit(platform, ButtonRule::Exact) {}

  Kit kit;  // also holds the settings
  bool noSplash = false;  // --no-splash: start as after the editor's skip marker
  std::optional<CatalogFiles> catalog;  // opened at start, before any read
  ArtistList artists;
  LetterTable letters;

  // Artist list (menu mode); the selection is also the current artist.
  int artistSelection = 0;
  int artistTop = 0;
  bool artistFirstDrawn = false;

  // The current artist's block and its three lists.
  ArtistRecord record;
  std::array<std::string, kMaxSongs> albumSongs{};  // songs of the selected album
  int lastAlbumSong = -1;
  ListWindow albumList;
  ListWindow albumSongList;
  ListWindow allSongsList;

  // Command mode.
  std::string inputLine;
  bool slashPending = false;
  bool songsWanted = false;
  bool cameFromCommandMode = false;

  // Objectives of the searches, shown in the result screens' titles.
  std::string songName;
  std::string albumName;
  std::string keyword;

  // The searches' results and their result screen.
  ResultStore results;
  ListWindow resultWindow;
  Divider divider{0};  // placed when a result screen opens

  const ArtistEntry& currentArtist() const { return artists.entries[artistSelection]; }
};

}  // namespace melvo::browser
