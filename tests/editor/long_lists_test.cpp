// The editor's song list full at 201 songs and its album selection of 51
// albums, each longer than its 17 rows, at their page edges. Each case:
// the keys, the entry under the cursor and the entry on the first row.
#include "editor_fixture.h"

namespace melvo::testing {
namespace {

std::string threeDigits(int n) { return std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n); }
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<int> times(int count, int scan) { return std::vector<int>(count, scan); }

struct Move {
  const char* name;
  std::vector<int> scans;
  int current;
  int top;
};

// The one highlighted row of rows 8 to 24 holds `current`, and the first
// row `top`.
void expectWindow(EditorSession& s, const std::string& current, const std::string& top) {
  EXPECT_EQ(s.row(8, 3, 2 + static_cast<int>(top.size())), top);
  int found = 0;
  for (int r = 8; r <= 24; ++r)
    if (s.attr(r, 3) == kHighlight) {
      ++found;
      EXPECT_EQ(s.row(r, 3, 2 + static_cast<int>(current.size())), current) << "row " << r;
      EXPECT_EQ(r, 8 + (std::stoi(current.substr(1)) - std::stoi(top.substr(1))));
    }
  EXPECT_EQ(found, 1);
}

// A full list opens on its last song; PgDn does nothing above the 185th
// slot, End nothing when no entry line is left.
const Move kSongMoves[] = {
    {"OpensOnTheLast", {}, 200, 184},
    {"EndOnAFullList", {kEnd}, 200, 184},
    {"DownAtTheLast", {kDown, kDown}, 200, 184},
    {"Home", {kHome}, 0, 0},
    {"DownToTheLastRow", std::vector<int>{kHome} + times(16, kDown), 16, 0},
    {"DownPastTheWindow", std::vector<int>{kHome} + times(17, kDown), 17, 1},
    {"PageDownFromTheFirst", {kHome, kPgDn}, 15, 0},
    {"PageDownFromSlot184", std::vector<int>{kHome} + times(12, kPgDn) + times(4, kDown) + std::vector<int>{kPgDn}, 199,
     183},
    {"PageDownFromSlot185", std::vector<int>{kHome} + times(12, kPgDn) + times(5, kDown) + std::vector<int>{kPgDn}, 185,
     169},
    {"PageUpFromTheLast", {kPgUp}, 185, 184},
    {"PageUpAboveTheTop", {kPgUp, kPgUp}, 170, 170},
    {"PageUpNearTheFirst", {kHome, kPgDn, kDown, kPgUp}, 1, 0},
    {"UpAtTheFirst", {kHome, kUp}, 0, 0},
};

class FullSongList : public ::testing::TestWithParam<Move> {};

TEST_P(FullSongList, KeysAtThePageEdges) {
  std::vector<std::string> lines{"SONGS, "};
  for (int i = 0; i <= 200; ++i) lines.push_back("S" + threeDigits(i) + ",  0");
  lines.insert(lines.end(), {"**AL%**", "ONE", ""});
  EditorSession s;
  s.drive.writeCatalog({{"S", crlf(lines)}});
  s.fromAlbumEditor();
  s.key(kRight);
  for (int scan : GetParam().scans) s.key(scan);
  s.run();
  expectWindow(s, "S" + threeDigits(GetParam().current), "S" + threeDigits(GetParam().top));
}

INSTANTIATE_TEST_SUITE_P(Moves, FullSongList, ::testing::ValuesIn(kSongMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The album selection moves one album a step, to the 51st and no further.
const Move kAlbumMoves[] = {
    {"Opens", {}, 0, 0},
    {"DownToTheLastRow", times(16, kDown), 16, 0},
    {"DownPastTheWindow", times(17, kDown), 17, 1},
    {"DownPastTheLast", times(60, kDown), 50, 34},
    {"UpToTheTop", times(60, kDown) + times(16, kUp), 34, 34},
    {"UpAboveTheTop", times(60, kDown) + times(17, kUp), 33, 33},
    {"UpAtTheFirst", times(2, kDown) + times(3, kUp), 0, 0},
};

class FiftyOneAlbums : public ::testing::TestWithParam<Move> {};

TEST_P(FiftyOneAlbums, KeysAtTheWindowEdges) {
  std::vector<std::string> lines{"SONGS, ", "SONG,  0", "**AL%**"};
  for (int j = 0; j <= 50; ++j) lines.push_back("A" + twoDigits(j));
  lines.push_back("");
  EditorSession s;
  s.drive.writeCatalog({{"S", crlf(lines)}});
  s.fromAlbumEditor();
  s.key(kRight);
  s.key(kHome);
  s.key(kRight);
  for (int scan : GetParam().scans) s.key(scan);
  s.run();
  expectWindow(s, "A" + twoDigits(GetParam().current), "A" + twoDigits(GetParam().top));
}

INSTANTIATE_TEST_SUITE_P(Moves, FiftyOneAlbums, ::testing::ValuesIn(kAlbumMoves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melvo::testing
