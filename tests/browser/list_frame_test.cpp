// The frame of every list screen, drawn on its own with a colour of its
// own for every slot: titles, totals, legends, row 24 and the hot zones.
#include "browser/list_frame.h"

#include <algorithm>

#include "search_fixture.h"

namespace melvo::browser {
namespace {

using testing::kSlotColour;
using testing::padded;
using testing::slotAttribute;

// Members are built in the order they are declared: the platform needs the drive's root and the
// state needs the platform, so the three can't be reordered. The tests make a new Framed for each
// kind they draw, so nothing left by an earlier frame can satisfy a check.
struct Framed {
  testing::TestDrive drive;
  ScriptedPlatform platform{drive.root()};
  BrowserState state{platform};

  Framed() {
    // Slots 0 to 16 are set before anything is drawn, so the attributes expected below can be
    // worked out from kSlotColour alone.
    for (int slot = 0; slot < 17; ++slot) state.kit.settings.colourSlot[slot] = static_cast<int16_t>(kSlotColour[slot]);
    state.artists.entries[0] = ArtistEntry{"BACH", "JOHANN SEBASTIAN"};
    // This is an index, not a count: 0 goes with the single entry filled above, just as lastAlbum
    // 1 goes with two albums.
    state.artists.lastArtist = 0;
    state.record.albums[0] = "FIRST";
    state.record.albums[1] = "BRANDENBURG";
    state.record.lastAlbum = 1;
    // Points at albums[1], so the row 24 test expects BRANDENBURG and would notice a frame that
    // took the first album instead.
    state.albumList.selection = 1;
    state.songName = "AIR";
    state.albumName = "HITS";
    state.keyword = "AR";
  }
  // The browser:: prefix is needed because this member has the same name and would otherwise hide
  // the free function. The 7 is the total that the row 24 checks look for.
  void drawListFrame(ScreenKind kind) { browser::drawListFrame(state, kind, 7); }
  std::string row(int r, int from = 1, int to = kColumns) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
};

// Takes one slot for the foreground and puts it on colour 0, while slotAttribute takes a slot for
// the foreground and another for the background. The pattern around the frame is checked with this
// one.
unsigned char onBlack(int slot) { return makeAttribute(kSlotColour[slot], 0); }

// What differs between the kinds. Columns count from 1, left and right are the legend texts after
// the two arrow glyphs, and totalWidth is the width the number is padded to.
struct KindCase {
  ScreenKind kind;
  const char* title;
  int titleColumn;
  const char* left;
  const char* right;
  int totalWidth;
};

// The blanks that end some legend texts matter: left is 13 characters and right is 12 in each row,
// which keeps the legend at 80 columns and its colours and zones at fixed places. As an example of
// a title column, the 28 characters of the albums title start at (80 - 28) / 2 = 26.
const KindCase kKinds[] = {
    {ScreenKind::ArtistList, "Artist List", 34, "-command mode", "-show albums", 5},
    {ScreenKind::SongListByAlbum, "JOHANN SEBASTIAN BACH", 30, "-show albums ", "-all songs  ", 5},
    {ScreenKind::AlbumList, "JOHANN SEBASTIAN BACH-albums", 26, "-artist list ", "-show songs ", 5},
    {ScreenKind::AllSongs, "JOHANN SEBASTIAN BACH-all songs", 24, "-album list  ", "-more artist", 5},
    // Centred as if one character shorter.
    {ScreenKind::ArtistsBySong, "Artists that sing AIR", 30, "-more artists", "-more songs ", 6},
    {ScreenKind::SongsByAlbum, "Album=HITS", 35, "-more artists", "-more songs ", 6},
    {ScreenKind::KeywordSearch, "Keyword=AR", 35, "-more artists", "-more songs ", 6},
};

TEST(ListFrame, EveryKindHasItsTitleLegendTotalAndColours) {
  const std::string shade(1, '\xB0');
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.title);
    Framed f;
    f.drawListFrame(c.kind);
    std::string title = c.title;
    // Builds the full 80 columns: pattern in 1 and 2, edge in 3, blanks up to the title, blanks on
    // to 77, edge in 78, pattern in 79 and 80. For "Artist List" at 34 that is 30 blanks, 11
    // letters and 33 blanks.
    EXPECT_EQ(shade + shade + "\xBA" + std::string(c.titleColumn - 4, ' ') + title +
                  std::string(78 - c.titleColumn - title.size(), ' ') + "\xBA" + shade + shade,
              f.row(3));
    EXPECT_EQ(slotAttribute(0, 3), f.attr(3, c.titleColumn));
    EXPECT_EQ(slotAttribute(2, 3), f.attr(3, 4));
    EXPECT_EQ(slotAttribute(2, 3), f.attr(3, 77));
    // Samples the top edge, the line under the title, a list row and the bottom edge, with the
    // pattern outside them in columns 1 and 80.
    for (int r : {2, 4, 12, 23}) {
      EXPECT_EQ(onBlack(1), f.attr(r, 1)) << r;
      EXPECT_EQ(onBlack(1), f.attr(r, 80)) << r;
      EXPECT_EQ(slotAttribute(2, 3), f.attr(r, 3)) << r;
      EXPECT_EQ(slotAttribute(2, 3), f.attr(r, 78)) << r;
    }
    // Two opposite corners of the list area, which spans rows 5 to 22 and columns 4 to 77.
    EXPECT_EQ(slotAttribute(4, 5), f.attr(5, 4));
    EXPECT_EQ(slotAttribute(4, 5), f.attr(22, 77));
    EXPECT_EQ(std::string(80, '\xB0'), f.row(1));
    EXPECT_EQ(onBlack(1), f.attr(1, 40));

