/*
 * Draws the frame that the list screens share, with title, key legend, mouse zones and total, and
 * the window of entries inside it. The ScreenKind picks the texts and zones, while the entries
 * come from a callback, so the window code knows nothing of what is listed. drawListFrame paints
 * the surroundings and empties the list area; drawListWindow then fills it and can be repeated
 * alone as the selection moves.
 */
#include "browser/list_frame.h"

#include <algorithm>

#include "kit/box_text.h"

namespace melvo::browser {
namespace {

struct Labels {
  const char* left;
  const char* right;
};

Labels legendLabels(ScreenKind kind) {
  // Left labels are all 13 characters and right ones 12, blanks included, so the legend keeps its
  // columns and the fixed zones fit every screen.
  switch (kind) {
    case ScreenKind::ArtistList: return {"-command mode", "-show albums"};
    case ScreenKind::SongListByAlbum: return {"-show albums ", "-all songs  "};
    case ScreenKind::AlbumList: return {"-artist list ", "-show songs "};
    case ScreenKind::AllSongs: return {"-album list  ", "-more artist"};
    default: return {"-more artists", "-more songs "};
  }
}

bool hasDivider(ScreenKind kind) {
  return kind == ScreenKind::SongsByAlbum || kind == ScreenKind::KeywordSearch;
}

void patternRow(Kit& kit, int row) {
  kit.slotOnBlack(kSlotDesktop);
  kit.putChars(row, 1, glyph::kShade, kColumns);
}

void drawBox(Kit& kit) {
  for (int row = 2; row <= 23; ++row) {
    kit.slotOnBlack(kSlotDesktop);
    kit.putChars(row, 1, glyph::kShade, 2);
    kit.putChars(row, 79, glyph::kShade, 2);
  }
  kit.slots(kSlotBorder, kSlotBorderBack);
  kit.drawBox(2, 3, 23, 78, BoxLines::Double);
  kit.putText(4, 3, boxRow(glyph::kJoinLeft, glyph::kHorizontal, 74, glyph::kJoinRight));
  kit.slots(kSlotText, kSlotTextBack);
  // Clears columns 4 to 77, between the side lines.
  for (int row = kListTopRow; row < kListTopRow + kListRows; ++row) kit.putChars(row, 4, ' ', 74);
}

void drawLegend(Kit& kit, ScreenKind kind) {
  Labels labels = legendLabels(kind);
  auto symbol = [](unsigned char ch) { return std::string(1, static_cast<char>(ch)); };
  // Fillers, keys and labels add up to 80 columns. The left arrow falls on column 49 and its label
  // ends at 62, which is the zone from x 384 to 495 in fillZones; a changed width shifts
  // everything after it.
  MenuBar(kit, 25)
      .filler(2).key("ESC").label("-Quit")
      .filler(3).key("F1").label("-Help")
      .filler(3).key("F2").label("-DOS")
      .filler(3).key(symbol(glyph::kUp)).label("/").key(symbol(glyph::kDown)).label("-move list")
      .filler(3).key(symbol(glyph::kLeft)).label(labels.left)
      .filler(3).key(symbol(glyph::kRight)).label(labels.right)
      .filler(2);
}

// The divider's zones come first where there is one: they move with it.
void fillZones(Kit& kit, ScreenKind kind) {
  kit.clearZones();
  int zone = 0;
  if (hasDivider(kind)) {
    setDividerZones(kit, kResultsDivider, kResultsDivider.start);
    // The divider holds zones 0 to 2, so ESC is zone 3 here and zone 0 on the other screens.
    zone += 3;
  }
  kit.setZonePixels(zone++, 16, 192, 79, 200, code::kEscape);
  kit.setZonePixels(zone++, 104, 192, 159, 200, code::kF1);
  kit.setZonePixels(zone++, 183, 192, 231, 200, code::kF2);
  kit.setZonePixels(zone++, 256, 192, 263, 200, kCodeListUp, ZoneMode::Repeat);
  kit.setZonePixels(zone++, 272, 192, 279, 200, kCodeListDown, ZoneMode::Repeat);
  kit.setZonePixels(zone++, 384, 192, 495, 200, kCodeBack);
  kit.setZonePixels(zone++, 527, 192, 623, 200, kCodeForward);
  kit.setZonePixels(zone++, 32, 32, 183, 175, kCodeListClick);
  // The same area again for button 2, which answerFrameInput takes as a step back on the
  // highlighted row.
  kit.setZonePixels(zone++, 32, 32, 183, 175, kCodeListClick, ZoneMode::Click, 2);
  // Lies over the ENTER text that drawListFrame puts at row 24, column 27: x 208 is 26 characters
  // of 8 pixels.
  if (kind == ScreenKind::AlbumList) kit.setZonePixels(zone, 208, 184, 416, 191, code::kEnter, ZoneMode::Repeat);
}

}  // namespace

std::string frameTitle(const BrowserState& state, ScreenKind kind) {
  // Read for every kind, so artistSelection has to be a valid index on the result screens too.
  const ArtistEntry& artist = state.currentArtist();
  std::string name = displayName(artist.mainName, artist.secondPart);
  switch (kind) {
    case ScreenKind::ArtistList: return "Artist List";
    case ScreenKind::SongListByAlbum: return name;
    case ScreenKind::AlbumList: return name + "-albums";
    case ScreenKind::AllSongs: return name + "-all songs";
    case ScreenKind::ArtistsBySong: return "Artists that sing " + state.songName;
    case ScreenKind::SongsByAlbum: return "Album=" + state.albumName;
    case ScreenKind::KeywordSearch: return "Keyword=" + state.keyword;
    case ScreenKind::CommandMode: break;
  }
  return "";
}

void drawListFrame(BrowserState& state, ScreenKind kind, int total) {
  Kit& kit = state.kit;
  kit.hidePointer();
  fillZones(kit, kind);
  patternRow(kit, 1);
  patternRow(kit, 24);
  drawBox(kit);

  std::string title = frameTitle(state, kind);
  int column = 34;
  if (kind == ScreenKind::ArtistsBySong)
    column = centreColumn(static_cast<int>(state.songName.size()) + 17);
  else if (kind != ScreenKind::ArtistList)
    column = centreColumn(static_cast<int>(title.size()));
  kit.slots(kSlotHeaderText, kSlotBorderBack);
  putInFrame(kit, 3, column, title);

  if (kind == ScreenKind::SongListByAlbum) {
    // Needs a loaded record and an album selection that exists in it.
    std::string album = "Current album is " + state.record.albums[state.albumList.selection];
    putInFrame(kit, 24, centreColumn(static_cast<int>(album.size())), album);
  }
  drawLegend(kit, kind);
  if (kind == ScreenKind::AlbumList) MenuBar(kit, 24, 27).key("ENTER").label("-scan for more artists");

  bool wide = kind == ScreenKind::ArtistsBySong || hasDivider(kind);
  kit.slots(kSlotHeaderText, kSlotBorderBack);
  // Written after the album line, so where a long album name reaches this far left, the total
  // stays readable.
  kit.putText(24, 3, " Total= " + padRight(std::to_string(total), wide ? 6 : 5));
}

void drawListWindow(Kit& kit, const ListWindow& window, const std::function<std::string(int)>& entry) {
  kit.slots(kSlotText, kSlotTextBack);
  kit.pauseFor(0.25);
  // Every row asks for an entry, even past the end of a short list, so the callback has to answer
  // for such indexes as well.
  for (int i = 0; i < kListRows; ++i) putInFrame(kit, kListTopRow + i, 5, padRight(entry(window.top + i), 55));
  kit.slots(kSlotHighlight, kSlotHighlightBack);
  // The selection must lie inside the window: with top 10 and selection 13 the highlight is three
  // rows below the first. Only the entry's own length is highlighted, not the padded row.
  putInFrame(kit, kListTopRow + window.selection - window.top, 5, entry(window.selection));
  showPositionCounter(kit, window.selection);
}

void putInFrame(Kit& kit, int row, int column, const std::string& text) {
  constexpr int kLeft = 4;
  constexpr int kRight = 77;
  // A long centred text can get a column left of the frame; it then starts at 4 and is cut to the
  // 74 columns up to 77.
  column = std::max(column, kLeft);
  kit.putText(row, column, text.substr(0, static_cast<size_t>(kRight - column + 1)));
}

void showPositionCounter(Kit& kit, int selection) {
  kit.slots(kSlotHeaderText, kSlotBorderBack);
  // Counts from 1 for the user; the padding wipes the old digit when 100 becomes 99.
  kit.putText(24, 66, "Current=" + padRight(std::to_string(selection + 1), 5));
}

}  // namespace melvo::browser
