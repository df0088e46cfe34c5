// Every menu item of the three framed screens can be clicked, at both ends
// of its zone, and acts like its key.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// Checks the mouse zones of the artist, song and album screens by scripting a click and comparing
// what the screen then shows. Each case gets a fresh session; clickOn writes the help and the
// catalog, walks by keys to the wanted screen, queues the click and only then calls run(), which
// plays the script. Results can therefore be read only after run(). The first two tests share
// clickOn, while the last builds its own catalog to check what F1 does with default albums.
enum class Screen { Artists, Songs, Albums };

struct Case {
  Screen screen;
  int row, column;
  const char* shows;  // a text the screen then shows; "" for the shell
};

// The case's screen for SONGS, then its click.
void clickOn(EditorSession& s, const Case& c) {
  s.writeHelp();
  // SONGS is the only artist in the catalog, so it is the picked one and Right opens it without a
  // typed name. ZETA stands before ALPHA to give F2 something to sort, and its album number 0
  // means ZULU, the first title after the **AL%** line.
  s.drive.writeCatalog({{"S", crlf({"SONGS, ", "ZETA,  0", "ALPHA,  1", "**AL%**", "ZULU", "ECHO", ""})}});
  s.fromAlbumEditor();
  if (c.screen != Screen::Artists) s.key(kRight);
  if (c.screen == Screen::Albums) {
    // The song list opens on the entry line below the songs; Home and then Right lead from there
    // to the albums with ZULU selected, the title the rename and delete cases expect.
    s.key(kHome);
    s.key(kRight);
  }
  s.platform.click(c.row, c.column);
  s.run();
}

TEST(MenuZones, ClicksActLikeTheirKeys) {
  const Case cases[] = {
      {Screen::Artists, 4, 8, "Return to MELVO?"},
      {Screen::Artists, 4, 17, "Return to MELVO?"},
      {Screen::Artists, 4, 42, ""},
      {Screen::Artists, 4, 67, " Help on ARTIST LIST "},
      {Screen::Artists, 4, 74, " Help on ARTIST LIST "},
      {Screen::Artists, 2, 22, "Select..."},
      {Screen::Artists, 2, 36, "Select..."},
      {Screen::Artists, 2, 55, " Help on RENAME ARTIST "},
      {Screen::Artists, 2, 59, "Delete an artist mode."},
      {Screen::Artists, 2, 75, "Delete an artist mode."},
      {Screen::Songs, 4, 4, "Quit mode"},
      {Screen::Songs, 4, 13, "Quit mode"},
      {Screen::Songs, 4, 33, ""},
      {Screen::Songs, 4, 68, " Help on SONG LIST "},
      {Screen::Songs, 4, 78, " Help on SONG LIST "},
      {Screen::Songs, 2, 48, "ALPHA "},  // F2 sorts: ALPHA comes first
      {Screen::Songs, 2, 60, "ALPHA "},
      {Screen::Albums, 4, 8, "Quit mode"},
      {Screen::Albums, 4, 74, " Help on ALBUM EDIT "},
      {Screen::Albums, 2, 28, "What album are you adding?"},
      {Screen::Albums, 2, 41, "What album are you adding?"},
      {Screen::Albums, 2, 44, "Re-name ZULU to what?"},
      {Screen::Albums, 2, 58, "Re-name ZULU to what?"},
      {Screen::Albums, 2, 61, "Verify--delete 'ZULU' (Y/N)?"},
      {Screen::Albums, 2, 77, "Verify--delete 'ZULU' (Y/N)?"},
  };
  for (const Case& c : cases) {
    EditorSession s;
    clickOn(s, c);
    std::string shows = c.shows;
    if (shows.empty())
      EXPECT_EQ(s.platform.count(Recorded::Kind::Shell), 1) << c.row << "," << c.column;
    else
      EXPECT_TRUE(s.screenHas(shows)) << c.row << "," << c.column << " " << shows;
  }
}

// Beside each zone of the bottom bars a click does nothing: the screen
// stays and no shell runs.
TEST(MenuZones, ClicksBesideTheZonesDoNothing) {
  // Many columns lie one outside the ends clicked above: the zone from 8 to 17 is tried at 7 and
  // 18, the help zone from 67 to 74 at 66 and 75.
  const Case cases[] = {
      {Screen::Artists, 4, 7, "Enter artist name to edit."},  {Screen::Artists, 4, 18, "Enter artist name to edit."},
      {Screen::Artists, 4, 24, "Enter artist name to edit."}, {Screen::Artists, 4, 43, "Enter artist name to edit."},
      {Screen::Artists, 4, 66, "Enter artist name to edit."}, {Screen::Artists, 4, 75, "Enter artist name to edit."},
      {Screen::Artists, 2, 21, "Enter artist name to edit."}, {Screen::Artists, 2, 58, "Enter artist name to edit."},
      {Screen::Songs, 4, 3, "Song? "},                        {Screen::Songs, 4, 14, "Song? "},
      {Screen::Songs, 4, 16, "Song? "},                       {Screen::Songs, 4, 34, "Song? "},
      {Screen::Songs, 4, 67, "Song? "},                       {Screen::Songs, 4, 79, "Song? "},
      {Screen::Albums, 4, 24, "Select album."},               {Screen::Albums, 4, 43, "Select album."},
      {Screen::Albums, 2, 27, "Select album."},               {Screen::Albums, 2, 78, "Select album."},
  };
  for (const Case& c : cases) {
    EditorSession s;
    clickOn(s, c);
    EXPECT_EQ(s.platform.count(Recorded::Kind::Shell), 0) << c.row << "," << c.column;
    EXPECT_TRUE(s.screenHas(c.shows)) << c.row << "," << c.column << " " << c.shows;
    EXPECT_FALSE(s.screenHas(" Help on ")) << c.row << "," << c.column;
  }
}

TEST(MenuZones, F1InTheSongListAndTheAlbumSelection) {
  for (int column : {15, 45}) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    s.key(kRight);
    s.key(kUp);                  // GAMMA, on THREE; the default is ONE
    s.platform.click(2, column);
    s.run();
    // Row 10 is the third song's line. F1 moved GAMMA from THREE to ONE, and the two blanks show
    // that all five letters of THREE were overwritten.
    EXPECT_EQ(s.row(10, 42, 46), "ONE  ") << column;
  }
  for (int column : {4, 25}) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    s.key(kRight);
    s.key(kUp);
    // Right moves on to the albums, where F1 makes the selected album the default instead of
    // giving the default to the song.
    s.key(kRight);
    s.key(kDown);                // TWO
    s.platform.click(2, column);
    s.run();
    EXPECT_EQ(s.centred(1, "Default album is TWO"), "Default album is TWO") << column;
  }
}

}  // namespace
}  // namespace melvo::testing