    std::string legend = shade + shade + "ESC-Quit" + shade + shade + shade + "F1-Help" + shade + shade + shade +
                         "F2-DOS" + shade + shade + shade + "\x18/\x19-move list" + shade + shade + shade + "\x1B" +
                         c.left + shade + shade + shade + "\x1A" + c.right + shade + shade;
    EXPECT_EQ(legend, f.row(25));
    // Key names and their descriptions have different slots. Column 3 is the E of ESC and 6 the
    // hyphen after it; 34 is the slash between the two arrows, coloured as description although
    // both its neighbours are keys.
    EXPECT_EQ(slotAttribute(11, 12), f.attr(25, 3));
    EXPECT_EQ(slotAttribute(9, 10), f.attr(25, 6));
    EXPECT_EQ(slotAttribute(11, 12), f.attr(25, 33));
    EXPECT_EQ(slotAttribute(9, 10), f.attr(25, 34));
    EXPECT_EQ(slotAttribute(11, 12), f.attr(25, 35));
    EXPECT_EQ(slotAttribute(11, 12), f.attr(25, 66));
    EXPECT_EQ(slotAttribute(9, 10), f.attr(25, 67));
    EXPECT_EQ(onBlack(1), f.attr(25, 79));

    // The label takes 8 columns, so a width of 5 fills columns 3 to 15 and a width of 6 fills 3 to
    // 16. The column after the field must have the pattern's colour again, which catches a field
    // of the wrong width.
    std::string total = " Total= " + padded("7", static_cast<size_t>(c.totalWidth));
    EXPECT_EQ(total, f.row(24, 3, 2 + static_cast<int>(total.size())));
    EXPECT_EQ(slotAttribute(0, 3), f.attr(24, 3));
    EXPECT_EQ(slotAttribute(0, 3), f.attr(24, 2 + static_cast<int>(total.size())));
    EXPECT_EQ(onBlack(1), f.attr(24, 3 + static_cast<int>(total.size())));
  }
}

