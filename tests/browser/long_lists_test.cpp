// Lists longer than their window at their page edges: an artist of 201
// songs in the all-songs list and in the song list of its one album, and
// a song search with more results than rows. Each case: the keys, the
// entry selected, the entry on the window's first row, and the highlight
// on the row between them.
#include "platform/scan_codes.h"
#include "search_fixture.h"

namespace melvo::testing {
namespace {

using scan::kHome, scan::kUp, scan::kPgUp, scan::kRight, scan::kEnd, scan::kDown, scan::kPgDn;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string threeDigits(int n) { return (n < 100 ? "0" : "") + twoDigits(n); }

std::vector<int> times(int count, int scan) { return std::vector<int>(count, scan); }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Move {
  const char* name;
  std::vector<int> scans;
  int selected;  // 1-based, as the counter shows it
  int top;       // 1-based entry on the first list row
};

struct LongList : BrowserOnDrive {
  // Entry n of the list as its row shows it.
  std::function<std::string(int)> entryText;
  void expectAt(const Move& move) {
    std::string counter = "Current=" + std::to_string(move.selected);
    EXPECT_EQ(row(24, 66, 78), counter + std::string(13 - counter.size(), ' '));
    EXPECT_EQ(row(5, 5, 4 + static_cast<int>(entryText(move.top).size())), entryText(move.top));
    for (int r = 5; r <= 22; ++r) {
      bool highlighted = r == 5 + move.selected - move.top;
      EXPECT_EQ(attr(r, 5), highlighted ? slotAttribute(15, 16) : slotAttribute(4, 5)) << "row " << r;
    }
    std::string selected = entryText(move.selected);
    EXPECT_EQ(row(5 + move.selected - move.top, 5, 4 + static_cast<int>(selected.size())), selected);
  }
};

// Seventeen a page; PgDn from above the 174th entry goes to the last.
const Move kSongMoves[] = {
    {"DownPastTheWindow", times(18, kDown), 19, 2},
    {"PageDownFromTheFirst", {kPgDn}, 18, 1},
    {"PageDownFromThe174thMovesAPage", times(10, kPgDn) + times(3, kDown) + std::vector<int>{kPgDn}, 191, 174},
    {"PageDownFromThe175thGoesToTheLast", times(10, kPgDn) + times(4, kDown) + std::vector<int>{kPgDn}, 201, 184},
    {"End", {kEnd}, 201, 184},
    {"DownPastTheLast", {kEnd, kDown, kDown}, 201, 184},
    {"PageDownAtTheLast", {kEnd, kPgDn}, 201, 184},
    {"PageUpFromTheLast", {kEnd, kPgUp}, 184, 184},
    {"PageUpFromTheMiddle", {kPgDn, kPgDn, kPgDn, kPgUp}, 35, 35},
    {"PageUpNearTheFirst", times(16, kDown) + std::vector<int>{kPgUp}, 1, 1},
    {"UpAboveTheWindowTop", {kEnd, kPgUp, kUp}, 183, 183},
    {"HomeFromTheLast", {kEnd, kHome}, 1, 1},
};

struct SongsCase {
  const char* name;
  std::string objective;   // typed in command mode
  std::vector<int> first;  // the keys that reach the list
};

class TwoHundredOneSongs : public LongList, public ::testing::WithParamInterface<std::tuple<SongsCase, Move>> {};

TEST_P(TwoHundredOneSongs, KeysAtThePageEdges) {
  const auto& [list, move] = GetParam();
  std::vector<std::pair<std::string, int>> songs;
  for (int i = 1; i <= 201; ++i) songs.push_back({"S" + threeDigits(i), 0});
  catalog({{"F", block("FULL, ", songs, {"BIG", "OTHER"})}});
  entryText = [](int n) { return "S" + threeDigits(n); };
  search(list.objective);
  for (int scan : list.first) platform.extended(scan);
  for (int scan : move.scans) platform.extended(scan);
  run();
  expectAt(move);
}

INSTANTIATE_TEST_SUITE_P(Lists, TwoHundredOneSongs,
                         ::testing::Combine(::testing::Values(SongsCase{"AllSongs", "FULL/S\r", {}},
                                                              SongsCase{"SongListOfTheAlbum", "FULL\r", {kRight}}),
                                            ::testing::ValuesIn(kSongMoves)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Twenty-five artists sing TUNE: the result screen moves one row at a
// time and its window follows.
const Move kResultMoves[] = {
    {"DownToTheLastRow", times(17, kDown), 18, 1},
    {"DownPastTheWindow", times(18, kDown), 19, 2},
    {"DownPastTheLast", times(30, kDown), 25, 8},
    {"UpAboveTheWindowTop", times(24, kDown) + times(18, kUp), 7, 7},
    {"UpPastTheFirst", times(3, kDown) + times(5, kUp), 1, 1},
};

class ManyArtistsBySong : public LongList, public ::testing::WithParamInterface<Move> {};

TEST_P(ManyArtistsBySong, KeysAtTheWindowEdges) {
  std::string file;
  for (int i = 1; i <= 25; ++i) file += block("R" + twoDigits(i) + ", ", {{"TUNE", 0}}, {"ONE"});
  catalog({{"R", file}});
  entryText = [](int n) { return "R" + twoDigits(n); };
  search("TUNE/A\r");
  for (int scan : GetParam().scans) platform.extended(scan);
  run();
  expectAt(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Moves, ManyArtistsBySong, ::testing::ValuesIn(kResultMoves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melvo::testing