TEST(ListFrame, RowTwentyFourShowsTheCurrentAlbumOrTheEnterKey) {
  Framed songs;
  songs.drawListFrame(ScreenKind::SongListByAlbum);
  std::string album = "Current album is BRANDENBURG";  // centred: 28 characters from column 26
  EXPECT_EQ(album, songs.row(24, 26, 53));
  EXPECT_EQ(slotAttribute(0, 3), songs.attr(24, 26));
  EXPECT_EQ(onBlack(1), songs.attr(24, 54));

  Framed albums;
  albums.drawListFrame(ScreenKind::AlbumList);
  EXPECT_EQ("ENTER-scan for more artists", albums.row(24, 27, 53));
  EXPECT_EQ(slotAttribute(11, 12), albums.attr(24, 31));
  EXPECT_EQ(slotAttribute(9, 10), albums.attr(24, 32));
  EXPECT_EQ(onBlack(1), albums.attr(24, 26));
  EXPECT_EQ(onBlack(1), albums.attr(24, 54));

  Framed artists;
  artists.drawListFrame(ScreenKind::ArtistList);
  // Column 16 is the first one after the artist list's total, so the pattern has to run unbroken
  // from there.
  EXPECT_EQ(std::string(50, '\xB0'), artists.row(24, 16, 65));
}

// The casts are needed because HotZone holds int16_t fields and brace initialisation rejects
// narrowing from int variables.
HotZone zone(int xLeft, int yTop, int xRight, int yBottom, int button, int code, int waitRelease) {
  return HotZone{static_cast<int16_t>(xLeft),  static_cast<int16_t>(yTop),   static_cast<int16_t>(xRight),
                 static_cast<int16_t>(yBottom), static_cast<int16_t>(button), static_cast<int16_t>(code),
                 static_cast<int16_t>(waitRelease)};
}

// Compares the seven values that zone() sets, so an entry equal to HotZone{} can be counted as
// unused.
bool operator==(const HotZone& a, const HotZone& b) {
  return a.xLeft == b.xLeft && a.yTop == b.yTop && a.xRight == b.xRight && a.yBottom == b.yBottom &&
         a.button == b.button && a.code == b.code && a.waitRelease == b.waitRelease;
}

TEST(ListFrame, TheZonesOfEveryKind) {
  // Horizontal positions are pixels, 8 to a character: columns 3 to 10, where ESC-Quit stands,
  // become (3 - 1) * 8 = 16 to 10 * 8 - 1 = 79. The list area appears twice because it answers to
  // buttons 1 and 2 with the same code.
  const std::vector<HotZone> common = {
      zone(16, 192, 79, 200, 1, 27, 1),    zone(104, 192, 159, 200, 1, 1059, 1),
      zone(183, 192, 231, 200, 1, 1060, 1), zone(256, 192, 263, 200, 1, 30, 0),
      zone(272, 192, 279, 200, 1, 31, 0),   zone(384, 192, 495, 200, 1, 29, 1),
      zone(527, 192, 623, 200, 1, 28, 1),   zone(32, 32, 183, 175, 1, 22, 1),
      zone(32, 32, 183, 175, 2, 22, 1),
  };
  // Three strips side by side, one character wide each, over columns 39, 40 and 41. They are
  // compared by index, so they must fill the first three entries in this order.
  const std::vector<HotZone> divider = {zone(304, 24, 311, 183, 1, 2009, 0), zone(312, 24, 319, 183, 1, 2010, 0),
                                        zone(320, 24, 327, 183, 1, 2011, 0)};
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.title);
    Framed f;
    f.drawListFrame(c.kind);
    const HotZoneTable& zones = f.state.kit.zones;
    std::vector<HotZone> expected = common;
    if (c.kind == ScreenKind::AlbumList) expected.push_back(zone(208, 184, 416, 191, 1, 13, 0));
    bool hasDivider = c.kind == ScreenKind::SongsByAlbum || c.kind == ScreenKind::KeywordSearch;
    if (hasDivider) {
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(zones[i] == divider[i]) << "divider zone " << i;
    }
    // Counting the used entries catches surplus zones, which the search for the expected ones
    // would miss. The album list needs 9 + 1 = 10 and songs by album 9 + 3 = 12. Apart from the
    // divider, the order in the table is free.
    int used = 0;
    for (const HotZone& z : zones)
      if (!(z == HotZone{})) ++used;
    EXPECT_EQ(static_cast<int>(expected.size()) + (hasDivider ? 3 : 0), used);
    for (const HotZone& want : expected)
      EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), [&](const HotZone& z) { return z == want; }))
          << "code " << want.code << " button " << want.button;
  }
}

}  // namespace
}  // namespace melvo::browser
